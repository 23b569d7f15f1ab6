/*
 * Packs a theme with its background pictures into a zip and takes such a zip apart again. build()
 * gathers the manifest, the theme's JSON, the layers and the preview, and write() puts the result
 * on disk. Both open functions lead to fromEntries(), which checks everything in memory and fills
 * a Contents. import() then takes that Contents, matches its pictures against the layers folder
 * and writes those that are new. It does not check the pictures again, so it relies on Contents
 * that came from an open function.
 */
#include "themefile.h"
#include <QCoreApplication>
#include "artwork.h"
#include "atomicfile.h"
#include "checkedpicture.h"
#include "picturefiles.h"
#include "plainfilename.h"
#include "ziparchive.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace ThemeFile {
namespace {

const QString themeEntry = QStringLiteral("theme.json");
const QString previewEntry = QStringLiteral("preview.png");
const QString layersFolder = QStringLiteral("layers/");

// Keys of theme.json not listed here end up in Contents::unknown. A key added to the theme's JSON
// belongs in this list too, or it would be kept as one this version does not know.
const QStringList themeKeys = {u"id"_qs, u"title"_qs, u"iconColor"_qs, u"backgroundColor"_qs, u"backgroundImage"_qs,
                               u"imageName"_qs, u"isCustomTheme"_qs, u"hasForeground"_qs, u"foregroundName"_qs,
                               u"stripeColorHexes"_qs, u"angle"_qs, u"maskedImage"_qs, u"shadow"_qs, u"opacity"_qs};

QStringList pictureNames(const Theme &theme)
{
    QStringList names;
    names << theme.imageName;
    if (theme.foregroundName)
        names << *theme.foregroundName;
    if (theme.maskedImage)
        names << *theme.maskedImage;
    // The two optional names may be absent and the first may be empty. A picture used in two roles
    // is listed once, so build() adds only one entry for it.
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

// What a picture import would refuse; a kept layer of any shape is drawn, so is shared.
PictureReader::Limits sharedLayerLimits()
{
    PictureReader::Limits limits;
    limits.maxAspectRatio = 0;
    return limits;
}

} // namespace

QStringList layerNames(const Theme &theme, const QString &layersDir)
{
    QStringList out;
    for (const QString &name : pictureNames(theme)) {
        if (Artwork::has(name))
            continue;
        // A name whose file is missing is left out without an error, so build() fails on a layer
        // only when its file exists but cannot be opened.
        const QString path = PictureFiles::resolve(layersDir, name);
        if (!path.isEmpty() && QFileInfo(path).isFile() && AtomicFile::followsLinkRule(path))
            out << name;
    }
    return out;
}

QByteArray build(const Theme &theme, const QString &layersDir, const QImage &preview, QString *error,
                 const QJsonObject &unknown)
{
    QList<ZipArchive::Entry> entries;
    entries.append({ShareManifest::entryName, ShareManifest::encode(ShareManifest::make(u"theme"_qs))});
    // The unknown keys are laid down first and the theme's own values over them, so an old unknown
    // key can never hide a current field.
    QJsonObject json = unknown;
    const QJsonObject own = theme.toJson();
    for (auto it = own.begin(); it != own.end(); ++it)
        json.insert(it.key(), it.value());
    entries.append({themeEntry, QJsonDocument(json).toJson(QJsonDocument::Indented)});
    for (const QString &name : layerNames(theme, layersDir)) {
        QFile file(PictureFiles::resolve(layersDir, name));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("the picture %1 cannot be read: %2").arg(name, file.errorString());
            return {};
        }
        entries.append({layersFolder + name, file.readAll(), false});
    }
    if (!preview.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        preview.save(&buffer, "PNG");
        entries.append({previewEntry, png, false});
    }
    return ZipArchive::build(entries, error);
}

QString write(const QString &path, const Theme &theme, const QString &layersDir, const QImage &preview)
{
    QString error;
    const QByteArray bytes = build(theme, layersDir, preview, &error);
    // Empty bytes are build()'s sign of failure. Returning here leaves whatever is already at
    // `path` untouched.
    if (bytes.isEmpty())
        return error;
    return AtomicFile::write(path, bytes);
}

