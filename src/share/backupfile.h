#pragma once
// Everything the user made, as one file: the three saved lists, the imported icons and
// background pictures, the wallpaper and the preferences (not the analytics queue). A
// restore checks the whole file first, keeps the current data as a backup of its own (so
// it can be undone) and then puts the file's data in place, byte for byte.
#include "datalocation.h"
#include "sharemanifest.h"
#include <QMap>

namespace BackupFile {

inline const QString suffix = QStringLiteral(".lumorabackup");

// What a backup holds, for the question before a restore.
struct Summary {
    int favorites = 0;
    int apps = 0;
    int wallpaperThemes = 0;
    int customIcons = 0;
    int customLayers = 0;
    bool wallpaper = false;
    bool preferences = false;
    QDateTime created;
    QString appVersion;
    // "3 installed themes, 12 apps, …": one line.
    [[nodiscard]] QString text() const;
};

struct Contents {
    ShareManifest::Manifest manifest;
    // By their path under the data folder ("Documents/applist.json"), each checked.
    QMap<QString, QByteArray> files;
    Summary summary;
};

// The data under `location` as a backup's bytes; empty with `error` set on failure.
[[nodiscard]] QByteArray build(const DataLocation &location, QString *error, Summary *summary = nullptr);
// build() written to `path` atomically; the reason of a failure, empty on success.
[[nodiscard]] QString write(const QString &path, const DataLocation &location, Summary *summary = nullptr);

struct Opened {
    std::optional<Contents> contents;
    QString error;
};
// Reads and checks a backup: nothing is written anywhere.
[[nodiscard]] Opened open(const QString &path);
[[nodiscard]] Opened openBytes(const QByteArray &bytes);

// Where restore() keeps the data it replaces: "<data>/Backups".
[[nodiscard]] QString undoFolder(const DataLocation &location);

// Keeps the current data as a backup in undoFolder() (its path in `undoPath`), then
// replaces the data with the backup's. The reason of a failure, empty on success; when
// keeping the current data fails nothing is replaced, and a replacement that fails half
// way puts the kept data back.
[[nodiscard]] QString restore(const Contents &contents, const DataLocation &location, QString *undoPath = nullptr);

} // namespace BackupFile
