#include "jsonlists.h"
#include "atomicfile.h"
#include "datafile.h"
#include "filewatch.h"
#include "jsonfields.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLists, "lumora.lists")

namespace {

// One record that does not decode fails the whole list, so a partly read list is never taken for
// the full one. The ok flag separates that from a valid empty array, since both return an empty
// list.
template<typename Record>
QList<Record> decodeRecords(const QJsonArray &array, bool *ok)
{
    QList<Record> out;
    out.reserve(array.size());
    for (const QJsonValue &v : array) {
        const auto rec = v.isObject() ? Record::fromJson(v.toObject()) : std::nullopt;
        if (!rec) {
            *ok = false;
            return {};
        }
        out.append(*rec);
    }
    *ok = true;
    return out;
}

template<typename Record>
QJsonArray encodeRecords(const QList<Record> &list)
{
    QJsonArray out;
    for (const Record &r : list)
        out.append(r.toJson());
    return out;
}

// More records than any screen could have added: the first ones are used, and the whole
// file is kept beside them so nothing is lost when the shorter list is next written.
constexpr qsizetype maxRecords = 10000;

// A list is the user's own: readable by them alone.
constexpr QFileDevice::Permissions privateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Loads a list and decodes it; a file whose records do not decode is set aside like
// a file that is not JSON at all, and the default copy is used instead.
template<typename Record>
QList<Record> loadRecords(const jsonLists &store, const QString &name,
                          const std::function<QJsonArray(const QString &)> &readDefault,
                          const std::function<void(const QString &)> &setAside,
                          const std::function<void(const QString &)> &keepCopy)
{
    bool ok = false;
    QJsonArray array = store.loadList(name);
    if (array.size() > maxRecords) {
        qCWarning(lcLists) << "List" << name << "has" << array.size() << "records; using the first" << maxRecords;
        // The copy keeps what is dropped below: of 10250 records the last 250 leave the list, and
        // the next save would write only 10000.
        keepCopy(name);
        while (array.size() > maxRecords)
            array.removeLast();
    }
    QList<Record> list = decodeRecords<Record>(array, &ok);
    if (ok)
        return list;
    // The text was a JSON array, so loadList had no complaint; only decoding showed the records to
    // be unusable. Without a default file keepAside leaves nothing at the path, and the second
    // loadList then writes an empty list there.
    setAside(name);
    (void)store.loadList(name); // re-creates the user's file from the default copy
    list = decodeRecords<Record>(readDefault(name), &ok);
    return ok ? list : QList<Record>{};
}

const QList<Theme> &listOf(const ThemeListModel *model) { return model->themes(); }
const QList<CustomApp> &listOf(const AppListModel *model) { return model->apps(); }

QString asideName(const QString &path)
{
    return path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
}

// Moves an unusable list file out of the way; false when it could not be moved.
bool setAsideFile(const QString &path, QString *aside)
{
    *aside = asideName(path);
    // QFile::rename does not replace an existing file, so an earlier set-aside copy stays whole.
    if (QFile::rename(path, *aside)) {
        qCWarning(lcLists) << "Unreadable list file kept aside as" << *aside;
        return true;
    }
    qCWarning(lcLists) << "Unreadable list file could not be moved aside; it will not be written over:" << path;
    return false;
}

} // namespace

jsonLists::jsonLists(const QString &documentsDir, const QString &defaultsDir, QObject *parent)
    : QObject(parent), m_documentsDir(documentsDir), m_defaultsDir(defaultsDir)
{
    (void)AtomicFile::makeFolder(m_documentsDir);
    const auto readDef = [this](const QString &n) { return readDefault(n); };
    const auto aside = [this](const QString &n) { keepAside(n); };
    const auto copy = [this](const QString &n) { keepCopyAside(n); };
    m_favorites->setThemes(loadRecords<Theme>(*this, favoritesFile, readDef, aside, copy));
    m_apps->setApps(loadRecords<CustomApp>(*this, appListFile, readDef, aside, copy));
    m_wallpaper->setThemes(loadRecords<Theme>(*this, wallpaperThemesFile, readDef, aside, copy));
}

QString jsonLists::idText() const
{
    return m_id.toString(QUuid::WithoutBraces).toUpper();
}

