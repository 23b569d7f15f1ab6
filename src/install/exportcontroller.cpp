#include "exportcontroller.h"
#include "drawingpool.h"
#include "exportbatch.h"
#include "iconpainter.h"
#include "jsonlists.h"
#include "preferences.h"
#include "urlopener.h"
#include "usagesignals.h"
#include <QDir>
#include <QLoggingCategory>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent>
#include <condition_variable>
#include <mutex>

Q_LOGGING_CATEGORY(lcExport, "lumora.export")

namespace {
// What the saving thread left in `slot`, now taken from it.
template <typename T>
std::optional<T> takeFrom(std::mutex &mutex, std::optional<T> &slot)
{
    const std::lock_guard lock(mutex);
    return std::exchange(slot, std::nullopt);
}
} // namespace

// Counts the pictures on the shared pool: each holds a token until its last step is over.
class ExportController::PoolWork : public std::enable_shared_from_this<PoolWork>
{
public:
    [[nodiscard]] std::shared_ptr<void> token()
    {
        const std::lock_guard lock(m_mutex);
        ++m_running;
        return {this, [self = shared_from_this()](void *) { self->finished(); }};
    }
    // Never on a thread of the pool: the main thread, as the controller goes.
    void waitForNone()
    {
        std::unique_lock lock(m_mutex);
        m_none.wait(lock, [this] { return m_running == 0; });
    }

private:
    void finished()
    {
        const std::lock_guard lock(m_mutex);
        if (--m_running == 0)
            m_none.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_none;
    int m_running = 0;
};

ExportController::ExportController(Services services, QObject *parent)
    : QObject(parent), m_s(std::move(services)), m_work(std::make_shared<PoolWork>())
{
    connect(m_s.photos, &PhotoLibrary::promptRequested, this, [this] {
        if (m_state == AwaitingPermission)
            emit permissionNeeded();
    });
    connect(m_s.photos, &PhotoLibrary::authorizationAnswered, this, &ExportController::onAuthorizationAnswered);
    m_saveThread.setMaxThreadCount(1);
}

ExportController::~ExportController()
{
    // Workers hold no pointer to us, but their results must not arrive at a dead object.
    m_stop->store(true);
    {
        const std::lock_guard lock(m_savedMutex);
        m_saverStopped = true;
        m_waiting.clear();
    }
    // The shared layers' drawing hands finished glyphs on to the pool: it must be over first.
    if (const auto batch = m_batch.lock())
        batch->prepare();
    m_work->waitForNone();
    m_saveThread.waitForDone();
}

void ExportController::setState(State s)
{
    m_state = s;
    emit stateChanged();
}


void ExportController::start(const Theme &theme)
{
    if (busy())
        return;
    m_theme = theme;
    m_error.clear();
    m_failedIcons.clear();
    m_unreadableIcons.clear();
    setSaved(false);
    const auto status = m_s.photos->authorizationStatus();
    if (PhotoLibrary::allowsAdding(status)) {
        exportPictures();
    } else if (status == PhotoLibrary::NotDetermined) {
        setState(AwaitingPermission);
        m_s.photos->requestAuthorization();
    } else {
        setState(Denied);
        emit permissionDenied();
    }
}

void ExportController::answerPermission(bool allow)
{
    m_s.photos->answerPrompt(allow);
}

void ExportController::onAuthorizationAnswered(PhotoLibrary::AuthorizationStatus status)
{
    if (m_state != AwaitingPermission)
        return;
    if (PhotoLibrary::allowsAdding(status)) {
        exportPictures();
        return;
    }
    setState(Denied);
    emit permissionDenied();
}

void ExportController::openSettings()
{
    if (m_s.opener)
        m_s.opener->openAppSettings();
    acknowledge();
}

void ExportController::acknowledge()
{
    if (!busy() && m_state != Idle)
        setState(Idle);
}

void ExportController::setSaved(bool showing, int count, const QString &folder)
{
    if (showing == m_showingSaved && count == m_savedCount && folder == m_savedFolder)
        return;
    m_showingSaved = showing;
    m_savedCount = count;
    m_savedFolder = folder;
    emit savedChanged();
}

QString ExportController::savedFolder() const
{
    return m_savedFolder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir::cleanPath(m_savedFolder));
}

