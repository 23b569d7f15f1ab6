#pragma once
// The one store of the user's three saved lists; every change writes the whole file at once.
#include "applistmodel.h"
#include "customapp.h"
#include "theme.h"
#include "themelistmodel.h"
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <QVariantList>
#include <functional>
#include <optional>

class jsonLists : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ idText CONSTANT)
    // The lists for views; each model follows its list row by row.
    Q_PROPERTY(ThemeListModel *favoritesList READ favoritesModel CONSTANT)
    Q_PROPERTY(AppListModel *appList READ appsModel CONSTANT)
    Q_PROPERTY(ThemeListModel *wallpaperThemes READ wallpaperModel CONSTANT)
    // Where the unusable list files found at start-up were moved, for telling the user once.
    Q_PROPERTY(QStringList keptAsideFiles READ keptAsideFiles CONSTANT)
    // The longest theme or app name kept, for the fields where names are typed.
    Q_PROPERTY(int maxNameLength READ maxNameLength CONSTANT)

public:
    static inline const QString favoritesFile = QStringLiteral("favorites");
    static inline const QString appListFile = QStringLiteral("applist");
    static inline const QString wallpaperThemesFile = QStringLiteral("wallpaperThemes");

    // documentsDir: where the user's files live; defaultsDir: where the default copies are.
    explicit jsonLists(const QString &documentsDir,
                       const QString &defaultsDir = QStringLiteral(":/lumora/defaults"),
                       QObject *parent = nullptr);

    [[nodiscard]] QUuid id() const { return m_id; }
    [[nodiscard]] QString idText() const;
    [[nodiscard]] const QList<Theme> &favoritesList() const { return m_favorites->themes(); }
    [[nodiscard]] const QList<CustomApp> &appList() const { return m_apps->apps(); }
    [[nodiscard]] const QList<Theme> &wallpaperThemes() const { return m_wallpaper->themes(); }
    [[nodiscard]] ThemeListModel *favoritesModel() const { return m_favorites; }
    [[nodiscard]] AppListModel *appsModel() const { return m_apps; }
    [[nodiscard]] ThemeListModel *wallpaperModel() const { return m_wallpaper; }
    [[nodiscard]] QString documentsDir() const { return m_documentsDir; }

    // Reads the named list (copying the default on first use); an unreadable file is moved
    // aside and the default copy takes its place. Returns the records as JSON objects.
    [[nodiscard]] QJsonArray loadList(const QString &name) const;
    // Writes the whole list atomically; returns false (logs, and gives the reason in
    // `error`) when the write failed, leaving the file as it was.
    bool saveList(const QJsonArray &list, const QString &name, QString *error = nullptr) const;
    // Takes up what another process wrote to the lists since we last read or wrote them.
    Q_INVOKABLE void reload();
    // From now on, reloads whenever another process (a command, a second window's hand-over)
    // changes one of the list files; our own writes leave the lists as they are.
    void watchFiles();

    // List operations: each changes the list, notifies, then writes the file. A change
    // whose file could not be written holds for this run and is reported (saveFailed).
    Q_INVOKABLE void recordInstalledTheme(const Theme &theme);
    void removeTheme(const QUuid &themeId);
    void addApp(const CustomApp &app);
    void replaceApp(const QString &appName, const CustomApp &edited);
    void deleteApp(const QString &appName);
    void deleteApps(const QList<int> &offsets);
    void moveApps(const QList<int> &offsets, int destination);
    void replaceWallpaperThemes(const QList<Theme> &themes);

    // QML faces of the same operations (records as their JSON objects).
    Q_INVOKABLE void removeTheme(const QString &themeId);
    Q_INVOKABLE void addApp(const QString &appName, const QString &iconName, bool isSystemIcon, bool isExtraLarge);
    Q_INVOKABLE void replaceApp(const QString &oldName, const QString &appName, const QString &iconName,
                                bool isSystemIcon, bool isExtraLarge);
    Q_INVOKABLE void deleteAppNamed(const QString &appName) { deleteApp(appName); }
    Q_INVOKABLE void deleteAppsAt(const QVariantList &offsets);
    Q_INVOKABLE void moveAppsAt(const QVariantList &offsets, int destination);

    [[nodiscard]] QStringList keptAsideFiles() const { return m_keptAside; }
    [[nodiscard]] static int maxNameLength();
    // Every change this store could not save, as "<file>: <reason>", oldest first.
    [[nodiscard]] QStringList failedSaves() const { return m_failedSaves; }

    friend bool operator==(const jsonLists &a, const jsonLists &b) { return a.m_id == b.m_id; }

signals:
    // One notice per change of a whole list, for C++ observers; views follow the models.
    void favoritesListChanged();
    void appListChanged();
    void wallpaperThemesChanged();
    // A change could not be written (a full disk, a read-only folder): the file holds what
    // it held before; the change holds until the process ends.
    void saveFailed(const QString &file, const QString &error);

private:
    [[nodiscard]] QJsonArray readDefault(const QString &name) const;
    // Moves the list's unusable file aside and puts the default copy in its place; when it
    // cannot be moved, the list is never written over in this run.
    void keepAside(const QString &name) const;
    // Keeps a copy of a list file that is used only in part.
    void keepCopyAside(const QString &name) const;
    [[nodiscard]] QString pathOf(const QString &name) const;
    // The list as another process left it, when it differs from what we last read or wrote.
    template<typename Record>
    [[nodiscard]] std::optional<QList<Record>> changedOnDisk(const QString &name) const;
    template<typename Record, typename Model>
    bool refreshModel(const QString &name, Model *model, void (Model::*set)(const QList<Record> &));
    // Takes the named list from disk when another process changed it; true when it did.
    bool refresh(const QString &name);
    void notify(const QString &name);
    // One change of a list, made while holding the file's lock on the freshest copy of it.
    void change(const QString &name, const std::function<void()> &apply);

    QUuid m_id = QUuid::createUuid();
    QString m_documentsDir;
    QString m_defaultsDir;
    mutable QStringList m_keptAside;
    QStringList m_failedSaves;
    mutable QSet<QString> m_untouchable;
    mutable QHash<QString, QByteArray> m_lastSeen; // each file's bytes as we last read or wrote them
    ThemeListModel *m_favorites = new ThemeListModel(this);
    AppListModel *m_apps = new AppListModel(this);
    ThemeListModel *m_wallpaper = new ThemeListModel(this);
};

size_t qHash(const jsonLists &store, size_t seed = 0) noexcept;