// Returns an empty array when the default is missing, unreadable or not an array. It does not
// touch the user's folder, so the failure paths can call it without coming back to themselves.
QJsonArray jsonLists::readDefault(const QString &name) const
{
    QFile f(QDir(m_defaultsDir).filePath(name + QStringLiteral(".json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = datafile::parse(f.readAll());
    return doc.isArray() ? doc.array() : QJsonArray{};
}

QString jsonLists::pathOf(const QString &name) const
{
    return QDir(m_documentsDir).filePath(name + QStringLiteral(".json"));
}

QJsonArray jsonLists::loadList(const QString &name) const
{
    const QString path = pathOf(name);
    // A link out of the folder (or to nowhere) is someone else's file: the link is moved
    // aside, its target never read or written.
    if (!datafile::isOurs(path, m_documentsDir)) {
        qCWarning(lcLists) << "List" << name << "is a link out of the data folder";
        keepAside(name);
        if (m_untouchable.contains(name))
            return readDefault(name);
    }
    if (!QFile::exists(path)) {
        const QString def = QDir(m_defaultsDir).filePath(name + QStringLiteral(".json"));
        if (QFile::exists(def)) {
            // Not there is no loss: the default is read again next time.
            if (const QString error = AtomicFile::copy(def, path, privateFile); !error.isEmpty())
                qCWarning(lcLists) << "Could not copy the default list" << name << ":" << error;
        } else {
            // No default copy: start from an empty list, written like any other list.
            saveList(QJsonArray{}, name);
        }
    }
    QFile f(path);
    // A file that exists but cannot be opened is as unusable as one that cannot be decoded,
    // and just as much the user's: both are kept aside, never written over.
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcLists) << "Error reading list" << name << ":" << f.errorString();
        keepAside(name);
        return readDefault(name);
    }
    const QByteArray bytes = f.readAll();
    f.close();
    QJsonParseError err{};
    const QJsonDocument doc = datafile::parse(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray()) {
        qCWarning(lcLists) << "Error decoding list" << name << ":" << err.errorString();
        keepAside(name);
        return readDefault(name);
    }
    m_lastSeen[name] = bytes;
    return doc.array();
}

void jsonLists::keepAside(const QString &name) const
{
    const QString path = pathOf(name);
    QString aside;
    if (!setAsideFile(path, &aside)) {
        m_untouchable.insert(name);
        return;
    }
    m_keptAside.append(aside);
    // Start again from the default copy; never loops, since the default is read directly.
    const QString def = QDir(m_defaultsDir).filePath(name + QStringLiteral(".json"));
    if (const QString error = AtomicFile::copy(def, path, privateFile); !error.isEmpty())
        qCWarning(lcLists) << "Could not copy the default list" << name << ":" << error;
}

void jsonLists::keepCopyAside(const QString &name) const
{
    const QString path = pathOf(name);
    const QString aside = asideName(path);
    // A copy is whole or not there at all; without one the file itself is the only whole copy.
    if (const QString error = AtomicFile::copy(path, aside); error.isEmpty()) {
        qCWarning(lcLists) << "The whole list" << name << "is kept as" << aside;
        m_keptAside.append(aside);
    } else {
        qCWarning(lcLists) << "List" << name << "could not be copied aside (" << error << "); it will not be written over";
        m_untouchable.insert(name);
    }
}

bool jsonLists::saveList(const QJsonArray &list, const QString &name, QString *error) const
{
    QString failure;
    if (m_untouchable.contains(name)) {
        failure = QStringLiteral("the file could not be read or moved aside, so it is not written over");
    } else {
        const QByteArray bytes = datafile::serialize(QJsonDocument(list), QJsonDocument::Compact);
        if (datafile::save(pathOf(name), m_documentsDir, bytes, &failure))
            m_lastSeen[name] = bytes;
    }
    if (!failure.isEmpty())
        qCWarning(lcLists).noquote() << "Error saving list:" << name + QStringLiteral(": ") + failure;
    if (error)
        *error = failure;
    return failure.isEmpty();
}

template<typename Record>
std::optional<QList<Record>> jsonLists::changedOnDisk(const QString &name) const
{
    QFile f(pathOf(name));
    if (!datafile::isOurs(f.fileName(), m_documentsDir) || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (bytes == m_lastSeen.value(name))
        return std::nullopt;
    const QJsonDocument doc = datafile::parse(bytes);
    bool ok = false;
    QList<Record> list = doc.isArray() ? decodeRecords<Record>(doc.array(), &ok) : QList<Record>{};
    // Something we cannot read was not written by a copy of us: ours stands.
    if (!ok || list.size() > maxRecords)
        return std::nullopt;
    // Recorded even if the records turn out the same as ours, so one foreign write is decoded
    // once.
    m_lastSeen[name] = bytes;
    return list;
}

template<typename Record, typename Model>
bool jsonLists::refreshModel(const QString &name, Model *model, void (Model::*set)(const QList<Record> &))
{
    const auto disk = changedOnDisk<Record>(name);
    // Different bytes may hold equal records, for example with other spacing; the model is then
    // left alone and reload() sends no signal.
    if (!disk || *disk == listOf(model))
        return false;
    (model->*set)(*disk);
    return true;
}

// Any name other than the first two is treated as the wallpaper list, as in notify() and change(),
// so a fourth list needs a branch in all three.
bool jsonLists::refresh(const QString &name)
{
    if (name == favoritesFile)
        return refreshModel<Theme>(name, m_favorites, &ThemeListModel::setThemes);
    if (name == appListFile)
        return refreshModel<CustomApp>(name, m_apps, &AppListModel::setApps);
    return refreshModel<Theme>(name, m_wallpaper, &ThemeListModel::setThemes);
}

void jsonLists::notify(const QString &name)
{
    if (name == favoritesFile)
        emit favoritesListChanged();
    else if (name == appListFile)
        emit appListChanged();
    else
        emit wallpaperThemesChanged();
}

void jsonLists::reload()
{
    for (const QString &name : {favoritesFile, appListFile, wallpaperThemesFile}) {
        if (refresh(name)) {
            qCDebug(lcLists).noquote() << name << "was changed by another writer; read again";
            notify(name);
        }
    }
}

void jsonLists::watchFiles()
{
    if (findChild<FileWatch *>())
        return;
    auto *watch = new FileWatch({pathOf(favoritesFile), pathOf(appListFile), pathOf(wallpaperThemesFile)}, this);
    connect(watch, &FileWatch::changed, this, &jsonLists::reload);
}

int jsonLists::maxNameLength()
{
    return int(jsonfields::maxNameLength);
}

void jsonLists::change(const QString &name, const std::function<void()> &apply)
{
    // Another process may have written since we read: start from its list, so neither
    // loses the other's records.
    datafile::Lock lock(pathOf(name));
    refresh(name);
    apply();
    notify(name);
    const QJsonArray list = name == favoritesFile ? encodeRecords(favoritesList())
        : name == appListFile                     ? encodeRecords(appList())
                                                  : encodeRecords(wallpaperThemes());
    // The change holds in memory for this run (the next save that succeeds writes it too);
    // the file keeps what it held, and the user is told.
    if (QString error; !saveList(list, name, &error)) {
        const QString path = pathOf(name);
        m_failedSaves << QStringLiteral("%1: %2").arg(path, error);
        emit saveFailed(path, error);
    }
}

namespace {
// Names reach the lists as they are read from a file: drawable, on one line.
Theme withCleanName(Theme theme)
{
    theme.title = jsonfields::cleanName(theme.title);
    return theme;
}

CustomApp withCleanName(CustomApp app)
{
    app.appName = jsonfields::cleanName(app.appName);
    return app;
}
} // namespace

void jsonLists::recordInstalledTheme(const Theme &given)
{
    const Theme theme = withCleanName(given);
    change(favoritesFile, [&] {
        m_favorites->removeIf([&](const Theme &t) {
            return t.title == theme.title && t.imageName == theme.imageName && t.backgroundColor == theme.backgroundColor;
        });
        m_favorites->append(theme);
    });
}

void jsonLists::removeTheme(const QUuid &themeId)
{
    change(favoritesFile, [&] { m_favorites->removeIf([&](const Theme &t) { return t.id == themeId; }); });
}

void jsonLists::addApp(const CustomApp &app)
{
    CustomApp fresh = withCleanName(app);
    fresh.id = QUuid::createUuid();
    change(appListFile, [&] { m_apps->append(fresh); });
}

void jsonLists::replaceApp(const QString &appName, const CustomApp &edited)
{
    // The edited app goes to the end of the list, under a fresh identifier.
    CustomApp fresh = withCleanName(edited);
    fresh.id = QUuid::createUuid();
    // The editors know nothing of a link to this desktop's app; an edit keeps it.
    if (!fresh.desktopEntry) {
        for (const CustomApp &a : appList()) {
            if (a.appName == appName && a.desktopEntry) {
                fresh.desktopEntry = a.desktopEntry;
                break;
            }
        }
    }
    change(appListFile, [&] {
        m_apps->removeIf([&](const CustomApp &a) { return a.appName == appName; });
        m_apps->append(fresh);
    });
}

void jsonLists::deleteApp(const QString &appName)
{
    change(appListFile, [&] { m_apps->removeIf([&](const CustomApp &a) { return a.appName == appName; }); });
}

namespace {
// Rows named by a view are held by identity across a refresh from disk.
QList<QUuid> idsAt(const QList<CustomApp> &apps, const QList<int> &offsets)
{
    // Offsets outside the list are skipped, so a negative or too large row names nothing.
    QList<QUuid> ids;
    for (int o : offsets) {
        if (o >= 0 && o < apps.size())
            ids << apps.at(o).id;
    }
    return ids;
}

// Gives rows in ascending order, each once, whatever the order of ids; an id that has gone is
// skipped. Ids c, a in the list x, a, b, c give 1, 3.
QList<int> offsetsOf(const QList<CustomApp> &apps, const QList<QUuid> &ids)
{
    QList<int> out;
    for (int row = 0; row < apps.size(); ++row) {
        if (ids.contains(apps.at(row).id))
            out << row;
    }
    return out;
}
} // namespace

void jsonLists::deleteApps(const QList<int> &offsets)
{
    // Taken before change() refreshes, while the offsets still refer to the list as it stood at
    // the call.
    const QList<QUuid> ids = idsAt(appList(), offsets);
    change(appListFile, [&] { m_apps->removeAt(offsetsOf(appList(), ids)); });
}

void jsonLists::moveApps(const QList<int> &offsets, int destination)
{
    const QList<QUuid> ids = idsAt(appList(), offsets);
    // The row the moved ones land before; none means the end.
    const QUuid before = destination >= 0 && destination < appList().size() ? appList().at(destination).id : QUuid();
    change(appListFile, [&] {
        // Searched again after the refresh. With a, b, c, d and destination 1, before is b; if
        // another process put x in front, b is now row 2 and dest becomes 2. If b is gone, or the
        // destination was 4, dest is the new end.
        int dest = int(appList().size());
        for (int row = 0; row < appList().size(); ++row) {
            if (!before.isNull() && appList().at(row).id == before)
                dest = row;
        }
        m_apps->move(offsetsOf(appList(), ids), dest);
    });
}

void jsonLists::replaceWallpaperThemes(const QList<Theme> &themes)
{
    QList<Theme> clean;
    for (const Theme &t : themes)
        clean << withCleanName(t);
    change(wallpaperThemesFile, [&] { m_wallpaper->setThemes(clean); });
}

void jsonLists::removeTheme(const QString &themeId)
{
    // Text that does not parse becomes the null id, which matches only a theme whose own id is
    // null.
    removeTheme(QUuid::fromString(themeId));
}

void jsonLists::addApp(const QString &appName, const QString &iconName, bool isSystemIcon, bool isExtraLarge)
{
    addApp(CustomApp{QUuid::createUuid(), iconName, isSystemIcon, appName, isExtraLarge, std::nullopt});
}

void jsonLists::replaceApp(const QString &oldName, const QString &appName, const QString &iconName,
                           bool isSystemIcon, bool isExtraLarge)
{
    replaceApp(oldName, CustomApp{QUuid::createUuid(), iconName, isSystemIcon, appName, isExtraLarge, std::nullopt});
}

namespace {
QList<int> toOffsets(const QVariantList &l)
{
    QList<int> out;
    for (const QVariant &v : l)
        out << v.toInt();
    return out;
}
} // namespace

void jsonLists::deleteAppsAt(const QVariantList &offsets) { deleteApps(toOffsets(offsets)); }
void jsonLists::moveAppsAt(const QVariantList &offsets, int destination) { moveApps(toOffsets(offsets), destination); }

// Only the identifier is hashed, so edits to the lists do not alter the value.
size_t qHash(const jsonLists &store, size_t seed) noexcept
{
    return qHash(store.id(), seed);
}