bool ExportController::showSavedFolder()
{
    return m_s.opener && !m_savedFolder.isEmpty() && m_s.opener->showItems(m_savedFolder, m_savedFiles);
}

void ExportController::closeSaved()
{
    setSaved(false);
}

void ExportController::exportPictures()
{
    m_apps = m_s.lists->appList();
    m_total = int(m_apps.size());
    m_done = 0;
    m_savedFiles.clear();
    m_nextToQueue = 0;
    m_syncing = false;
    {
        // A cancelled save leaves nothing here but its sync, which runs on unseen.
        const std::lock_guard lock(m_savedMutex);
        m_waiting.clear();
        m_saved.clear();
        m_saverRunning = false;
        m_saverStopped = false;
        m_syncError.reset();
    }
    dropJobs();
    m_stop = std::make_shared<std::atomic_bool>(false);
    setState(Exporting);
    emit progressChanged();
    if (m_state != Exporting) // cancelled by a listener
        return;
    if (m_apps.isEmpty()) {
        complete();
        return;
    }
    // Render and encode on the pool; saved in list order on the saving thread.
    // The layers every picture shares are drawn and encoded once, by the batch on its own
    // pool, starting now.
    m_context = m_s.renderContext ? m_s.renderContext() : RenderContext();
    m_runningBatch = std::make_shared<const ExportBatch>(m_theme, m_context);
    m_runningBatch->start();
    m_batch = m_runningBatch;
    m_jobs.assign(size_t(m_total), nullptr);
    m_nextToStart = 0;
    m_mostInFlight = picturesInFlight(m_context, DrawingPool::shared()->maxThreadCount());
    m_inFlight = MemoryBudget::shared().reserve(m_mostInFlight * pictureInFlightBytes(m_context));
    startPictures();
}

int ExportController::picturesInFlight(const RenderContext &context, int threads)
{
    // Pictures drawn faster than they are saved would otherwise pile up, the more the more
    // cores and apps (a gigabyte for 500 apps on 15 cores); a few more than the cores keep
    // every core busy. The caches keep the rest of the budget.
    const qint64 share = MemoryBudget::shared().limit() / 4 * 3;
    return int(std::max<qint64>(share / pictureInFlightBytes(context), qint64(threads) + 2));
}

qint64 ExportController::pictureInFlightBytes(const RenderContext &context)
{
    // A picture between being started and being saved holds its glyph's planes, then its
    // PNG: about two bytes for each of its pixels.
    const double side = IconPainter::exportBackSize * (context.scale > 0 ? context.scale : 1.0);
    return std::max<qint64>(1, qint64(side * side * 2.0));
}

void ExportController::startPictures()
{
    // Counted until saved: a picture with the saving thread is still in memory.
    while (m_nextToStart < m_total && m_nextToStart - m_done < m_mostInFlight)
        startPicture(m_nextToStart++);
}

void ExportController::startPicture(int i)
{
    auto *job = new QFutureWatcher<Rendered>(this);
    connect(job, &QFutureWatcherBase::finished, this, &ExportController::queueReady);
    auto promise = std::make_shared<QPromise<Rendered>>();
    promise->start();
    job->setFuture(promise->future());
    m_jobs[size_t(i)] = job;
    const auto finish = [promise, handOver = m_handOver, position = i + 1](Rendered r) {
        auto handOn = [promise, r = std::move(r)]() mutable {
            promise->addResult(std::move(r));
            promise->finish();
        };
        if (handOver)
            handOver(position, std::move(handOn));
        else
            handOn();
    };
    // Two steps. The glyph needs nothing shared, so the cores draw glyphs ahead while the
    // shared layers are drawn; once they are, each picture is finished ahead of the glyphs
    // still to draw, so saving starts early and few glyphs wait in memory.
    QThreadPool *pool = DrawingPool::shared();
    pool->start([batch = m_runningBatch, app = m_apps.at(i), context = m_context, stop = m_stop, finish, pool,
                 token = m_work->token()] {
        if (stop->load())
            return finish(Rendered{{}, {}, QStringLiteral("cancelled")});
        if (!IconPainter::glyphDrawable(app.iconName, app.isSystemIcon, context))
            return finish(Rendered{{}, {}, QStringLiteral("its icon's picture is missing or cannot be read")});
        auto glyph = std::make_shared<const GlyphLayer>(batch->glyph(app.iconName, app.isSystemIcon));
        batch->whenReady([batch, glyph, stop, finish, pool, token] {
            pool->start(
                [batch, glyph, stop, finish, token] {
                    if (stop->load())
                        return finish(Rendered{{}, {}, QStringLiteral("cancelled")});
                    ExportBatch::Encoded picture = batch->png(*glyph);
                    finish(Rendered{std::move(picture.png), picture.size, {}});
                },
                1);
        });
    });
}

