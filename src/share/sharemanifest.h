#pragma once
// The manifest at the head of every theme file and backup: what it is, its format as
// major.minor, the app version and the time it was made. A newer minor format is read for
// what this version knows; a newer major one is refused.
#include "ziparchive.h"
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>

namespace ShareManifest {

inline constexpr int formatMajor = 1;
inline constexpr int formatMinor = 0;
inline const QString entryName = QStringLiteral("manifest.json");

struct Manifest {
    QString kind; // "theme" or "backup"
    int major = formatMajor;
    int minor = formatMinor;
    QString appVersion;
    QDateTime created;
    QJsonObject unknown; // keys a newer minor format added, written back as they came
};

// A new manifest of this version's format, made now.
[[nodiscard]] Manifest make(const QString &kind);
[[nodiscard]] QByteArray encode(const Manifest &manifest);
// The manifest of a file that should be a `kind`; nullopt with a sentence for the user in
// `error` when it is not JSON, of another kind or of a newer major format.
[[nodiscard]] std::optional<Manifest> decode(const QByteArray &bytes, const QString &kind, QString *error);
// The entries of a read archive by name, and its manifest when the archive was read whole
// and its manifest is one of a `kind`; nullopt with `error` set otherwise.
struct Archive {
    Manifest manifest;
    QMap<QString, QByteArray> entries;
};
[[nodiscard]] std::optional<Archive> openArchive(const ZipArchive::Read &read, const QString &kind, QString *error);
// The keys of `object` that `known` does not name, to be kept on the next write.
[[nodiscard]] QJsonObject unknownKeys(const QJsonObject &object, const QStringList &known);

} // namespace ShareManifest
