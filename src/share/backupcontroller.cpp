/*
 * Runs backups on a worker thread and restores on the caller's thread, reporting both by signals.
 * backUp() hands the write to a single future watcher, whose finished handler clears the busy flag
 * and reports the result. A restore takes two steps: inspect() reads and checks a file into
 * m_pending, then restorePending() applies it, so what is restored is what was inspected even if
 * the file changes in between.
 */
#include "backupcontroller.h"
#include "localfile.h"
#include "wallpaperlock.h"
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

BackupController::BackupController(const DataLocation &location, Reload reload, QObject *parent)
    : QObject(parent), m_location(location), m_reload(std::move(reload))
{
    // The worker's result is an error text, empty on success. Busy is cleared before backedUp() or
    // failed(), so a handler of either can start the next backup.
    connect(&m_watcher, &QFutureWatcher<QString>::finished, this, [this] {
        const QString error = m_watcher.result();
        setBusy(false);
        const QString name = QFileInfo(m_writingFile).fileName();
        if (error.isEmpty())
            emit backedUp(name, m_written.text());
        else
            emit failed(QStringLiteral("backup"), name, error);
    });
}

BackupController::~BackupController()
{
    // The worker writes into m_written through this object, so the members must outlive it. A
    // QtConcurrent::run() task cannot be cancelled, only waited for.
    m_watcher.waitForFinished();
}

int BackupController::pendingThemes() const
{
    return m_pending ? m_pending->summary.favorites : 0;
}

int BackupController::pendingApps() const
{
    return m_pending ? m_pending->summary.apps : 0;
}

int BackupController::pendingPictures() const
{
    return m_pending ? m_pending->summary.customIcons + m_pending->summary.customLayers : 0;
}

bool BackupController::pendingWallpaper() const
{
    return m_pending && m_pending->summary.wallpaper;
}

QDateTime BackupController::pendingCreated() const
{
    return m_pending ? m_pending->summary.created : QDateTime();
}

QString BackupController::suggestedName() const
{
    return QStringLiteral("Lumora Backup %1%2").arg(QDate::currentDate().toString(Qt::ISODate), BackupFile::suffix);
}

bool BackupController::backUp(const QUrl &file)
{
    QString path = LocalFile::pathOf(file);
    const QString name = QFileInfo(path).fileName();
    if (path.isEmpty()) {
        emit failed(QStringLiteral("backup"), file.fileName(), tr("Backups can only be saved to a folder on this computer."));
        return false;
    }
    // One watcher, one m_writingFile and one m_written serve every backup, so a second cannot
    // start while the first runs.
    if (m_busy) {
        emit failed(QStringLiteral("backup"), name, tr("A backup is being written. Try again when it is done."));
        return false;
    }
    // "my.zip" gets the suffix added after ".zip"; a name that already ends in it, in upper or
    // lower case, is kept.
    if (!path.endsWith(BackupFile::suffix, Qt::CaseInsensitive))
        path += BackupFile::suffix;
    m_writingFile = path;
    setBusy(true);
    // The location and path are copied into the task, so it reads neither from this object while
    // running.
    m_watcher.setFuture(QtConcurrent::run([this, location = m_location, path] {
        // m_written is only read once the watcher reports, on this object's thread.
        return BackupFile::write(path, location, &m_written);
    }));
    // True means only that the write has started; its outcome comes with the signals.
    return true;
}

bool BackupController::inspect(const QUrl &file)
{
    // The earlier choice goes first, so after a failed read there is nothing pending that a
    // confirmation could restore by mistake.
    cancelPending();
    const QString path = LocalFile::pathOf(file);
    const QString name = path.isEmpty() ? file.fileName() : QFileInfo(path).fileName();
    if (path.isEmpty()) {
        emit failed(QStringLiteral("open"), name, tr("Only files on this computer can be opened."));
        return false;
    }
    BackupFile::Opened opened = BackupFile::open(path);
    if (!opened.contents) {
        emit failed(QStringLiteral("open"), name, opened.error);
        return false;
    }
    m_pending = std::move(opened.contents);
    m_pendingName = name;
    emit pendingChanged();
    return true;
}

bool BackupController::restorePending()
{
    if (!m_pending) {
        emit failed(QStringLiteral("restore"), QString(), tr("No backup is chosen."));
        return false;
    }
    // A restore replaces the files a running backup is reading, which could leave that backup with
    // a mix of old and new data.
    if (m_busy) {
        emit failed(QStringLiteral("restore"), m_pendingName, tr("A backup is being written. Try again when it is done."));
        return false;
    }
    QString error;
    // Declared outside the block so that it outlives the lock, which is released at the closing
    // brace, before the reload and the signals run.
    QString undo;
    {
        // A wallpaper import switching in its picture meanwhile would mix the two.
        const auto lock = WallpaperLock::take(m_location.documentsDir());
        if (!lock)
            error = tr("The wallpaper is being changed by another window. Try again when it is done.");
        else
            error = BackupFile::restore(*m_pending, m_location, &undo);
    }
    // On failure the pending file stays, so the user can try again without choosing it anew.
    if (!error.isEmpty()) {
        emit failed(QStringLiteral("restore"), m_pendingName, error);
        return false;
    }
    // Set before restored(), which is the notify signal of undoPath.
    m_undoPath = undo;
    m_pending.reset();
    m_pendingName.clear();
    emit pendingChanged();
    if (m_reload)
        m_reload();
    emit restored();
    return true;
}

void BackupController::cancelPending()
{
    // Silent when nothing is pending, so inspect() can call this every time without a needless
    // pendingChanged().
    if (!m_pending)
        return;
    m_pending.reset();
    m_pendingName.clear();
    emit pendingChanged();
}

void BackupController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