void ExportController::queueReady()
{
    if (m_state != Exporting || m_stop->load())
        return;
    bool start = false;
    {
        const std::lock_guard lock(m_savedMutex);
        while (m_nextToQueue < m_total && m_nextToQueue - m_done < waitingToSave && nextIsReady()) {
            const int i = m_nextToQueue++;
            m_waiting.push_back(ToSave{i, m_jobs[size_t(i)]->result()});
            // Its picture's bytes go with it once saved, rather than all of them at the end.
            std::exchange(m_jobs[size_t(i)], nullptr)->deleteLater();
        }
        start = !m_waiting.empty() && !m_saverRunning;
        m_saverRunning = m_saverRunning || start;
    }
    // The controller waits for this thread before it goes, so the loop may use it.
    if (start)
        m_saveThread.start([this] { saveWaiting(); });
}

void ExportController::saveWaiting()
{
    for (;;) {
        ToSave next;
        {
            const std::lock_guard lock(m_savedMutex);
            if (m_saverStopped || m_waiting.empty()) {
                m_saverRunning = false;
                return;
            }
            next = std::move(m_waiting.front());
            m_waiting.pop_front();
        }
        const Rendered &r = next.rendered;
        Saved saved{next.index, {}, {}, false};
        if (!r.error.isEmpty() || r.png.isEmpty()) {
            saved.unreadable = !r.error.isEmpty();
            saved.error = saved.unreadable ? r.error : QStringLiteral("the picture could not be drawn");
        } else {
            saved.error = m_s.photos->add(LibraryPicture{r.png, QStringLiteral("png"), r.size,
                                                         m_apps.at(next.index).appName, next.index + 1, m_total});
            if (saved.error.isEmpty())
                saved.path = m_s.photos->lastSavedPath();
        }
        next = {};
        {
            const std::lock_guard lock(m_savedMutex);
            m_saved.push_back(std::move(saved));
        }
        QMetaObject::invokeMethod(this, &ExportController::takeSaved, Qt::QueuedConnection);
    }
}

void ExportController::takeSaved()
{
    // One outcome at a time, each announced before the next is taken: a listener that
    // cancels from the progress takes the rest itself.
    while (m_state == Exporting) {
        const std::optional<Saved> saved = nextSaved();
        if (!saved)
            break;
        recordSaved(*saved);
    }
    goOn();
}

std::optional<ExportController::Saved> ExportController::nextSaved()
{
    const std::lock_guard lock(m_savedMutex);
    if (m_saved.empty())
        return std::nullopt;
    Saved saved = std::move(m_saved.front());
    m_saved.pop_front();
    return saved;
}

void ExportController::recordSaved(const Saved &saved)
{
    const CustomApp &app = m_apps.at(saved.index);
    if (saved.error.isEmpty() && !saved.path.isEmpty())
        m_savedFiles.append(saved.path);
    if (!saved.error.isEmpty()) {
        qCWarning(lcExport).noquote() << "Error saving image:" << app.appName << saved.error;
        m_failedIcons.append(app.appName);
        if (saved.unreadable)
            m_unreadableIcons.append(app.appName);
    }
    ++m_done;
    emit progressChanged();
}

void ExportController::goOn()
{
    if (m_state != Exporting || m_stop->load() || m_syncing)
        return;
    startPictures();
    queueReady();
    if (m_done == m_total)
        syncSaved();
}

void ExportController::syncSaved()
{
    m_syncing = true;
    m_saveThread.start([this] {
        QString error = m_s.photos->sync();
        {
            const std::lock_guard lock(m_savedMutex);
            m_syncError = std::move(error);
        }
        QMetaObject::invokeMethod(this, &ExportController::onSynced, Qt::QueuedConnection);
    });
}

