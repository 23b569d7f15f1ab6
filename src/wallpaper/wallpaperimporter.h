#pragma once
// The QML face of the wallpaper import: a screen holds one and hands it the shared
// objects. The import it runs outlives the screen, so leaving never cuts a write or the
// themes short.
#include "wallpaperimport.h"
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class WallpaperImporter : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(jsonLists *lists MEMBER m_lists NOTIFY servicesChanged)
    Q_PROPERTY(preferences *prefs MEMBER m_prefs NOTIFY servicesChanged)
    Q_PROPERTY(UsageSignals *usageSignals MEMBER m_usageSignals NOTIFY servicesChanged)
    Q_PROPERTY(QString documentsDir MEMBER m_documentsDir NOTIFY servicesChanged)
    // Reading, writing or generating.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The stored wallpaper after this importer's last successful write, made unique so
    // that an image element reads the new file; empty before.
    Q_PROPERTY(QUrl wallpaper READ wallpaper NOTIFY wallpaperChanged)

public:
    explicit WallpaperImporter(QObject *parent = nullptr);
    ~WallpaperImporter() override;

    // Imports the picked picture (a local file); an empty address does nothing. Asked
    // while the screen is still being built (a picture handed in at creation), it waits
    // until the shared objects are bound.
    Q_INVOKABLE void importPicture(const QUrl &picture);

    void classBegin() override {}
    void componentComplete() override;

    [[nodiscard]] bool busy() const { return m_import && m_import->busy(); }
    [[nodiscard]] QUrl wallpaper() const { return m_wallpaper; }

signals:
    void servicesChanged();
    void busyChanged();
    void wallpaperChanged();
    void refused(const QString &message);
    // customWallpaper.jpg could not be written; the earlier picture and its themes stay.
    void writeFailed(const QString &error);
    void imported();
    void themesGenerated(int themeCount);

private:
    jsonLists *m_lists = nullptr;
    preferences *m_prefs = nullptr;
    UsageSignals *m_usageSignals = nullptr;
    QString m_documentsDir;
    WallpaperImport *m_import = nullptr; // not a child: it may outlive this object
    QUrl m_wallpaper;
    QUrl m_waiting;
    bool m_complete = false;
    int m_writes = 0;
};
