#pragma once
// The window's face of backups: "Back Up…" writes everything into one file off the main
// thread; "Restore from Backup…" first reads and checks a file and says what it holds
// (the counts below), then, once the user confirms, restores it with the wallpaper's lock
// held and has the running app reload what was replaced. The data it replaced is kept as
// a backup of its own (undoPath), so a restore can be undone by restoring that one.
#include "backupfile.h"
#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QUrl>
#include <functional>

class BackupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The file read by inspect(), waiting for the user's answer.
    Q_PROPERTY(bool hasPending READ hasPending NOTIFY pendingChanged)
    Q_PROPERTY(QString pendingFileName READ pendingFileName NOTIFY pendingChanged)
    Q_PROPERTY(int pendingThemes READ pendingThemes NOTIFY pendingChanged)
    Q_PROPERTY(int pendingApps READ pendingApps NOTIFY pendingChanged)
    // Custom icons and custom backgrounds together.
    Q_PROPERTY(int pendingPictures READ pendingPictures NOTIFY pendingChanged)
    Q_PROPERTY(bool pendingWallpaper READ pendingWallpaper NOTIFY pendingChanged)
    Q_PROPERTY(QDateTime pendingCreated READ pendingCreated NOTIFY pendingChanged)
    // The backup of the data the last restore replaced; empty before one.
    Q_PROPERTY(QString undoPath READ undoPath NOTIFY restored)
    Q_PROPERTY(QString suffix READ suffix CONSTANT)

public:
    // Runs after a restore, on this object's thread: the app reloads what it replaced.
    using Reload = std::function<void()>;
    BackupController(const DataLocation &location, Reload reload, QObject *parent = nullptr);
    ~BackupController() override;

    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool hasPending() const { return m_pending.has_value(); }
    [[nodiscard]] QString pendingFileName() const { return m_pendingName; }
    [[nodiscard]] int pendingThemes() const;
    [[nodiscard]] int pendingApps() const;
    [[nodiscard]] int pendingPictures() const;
    [[nodiscard]] bool pendingWallpaper() const;
    [[nodiscard]] QDateTime pendingCreated() const;
    [[nodiscard]] QString undoPath() const { return m_undoPath; }
    [[nodiscard]] QString suffix() const { return BackupFile::suffix; }

    // "Lumora Backup 2027-01-02.lumorabackup"
    Q_INVOKABLE [[nodiscard]] QString suggestedName() const;
    // Writes a backup into `file` off the main thread; backedUp() or failed() follows.
    Q_INVOKABLE bool backUp(const QUrl &file);
    // Reads and checks `file`; true with the pending counts set, false with failed().
    // Nothing is written.
    Q_INVOKABLE bool inspect(const QUrl &file);
    // Restores the pending file; restored() or failed() follows at once.
    Q_INVOKABLE bool restorePending();
    // The user said no: forgets the pending file.
    Q_INVOKABLE void cancelPending();

signals:
    void busyChanged();
    void pendingChanged();
    void backedUp(const QString &fileName, const QString &summary);
    void restored();
    // `action`: "backup", "open" or "restore"; `reason` for the user.
    void failed(const QString &action, const QString &fileName, const QString &reason);

private:
    void setBusy(bool busy);

    DataLocation m_location;
    Reload m_reload;
    QFutureWatcher<QString> m_watcher;
    bool m_busy = false;
    QString m_writingFile;
    BackupFile::Summary m_written;
    std::optional<BackupFile::Contents> m_pending;
    QString m_pendingName;
    QString m_undoPath;
};