void ExportController::onSynced()
{
    const std::optional<QString> error = takeFrom(m_savedMutex, m_syncError);
    if (!error || m_state != Exporting)
        return;
    m_syncing = false;
    if (!error->isEmpty() && m_failedIcons.isEmpty()) {
        // Every picture is in its place but may not outlast a power cut: not saved.
        dropJobs();
        m_error = tr("The icons could not be saved to your photos (%1). The theme was not saved; please try again.")
                      .arg(*error);
        setState(Failed);
        emit failed(m_error);
        return;
    }
    complete();
}

bool ExportController::nextIsReady() const
{
    const auto *job = m_jobs[size_t(m_nextToQueue)];
    return job && job->isFinished();
}

void ExportController::cancel()
{
    if (m_state != Exporting)
        return;
    // Jobs already drawing finish their picture, which is thrown away; the rest never start.
    m_stop->store(true);
    {
        // Those waiting are dropped; the one being saved is counted once it is in the library.
        const std::lock_guard lock(m_savedMutex);
        m_saverStopped = true;
        m_waiting.clear();
    }
    m_saveThread.waitForDone();
    // Counted before the state changes, so the count is the library's.
    while (const std::optional<Saved> saved = nextSaved())
        recordSaved(*saved);
    if (m_state != Exporting) // cancelled again by a listener of that progress
        return;
    m_syncing = false;
    // Those saved stay, and are put on the disk for good as well.
    m_saveThread.start([photos = m_s.photos] { (void)photos->sync(); });
    dropJobs();
    qCInfo(lcExport).noquote() << "Export cancelled:" << m_done << "of" << m_total << "pictures saved";
    // The icons already saved stay; the user is told how many and where.
    const QString folder = m_s.photos->location();
    m_error = m_done == 0 ? tr("Saving was cancelled. No icons were saved and the theme was not installed.")
              : folder.isEmpty()
              ? tr("Saving was cancelled. %1 of %2 icons were saved to your photos; the theme was not installed.")
                    .arg(m_done)
                    .arg(m_total)
              : tr("Saving was cancelled. %1 of %2 icons were saved to your photos, in %3; the theme was not installed.")
                    .arg(m_done)
                    .arg(m_total)
                    .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
    setState(Cancelled);
    emit cancelled();
}

void ExportController::dropJobs()
{
    // Called from a job's own finished signal too: deleted later, never under its feet.
    for (auto *job : m_jobs) {
        if (job)
            job->deleteLater();
    }
    m_jobs.clear();
    m_runningBatch.reset();
    m_inFlight.release();
}

void ExportController::complete()
{
    dropJobs();
    if (!m_failedIcons.isEmpty()) {
        // A theme whose pictures are not all in the library is not installed.
        if (m_unreadableIcons.size() == m_failedIcons.size()) {
            // Trying again would not help: the app's own picture is at fault.
            m_error = tr("The picture chosen as the icon of %1 is missing or cannot be read. Choose another icon "
                         "for it in your app list; the theme was not saved.")
                          .arg(m_unreadableIcons.join(QStringLiteral(", ")));
        } else {
        m_error = m_failedIcons.size() == 1
            ? tr("The icon for %1 could not be saved to your photos. The theme was not saved; please try again.")
                  .arg(m_failedIcons.first())
            : tr("%1 of %2 icons could not be saved to your photos: %3. The theme was not saved; please try again.")
                  .arg(m_failedIcons.size())
                  .arg(m_total)
                  .arg(m_failedIcons.join(QStringLiteral(", ")));
        }
        setState(Failed);
        emit failed(m_error);
        return;
    }
    if (m_recordTheme) {
        m_s.lists->recordInstalledTheme(m_theme);
        if (m_s.usageSignals)
            m_s.usageSignals->themeInstalled({m_theme.title, m_theme.isCustom(), m_theme.iconColor.value_or(QString()),
                                              m_theme.backgroundColor.value_or(QString())});
    }
    if (m_s.prefs->timesViewedThemes() >= 2 && m_s.prefs->returnAfterInstall() && m_s.emptyNavigationPath)
        m_s.emptyNavigationPath();
    // Without either the user would be left not knowing where the icons went.
    if (m_s.opener && m_s.opener->openShortcutsOrStorePage().isEmpty())
        setSaved(true, m_total, m_s.photos->location());
    setState(Finished);
    emit finished();
}
