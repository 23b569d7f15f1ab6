/*
 * Packs the app's data files into one archive, checks such an archive, and puts its contents back.
 * build() gathers the files that exist and zips them behind a manifest; open() and openBytes()
 * both go through fromEntries(), which refuses the whole archive at the first bad entry of a kind
 * it knows. restore() first saves the current data as a backup of its own, then lets apply() make
 * the disk match the chosen contents, and applies the saved copy if that fails. Errors travel as
 * texts, where empty means success.
 */
#include "backupfile.h"
#include <QCoreApplication>
#include "atomicfile.h"
#include "checkedpicture.h"
#include "customapp.h"
#include "plainfilename.h"
#include "theme.h"
#include "ziparchive.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace BackupFile {
namespace {

// These names are both the entry names in an archive and the paths below the data folder. Changing
// one would make fromEntries() skip that entry in existing backups as unknown.
const QString preferencesFile = QStringLiteral("defaults.json");
const QString favoritesFile = QStringLiteral("Documents/favorites.json");
const QString appListFile = QStringLiteral("Documents/applist.json");
const QString wallpaperThemesFile = QStringLiteral("Documents/wallpaperThemes.json");
const QString wallpaperFile = QStringLiteral("Documents/customWallpaper.jpg");
const QString symbolsFolder = QStringLiteral("Documents/customSymbols/");
const QString layersFolder = QStringLiteral("Documents/customLayers/");
const QStringList listFiles = {favoritesFile, appListFile, wallpaperThemesFile};

// A kept picture is drawn whatever its shape, so a backup of one is restored whatever it is.
PictureReader::Limits keptPictureLimits()
{
    // build() and fromEntries() both use these limits, so a picture is judged by the same ones
    // when it is packed and when it is read back.
    PictureReader::Limits limits;
    limits.maxAspectRatio = 0;
    return limits;
}

QString pathOf(const DataLocation &location, const QString &name)
{
    // QDir::filePath() returns an absolute name unchanged, so the name has to be relative. Picture
    // names from an archive have passed the folder and plain-name tests in fromEntries().
    return QDir(location.dataDir()).filePath(name);
}

// The backup's own files now under `location`, by their names in a backup.
QStringList presentFiles(const DataLocation &location)
{
    QStringList names;
    for (const QString &name : QStringList{preferencesFile, favoritesFile, appListFile, wallpaperThemesFile, wallpaperFile}) {
        if (QFileInfo(pathOf(location, name)).isFile())
            names << name;
    }
    for (const QString &folder : {symbolsFolder, layersFolder}) {
        const QDir dir(pathOf(location, folder));
        // A pictures folder that breaks the link rule counts as empty, so its files are neither
        // packed by build() nor removed by apply().
        if (!AtomicFile::followsLinkRule(dir.path()))
            continue;
        for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Name)) {
            // fromEntries() makes the same test and refuses the whole archive over one such name,
            // so a file that fails it must not be packed.
            if (PlainFileName::isPlain(info.fileName()))
                names << folder + info.fileName();
        }
    }
    return names;
}

// Why the list file's bytes are not a list of records of its kind; empty when they are.
QString checkList(const QString &name, const QByteArray &bytes, int *count)
{
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isArray())
        return QCoreApplication::translate("BackupFile", "Its list %1 is not a JSON array.").arg(QFileInfo(name).fileName());
    const QJsonArray array = doc.array();
    for (const QJsonValue &value : array) {
        // toObject() turns a value that is no object into an empty one, so the isObject() test
        // below is needed in case the record parser accepts that.
        const bool ok = name == appListFile ? CustomApp::fromJson(value.toObject()).has_value()
                                            : Theme::fromJson(value.toObject()).has_value();
        if (!value.isObject() || !ok)
            return QCoreApplication::translate("BackupFile", "Its list %1 holds a record that is not whole.").arg(QFileInfo(name).fileName());
    }
    *count = int(array.size());
    // The count is set only on this path; a refused list leaves it alone.
    return {};
}

