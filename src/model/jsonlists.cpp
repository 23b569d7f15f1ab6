#include "jsonlists.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcLists, "lumora.lists")

namespace {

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

// Loads a list and decodes it; a file whose records do not decode is set aside like
// a file that is not JSON at all, and the default copy is used instead.
template<typename Record>
QList<Record> loadRecords(const jsonLists &store, const QString &name,
                          const std::function<QJsonArray(const QString &)> &readDefault,
                          const std::function<void(const QString &)> &setAside)
{
    bool ok = false;
    QList<Record> list = decodeRecords<Record>(store.loadList(name), &ok);
    if (ok)
        return list;
    setAside(name);
    (void)store.loadList(name); // re-creates the user's file from the default copy
    list = decodeRecords<Record>(readDefault(name), &ok);
    return ok ? list : QList<Record>{};
}

// Moves an unusable list file out of the way; false when it could not be moved.
bool setAsideFile(const QString &path, QString *aside)
{
    *aside = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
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
    QDir().mkpath(m_documentsDir);
    const auto readDef = [this](const QString &n) { return readDefault(n); };
    const auto aside = [this](const QString &n) { keepAside(n); };
    m_favorites->setThemes(loadRecords<Theme>(*this, favoritesFile, readDef, aside));
    m_apps->setApps(loadRecords<CustomApp>(*this, appListFile, readDef, aside));
    m_wallpaper->setThemes(loadRecords<Theme>(*this, wallpaperThemesFile, readDef, aside));
}

QString jsonLists::idText() const
{
    return m_id.toString(QUuid::WithoutBraces).toUpper();
}

QJsonArray jsonLists::readDefault(const QString &name) const
{
    QFile f(QDir(m_defaultsDir).filePath(name + QStringLiteral(".json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    return doc.isArray() ? doc.array() : QJsonArray{};
}

QJsonArray jsonLists::loadList(const QString &name) const
{
    const QString path = QDir(m_documentsDir).filePath(name + QStringLiteral(".json"));
    if (!QFile::exists(path)) {
        const QString def = QDir(m_defaultsDir).filePath(name + QStringLiteral(".json"));
        if (QFile::exists(def)) {
            if (QFile::copy(def, path))
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    f.close();
    if (err.error != QJsonParseError::NoError || !doc.isArray()) {
        qCWarning(lcLists) << "Error decoding list" << name << ":" << err.errorString();
        keepAside(name);
        return readDefault(name);
    }
    return doc.array();
}

void jsonLists::keepAside(const QString &name) const
{
    const QString path = QDir(m_documentsDir).filePath(name + QStringLiteral(".json"));
    QString aside;
    if (!setAsideFile(path, &aside)) {
        m_untouchable.insert(name);
        return;
    }
    m_keptAside.append(aside);
    // Start again from the default copy; never loops, since the default is read directly.
    if (QFile::copy(QDir(m_defaultsDir).filePath(name + QStringLiteral(".json")), path))
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool jsonLists::saveList(const QJsonArray &list, const QString &name) const
{
    if (m_untouchable.contains(name)) {
        qCWarning(lcLists) << "Not saving list" << name << "over a file that could not be read or moved aside";
        return false;
    }
    QSaveFile f(QDir(m_documentsDir).filePath(name + QStringLiteral(".json")));
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(lcLists) << "Error saving list:" << f.errorString();
        return false;
    }
    f.write(QJsonDocument(list).toJson(QJsonDocument::Compact));
    if (!f.commit()) {
        qCWarning(lcLists) << "Error saving list:" << f.errorString();
        return false;
    }
    return true;
}

void jsonLists::saveFavorites() { saveList(encodeRecords(favoritesList()), favoritesFile); }
void jsonLists::saveApps() { saveList(encodeRecords(appList()), appListFile); }
void jsonLists::saveWallpaper() { saveList(encodeRecords(wallpaperThemes()), wallpaperThemesFile); }

void jsonLists::recordInstalledTheme(const Theme &theme)
{
    m_favorites->removeIf([&](const Theme &t) {
        return t.title == theme.title && t.imageName == theme.imageName && t.backgroundColor == theme.backgroundColor;
    });
    m_favorites->append(theme);
    emit favoritesListChanged();
    saveFavorites();
}

void jsonLists::removeTheme(const QUuid &themeId)
{
    m_favorites->removeIf([&](const Theme &t) { return t.id == themeId; });
    emit favoritesListChanged();
    saveFavorites();
}

void jsonLists::addApp(const CustomApp &app)
{
    CustomApp fresh = app;
    fresh.id = QUuid::createUuid();
    m_apps->append(fresh);
    emit appListChanged();
    saveApps();
}

void jsonLists::replaceApp(const QString &appName, const CustomApp &edited)
{
    // The edited app goes to the end of the list, under a fresh identifier.
    m_apps->removeIf([&](const CustomApp &a) { return a.appName == appName; });
    CustomApp fresh = edited;
    fresh.id = QUuid::createUuid();
    m_apps->append(fresh);
    emit appListChanged();
    saveApps();
}

void jsonLists::deleteApp(const QString &appName)
{
    m_apps->removeIf([&](const CustomApp &a) { return a.appName == appName; });
    emit appListChanged();
    saveApps();
}

void jsonLists::deleteApps(const QList<int> &offsets)
{
    m_apps->removeAt(offsets);
    emit appListChanged();
    saveApps();
}

void jsonLists::moveApps(const QList<int> &offsets, int destination)
{
    m_apps->move(offsets, destination);
    emit appListChanged();
    saveApps();
}

void jsonLists::replaceWallpaperThemes(const QList<Theme> &themes)
{
    m_wallpaper->setThemes(themes);
    emit wallpaperThemesChanged();
    saveWallpaper();
}

void jsonLists::recordInstalledTheme(const QVariantMap &theme)
{
    if (const auto t = Theme::fromVariant(theme))
        recordInstalledTheme(*t);
    else
        qCWarning(lcLists) << "recordInstalledTheme: not a theme record";
}

void jsonLists::removeTheme(const QString &themeId)
{
    removeTheme(QUuid::fromString(themeId));
}

void jsonLists::addApp(const QString &appName, const QString &iconName, bool isSystemIcon, bool isExtraLarge)
{
    addApp(CustomApp{QUuid::createUuid(), iconName, isSystemIcon, appName, isExtraLarge});
}

void jsonLists::replaceApp(const QString &oldName, const QString &appName, const QString &iconName,
                           bool isSystemIcon, bool isExtraLarge)
{
    replaceApp(oldName, CustomApp{QUuid::createUuid(), iconName, isSystemIcon, appName, isExtraLarge});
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

size_t qHash(const jsonLists &store, size_t seed) noexcept
{
    return qHash(store.id(), seed);
}