namespace {

Opened fromEntries(const ZipArchive::Read &read)
{
    QString error;
    const std::optional<ShareManifest::Archive> archive = ShareManifest::openArchive(read, u"theme"_qs, &error);
    if (!archive)
        return {std::nullopt, error};
    const QMap<QString, QByteArray> &entries = archive->entries;
    const ShareManifest::Manifest *manifest = &archive->manifest;
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(entries.value(themeEntry), &parse);
    // value() gives an empty array for a missing entry, which is also a parse error, so a missing
    // theme and a broken one end in the same refusal.
    if (!entries.contains(themeEntry) || parse.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, QCoreApplication::translate("ThemeFile", "Its theme is missing or not a JSON object.")};
    const std::optional<Theme> theme = Theme::fromJson(doc.object());
    if (!theme)
        return {std::nullopt, QCoreApplication::translate("ThemeFile", "Its theme lacks a field it needs or has one of the wrong type.")};
    Contents contents{*manifest, *theme, ShareManifest::unknownKeys(doc.object(), themeKeys), {}, {}};
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (!it.key().startsWith(layersFolder))
            continue;
        const QString name = it.key().mid(layersFolder.size());
        // "layers/a.png" is tested as "a.png". The test comes before the question of whether the
        // theme uses the picture, so a bad name refuses the whole file even for a picture that
        // would be skipped.
        if (!PlainFileName::isPlain(name))
            return {std::nullopt, QCoreApplication::translate("ThemeFile", "Its picture \"%1\" has a name that is not a plain file name.").arg(it.key())};
        // Only the pictures the theme names are taken; others would be files nobody uses.
        if (!pictureNames(*theme).contains(name) || Artwork::has(name))
            continue;
        // One refused layer refuses the whole file, because the theme could not be drawn as it was
        // shared. The preview below is optional and is simply left null when its check fails.
        if (const QString refusal = CheckedPicture::check(it.value(), sharedLayerLimits()); !refusal.isEmpty())
            return {std::nullopt, QCoreApplication::translate("ThemeFile", "Its picture \"%1\" was refused: %2").arg(name, refusal)};
        contents.layers.insert(name, it.value());
    }
    if (entries.contains(previewEntry)
        && CheckedPicture::check(entries.value(previewEntry), PictureReader::Limits{}).isEmpty())
        contents.preview = QImage::fromData(entries.value(previewEntry), "PNG");
    return {contents, {}};
}

} // namespace

Opened open(const QString &path)
{
    return fromEntries(ZipArchive::readFile(path));
}

Opened openBytes(const QByteArray &bytes)
{
    return fromEntries(ZipArchive::read(bytes));
}

bool sameContent(const Theme &a, const Theme &b)
{
    // The copy of `b` takes the id of `a`, so the comparison covers everything else that Theme's
    // equality looks at.
    Theme c = b;
    c.id = a.id;
    return a == c;
}

Imported import(const Contents &contents, const QString &layersDir, const QList<Theme> &installed)
{
    Imported out;
    out.theme = contents.theme;
    // A new id keeps the imported theme apart from an installed one that has the id stored in the
    // file.
    out.theme.id = QUuid::createUuid();
    // Each picture by the name of a file already there with the same bytes, or a new one.
    QMap<QString, QString> renamed;
    QMap<QString, QByteArray> toWrite;
    // Listed once, before any writing, so only pictures that were there before this import can be
    // reused.
    const QFileInfoList existing = QDir(layersDir).entryInfoList(QDir::Files);
    for (auto it = contents.layers.begin(); it != contents.layers.end(); ++it) {
        for (const QFileInfo &info : existing) {
            // Comparing sizes first means a file is read only when its bytes could match.
            if (info.size() != it.value().size() || !PlainFileName::isPlain(info.fileName())
                || !AtomicFile::followsLinkRule(info.filePath()))
                continue;
            QFile file(info.filePath());
            if (file.open(QIODevice::ReadOnly) && file.readAll() == it.value()) {
                renamed.insert(it.key(), info.fileName());
                break;
            }
        }
        if (!renamed.contains(it.key())) {
            // The name is a fresh UUID, so it does not clash with a file in the folder or give
            // away the sender's file name. The ending follows the contents, not the name in the
            // archive.
            const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
                + (it.value().startsWith("\x89PNG") ? u".png"_qs : u".jpg"_qs);
            renamed.insert(it.key(), name);
            toWrite.insert(name, it.value());
        }
    }
    // Names without an entry in the map, such as those of our own artwork, come back unchanged.
    const auto rename = [&renamed](const QString &name) { return renamed.value(name, name); };
    out.theme.imageName = rename(out.theme.imageName);
    if (out.theme.foregroundName)
        out.theme.foregroundName = rename(*out.theme.foregroundName);
    if (out.theme.maskedImage)
        out.theme.maskedImage = rename(*out.theme.maskedImage);
    // This has to follow the renaming, since installed themes use local names. If the file says
    // "a.png" and the same bytes lie here as "X.png", the theme now names "X.png" and can equal
    // the installed one. A picture still to be written has a brand-new name that no installed
    // theme uses, so a match leaves nothing unwritten.
    for (const Theme &theme : installed) {
        if (sameContent(theme, out.theme)) {
            out.theme = theme;
            out.alreadyInstalled = true;
            return out;
        }
    }
    // The folder is made only when there is something to put in it; a theme that uses just our
    // artwork or reused pictures never needs it.
    if (!toWrite.isEmpty()) {
        if (const QString error = AtomicFile::makeFolder(layersDir); !error.isEmpty()) {
            out.error = QCoreApplication::translate("ThemeFile", "The pictures folder cannot be made: %1").arg(error);
            return out;
        }
    }
    QStringList written;
    for (auto it = toWrite.begin(); it != toWrite.end(); ++it) {
        const QString path = QDir(layersDir).filePath(it.key());
        // When `error` is set, the theme in the result already names pictures that are not on
        // disk, so callers must test `error` before using it.
        if (const QString error = AtomicFile::write(path, it.value()); !error.isEmpty()) {
            // Only files from this run are in `written`; reused pictures are not, so undoing
            // cannot take them from other themes.
            for (const QString &done : std::as_const(written))
                QFile::remove(done);
            out.error = QCoreApplication::translate("ThemeFile", "The theme's pictures could not be saved: %1").arg(error);
            return out;
        }
        written << path;
    }
    return out;
}

} // namespace ThemeFile