// Nothing on disk is touched here. The result holds either contents whose every kept entry passed
// its check, or no contents and the reason.
Opened fromEntries(const ZipArchive::Read &read)
{
    QString error;
    const std::optional<ShareManifest::Archive> archive = ShareManifest::openArchive(read, u"backup"_qs, &error);
    if (!archive)
        return {std::nullopt, error};
    const QMap<QString, QByteArray> &entries = archive->entries;
    const ShareManifest::Manifest *manifest = &archive->manifest;
    Contents contents{*manifest, {}, {}};
    Summary &summary = contents.summary;
    summary.created = manifest->created;
    summary.appVersion = manifest->appVersion;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QString &name = it.key();
        // Each list is parsed in full, so one broken record refuses the backup before a restore
        // has changed anything.
        if (listFiles.contains(name)) {
            int count = 0;
            if (const QString refusal = checkList(name, it.value(), &count); !refusal.isEmpty())
                return {std::nullopt, refusal};
            (name == favoritesFile ? summary.favorites : name == appListFile ? summary.apps : summary.wallpaperThemes) = count;
        } else if (name == preferencesFile) {
            QJsonParseError parse{};
            // Text that does not parse gives a null document, for which isObject() is false, so
            // the parse error needs no test of its own.
            if (!QJsonDocument::fromJson(it.value(), &parse).isObject())
                return {std::nullopt, QCoreApplication::translate("BackupFile", "Its preferences are not a JSON object.")};
            summary.preferences = true;
        } else if (name == wallpaperFile || name.startsWith(symbolsFolder) || name.startsWith(layersFolder)) {
            const QString file = name == wallpaperFile ? name : name.mid(name.lastIndexOf(u'/') + 1);
            // Only the part after the last slash is tested as a plain name, so the slashes are
            // counted too: "Documents/customSymbols/a.png" has two and passes,
            // "Documents/customSymbols/x/a.png" has three and is refused.
            if (name != wallpaperFile && (!PlainFileName::isPlain(file) || name.count(u'/') != 2))
                return {std::nullopt, QCoreApplication::translate("BackupFile", "Its picture \"%1\" has a name that is not a plain file name.").arg(name)};
            if (const QString refusal = CheckedPicture::check(it.value(), keptPictureLimits()); !refusal.isEmpty())
                return {std::nullopt, QCoreApplication::translate("BackupFile", "Its picture \"%1\" was refused: %2").arg(name, refusal)};
            if (name == wallpaperFile)
                summary.wallpaper = true;
            else
                ++(name.startsWith(symbolsFolder) ? summary.customIcons : summary.customLayers);
        } else {
            continue; // a newer format's addition: not ours to place
        }
        // Reached only by entries that were recognised and checked. apply() works from this map,
        // so a skipped entry is never written.
        contents.files.insert(name, it.value());
    }
    return {contents, {}};
}

// Makes the data under `location` what `files` holds: each of the backup's kinds of file
// written or, when `files` has none of that name, removed. The reason of the first
// failure, empty when all was done.
QString apply(const QMap<QString, QByteArray> &files, const DataLocation &location)
{
    // A pictures folder is made only when a file will go into it.
    for (const QString &folder : {symbolsFolder, layersFolder}) {
        bool needed = false;
        for (auto it = files.begin(); it != files.end() && !needed; ++it)
            needed = it.key().startsWith(folder);
        if (needed) {
            if (const QString error = AtomicFile::makeFolder(pathOf(location, folder)); !error.isEmpty())
                return error;
        }
    }
    // Pictures before the lists and preferences that name them.
    QStringList order;
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it.key().startsWith(symbolsFolder) || it.key().startsWith(layersFolder))
            order << it.key();
    }
    // These names are added whether or not the backup has them, since the loop below also removes
    // the ones it lacks. The preferences come last.
    order << wallpaperFile << listFiles << preferencesFile;
    for (const QString &name : std::as_const(order)) {
        const QString path = pathOf(location, name);
        // A missing entry means the file did not exist when the backup was made, so the present
        // one is removed; a path that breaks the link rule is left alone. The first failure
        // returns at once with the earlier changes in place, and restore() has to undo them.
        if (files.contains(name)) {
            if (const QString error = AtomicFile::write(path, files.value(name)); !error.isEmpty())
                return QStringLiteral("%1: %2").arg(name, error);
        } else if (QFileInfo::exists(path) && AtomicFile::followsLinkRule(path) && !QFile::remove(path)) {
            return QStringLiteral("%1 cannot be removed").arg(name);
        }
    }
    // The order above names only pictures the backup holds, so leftovers are found by listing the
    // disk. With a.png in the backup and a.png and b.png on disk, a.png was rewritten above and
    // b.png is removed here, after the new lists are in place.
    for (const QString &name : presentFiles(location)) {
        const QString path = pathOf(location, name);
        if (!files.contains(name) && (name.startsWith(symbolsFolder) || name.startsWith(layersFolder))
            && AtomicFile::followsLinkRule(path) && !QFile::remove(path))
            return QStringLiteral("%1 cannot be removed").arg(name);
    }
    return {};
}

} // namespace

QString Summary::text() const
{
    // Only 1 takes the singular: "1 app", but "0 apps" and "2 apps".
    const auto count = [](int n, const QString &one, const QString &many) {
        return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
    };
    QStringList parts = {count(favorites, u"installed theme"_qs, u"installed themes"_qs),
                         count(apps, u"app"_qs, u"apps"_qs),
                         count(wallpaperThemes, u"wallpaper theme"_qs, u"wallpaper themes"_qs),
                         count(customIcons, u"custom icon"_qs, u"custom icons"_qs),
                         count(customLayers, u"custom background"_qs, u"custom backgrounds"_qs)};
    parts << (wallpaper ? u"a wallpaper"_qs : u"no wallpaper"_qs);
    parts << (preferences ? u"the settings"_qs : u"no settings"_qs);
    return parts.join(u", "_qs);
}

