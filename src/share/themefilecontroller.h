#pragma once
// The window's face of theme files: "Share Theme…" writes one where the user chose, and a
// file opened (the "+" menu's Import, a drop, the file manager, a second launch) is read,
// checked and its pictures filed under new names; the screens follow its signals.
#include "theme.h"
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <functional>

class jsonLists;

class ThemeFileController : public QObject
{
    Q_OBJECT
    // True while a share is being written.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The file name a new share is offered under ("Ocean.lumoratheme").
    Q_PROPERTY(QString suffix READ suffix CONSTANT)

public:
    // Called on this object's thread with the settings of the moment; the drawing it
    // gives back (the preview picture in a shared file) runs on a worker.
    using PreviewPainter = std::function<std::function<QImage()>(const Theme &)>;
    ThemeFileController(const QString &layersDir, jsonLists *lists, PreviewPainter preview,
                        QObject *parent = nullptr);
    ~ThemeFileController() override;

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString suffix() const;

    // A file name for `theme` that a save dialog can offer: its title without characters
    // a file name cannot hold, with the suffix.
    Q_INVOKABLE [[nodiscard]] QString suggestedName(const Theme &theme) const;
    // Writes `theme` into `file` off the main thread; shared() or shareFailed() follows.
    // False (and shareFailed()) when it cannot start: a location that is no local file, a
    // share already running.
    Q_INVOKABLE bool share(const Theme &theme, const QUrl &file);
    // Opens a theme file (a path or a file: URL); opened() or refused() follows at once.
    Q_INVOKABLE bool open(const QUrl &file);
    // The same for a path.
    bool openPath(const QString &path);
    // Whether a dropped URL names a theme file (by its suffix), so a drop area can leave
    // other files (pictures) to whoever takes them.
    Q_INVOKABLE [[nodiscard]] static bool isThemeFile(const QUrl &file);

signals:
    void busyChanged();
    void shared(const QString &title, const QString &fileName);
    void shareFailed(const QString &title, const QString &reason);
    // The theme of an opened file, naming its pictures by their new names. When the same
    // theme is installed already, that one, with `alreadyInstalled`.
    void opened(const Theme &theme, bool alreadyInstalled);
    // The file could not be opened; `reason` says why, for the user. Nothing was written.
    void refused(const QString &fileName, const QString &reason);

private:
    void setBusy(bool busy);

    QString m_layersDir;
    jsonLists *m_lists;
    PreviewPainter m_preview;
    QFutureWatcher<QString> m_watcher;
    bool m_busy = false;
    QString m_sharingTitle;
    QString m_sharingFile;
};
