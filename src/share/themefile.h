#pragma once
// A theme as one file to hand to someone: a zip holding the manifest, the theme's JSON,
// the imported background pictures it names and a preview picture. Opening one checks
// everything in it before anything is written; importing gives its pictures new names.
#include "sharemanifest.h"
#include "theme.h"
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QMap>

namespace ThemeFile {

inline const QString suffix = QStringLiteral(".lumoratheme");
inline const QString mimeType = QStringLiteral("application/x-lumora-theme");

// The names among the theme's pictures that are files in `layersDir` (not our artwork).
[[nodiscard]] QStringList layerNames(const Theme &theme, const QString &layersDir);

// The file's bytes for `theme`, its layers read from `layersDir`; empty with `error` set
// when a picture it names cannot be read. `unknown` (keys of the theme a newer format
// added) are written back with it.
[[nodiscard]] QByteArray build(const Theme &theme, const QString &layersDir, const QImage &preview, QString *error,
                               const QJsonObject &unknown = {});
// build() written to `path` atomically; the reason of a failure, empty on success.
[[nodiscard]] QString write(const QString &path, const Theme &theme, const QString &layersDir, const QImage &preview);

struct Contents {
    ShareManifest::Manifest manifest;
    Theme theme;
    QJsonObject unknown;              // the theme's keys this version does not know
    QMap<QString, QByteArray> layers; // by the name the theme uses, each a checked picture
    QImage preview;                   // may be null: only shown, never needed
};

struct Opened {
    std::optional<Contents> contents;
    QString error; // why the file was refused, for the user
};

// Reads and checks a file (or its bytes): nothing is written anywhere.
[[nodiscard]] Opened open(const QString &path);
[[nodiscard]] Opened openBytes(const QByteArray &bytes);

struct Imported {
    Theme theme;                 // naming its pictures by their new names
    bool alreadyInstalled = false; // the same theme, pictures and all, is in `installed`
    QString error;
};

// Writes the file's pictures into `layersDir` under new names (a picture already there
// with the same bytes is used instead) and gives the theme naming them. When `installed`
// holds a theme equal to it but for the id, that one is given back with alreadyInstalled.
// A failed write removes the pictures this import wrote.
[[nodiscard]] Imported import(const Contents &contents, const QString &layersDir, const QList<Theme> &installed);

// Equal but for the id: the same theme from another file or another run.
[[nodiscard]] bool sameContent(const Theme &a, const Theme &b);

} // namespace ThemeFile