// Failure is an empty array with the reason in error, which must not be null because it is written
// without a test. The summary may be null.
QByteArray build(const DataLocation &location, QString *error, Summary *summary)
{
    QList<ZipArchive::Entry> entries;
    const ShareManifest::Manifest manifest = ShareManifest::make(u"backup"_qs);
    entries.append({ShareManifest::entryName, ShareManifest::encode(manifest)});
    for (const QString &name : presentFiles(location)) {
        const QString path = pathOf(location, name);
        // One file that breaks the link rule stops the backup with a reason, rather than being
        // left out unnoticed.
        if (!AtomicFile::followsLinkRule(path)) {
            *error = AtomicFile::linkRefusal(path);
            return {};
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
            return {};
        }
        // Lists and preferences are packed without a look at their contents; only pictures are
        // inspected first.
        const bool picture = name == wallpaperFile || name.startsWith(symbolsFolder) || name.startsWith(layersFolder);
        // A file in the pictures' folders that is no picture the app lists is not the user's data.
        if (picture && PictureReader::inspect(path, keptPictureLimits()) != PictureReader::Refusal::None)
            continue;
        entries.append({name, file.readAll(), !picture});
    }
    const QByteArray bytes = ZipArchive::build(entries, error);
    // The summary is counted by reading the finished archive back, so it tells what a restore
    // would find. That costs a full check of every entry, which callers avoid by passing null, as
    // restore() does.
    if (summary && !bytes.isEmpty()) {
        const Opened opened = openBytes(bytes);
        if (opened.contents)
            *summary = opened.contents->summary;
    }
    return bytes;
}

QString write(const QString &path, const DataLocation &location, Summary *summary)
{
    QString error;
    const QByteArray bytes = build(location, &error, summary);
    // An archive always holds at least the manifest, so empty bytes can only mean that build()
    // failed.
    if (bytes.isEmpty())
        return error;
    return AtomicFile::write(path, bytes);
}

Opened open(const QString &path)
{
    return fromEntries(ZipArchive::readFile(path));
}

Opened openBytes(const QByteArray &bytes)
{
    return fromEntries(ZipArchive::read(bytes));
}

QString undoFolder(const DataLocation &location)
{
    // This folder is not among the names presentFiles() lists, so undo copies are neither packed
    // into later backups nor removed by a restore.
    return QDir(location.dataDir()).filePath(u"Backups"_qs);
}

// The order matters: the current data is packed, read back and written to disk before the first
// file is replaced. A failure in those steps returns with the data files untouched.
QString restore(const Contents &contents, const DataLocation &location, QString *undoPath)
{
    QString error;
    const QByteArray current = build(location, &error);
    if (current.isEmpty())
        return QStringLiteral("the current data could not be kept, so nothing was restored: %1").arg(error);
    // Reading the copy back shows that it can be opened again, and gives the file map needed to
    // put the data back if apply() fails.
    const Opened kept = openBytes(current);
    if (!kept.contents)
        return QStringLiteral("the current data could not be kept, so nothing was restored: %1").arg(kept.error);
    const QString folder = undoFolder(location);
    // The time runs to the millisecond, so restores made shortly after each other keep separate
    // undo files.
    const QString path = QDir(folder).filePath(
        u"before-restore-"_qs + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss-zzz"_qs) + suffix);
    if (const QString failure = AtomicFile::makeFolder(folder); !failure.isEmpty())
        return QStringLiteral("the current data could not be kept, so nothing was restored: %1").arg(failure);
    if (const QString failure = AtomicFile::write(path, current); !failure.isEmpty())
        return QStringLiteral("the current data could not be kept, so nothing was restored: %1").arg(failure);
    // Set as soon as the undo file exists, so the caller has the path even when the steps below
    // fail.
    if (undoPath)
        *undoPath = path;
    if (const QString failure = apply(contents.files, location); !failure.isEmpty()) {
        // apply() also removes what its map lacks, so this takes away files the failed restore had
        // added as well as rewriting those it replaced. If a new icon was written before the
        // failure and the kept copy has none of that name, it is deleted again. Should this fail
        // too, the message names the undo file.
        const QString back = apply(kept.contents->files, location);
        return back.isEmpty() ? QStringLiteral("the backup could not be restored (%1); the data is as it was").arg(failure)
                              : QStringLiteral("the backup could not be restored (%1), nor the data put back (%2); "
                                               "it is kept in %3")
                                    .arg(failure, back, path);
    }
    return {};
}

} // namespace BackupFile
