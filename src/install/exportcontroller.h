#pragma once
// Saving a theme to the photo library: photo access check and request, one exported
// picture per app of the app list rendered on the drawing pool and saved in list order on
// a thread of its own, the pictures synced to the disk together, then the theme recorded among the installed themes, "ThemeInstalled", the optional
// return to the root screen and the shortcut-building app (or its store page). Where
// neither opens, a summary of what was saved and where stays up until it is closed.
// When any picture fails to save nothing is recorded or opened and the failed icons
// are reported. A save can be cancelled: it stops after the pictures being drawn, and
// records nothing; the pictures already saved stay in the library.
#include "customapp.h"
#include "memorybudget.h"
#include "photolibrary.h"
#include "rendercontext.h"
#include "theme.h"
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QVariantMap>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class ExportBatch;

class jsonLists;
class preferences;
class UsageSignals;
class UrlOpener;

class ExportController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(int done READ done NOTIFY progressChanged)
    Q_PROPERTY(int total READ total NOTIFY progressChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(QStringList failedIcons READ failedIcons NOTIFY stateChanged)
    // The saved summary: up after a save that could open neither the Shortcuts app nor
    // its store page. It outlives the screen that saved (the path may have been emptied).
    Q_PROPERTY(bool showingSaved READ showingSaved NOTIFY savedChanged)
    Q_PROPERTY(int savedCount READ savedCount NOTIFY savedChanged)
    // Where the pictures went, as a readable path; empty when the library is no folder.
    Q_PROPERTY(QString savedFolder READ savedFolder NOTIFY savedChanged)

public:
    enum State {
        Idle,               // nothing started, or the last outcome was acknowledged
        AwaitingPermission, // our prompt is up: photo access not determined
        Exporting,          // rendering and saving; see done/total
        Finished,           // pictures saved, theme recorded
        Failed,             // some pictures could not be saved; nothing recorded
        Denied,             // no photo access: the "Photos Access Required" alert
        Cancelled,          // stopped by the user; nothing recorded
    };
    Q_ENUM(State)

    struct Services {
        jsonLists *lists = nullptr;
        preferences *prefs = nullptr;
        UsageSignals *usageSignals = nullptr;
        PhotoLibrary *photos = nullptr;
        UrlOpener *opener = nullptr;       // null: open nothing afterwards
        // The render settings of the moment: preferences, display scale, appearance, folders.
        std::function<RenderContext()> renderContext;
        // Empties the navigation path (the app returns to its root screen).
        std::function<void()> emptyNavigationPath;
    };

    explicit ExportController(Services services, QObject *parent = nullptr);
    ~ExportController() override;

    // Off: save the pictures only; no favourites entry and no signal (the CLI's --no-record).
    void setRecordTheme(bool on) { m_recordTheme = on; }
    // Each picture's outcome passes through here on a worker thread, with its place in the
    // save (from 1) and the call that hands it on to be saved, which may be made later, on
    // any thread. Tests keep one back to know where a running save stands whatever the
    // machine's speed; unset, each goes on at once. Taken up when a save starts.
    using HandOver = std::function<void(int position, std::function<void()> handOn)>;
    void setHandOver(HandOver h) { m_handOver = std::move(h); }

    // How many pictures may be on their way (drawn, encoded or waiting to be saved) at once
    // with `threads` workers: within their share of the memory budget, and never fewer than
    // keep the workers busy.
    [[nodiscard]] static int picturesInFlight(const RenderContext &context, int threads);
    // The bytes one picture on its way holds at most.
    [[nodiscard]] static qint64 pictureInFlightBytes(const RenderContext &context);
    // How many drawn pictures may be with the saving thread, waiting or being saved, ahead of
    // the count shown: enough that it need not wait for this thread's turn between saves, few
    // enough that a Cancel drops little. They count among those in flight.
    static constexpr int waitingToSave = 4;

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] bool busy() const { return m_state == AwaitingPermission || m_state == Exporting; }
    [[nodiscard]] int done() const { return m_done; }
    [[nodiscard]] int total() const { return m_total; }
    [[nodiscard]] QString errorMessage() const { return m_error; }
    [[nodiscard]] QStringList failedIcons() const { return m_failedIcons; }
    [[nodiscard]] bool showingSaved() const { return m_showingSaved; }
    [[nodiscard]] int savedCount() const { return m_savedCount; }
    [[nodiscard]] QString savedFolder() const;

    // The save button's tap. Ignored while busy.
    Q_INVOKABLE void start(const Theme &theme);
    // Our permission prompt's answer.
    Q_INVOKABLE void answerPermission(bool allow);
    // "Open Settings" of the alert: this app's page of the system settings.
    Q_INVOKABLE void openSettings();
    // Stops a running save: no further picture is saved and nothing is recorded.
    Q_INVOKABLE void cancel();
    // The alert or message was closed.
    Q_INVOKABLE void acknowledge();
    // "Show in Folder" of the saved summary; false when no file manager could show it.
    Q_INVOKABLE bool showSavedFolder();
    // "Done" of the saved summary.
    Q_INVOKABLE void closeSaved();

signals:
    void stateChanged();
    void progressChanged();
    // Photo access is not determined: show our permission prompt.
    void permissionNeeded();
    // Access restricted, denied or refused: show "Photos Access Required".
    void permissionDenied();
    void finished();
    void failed(const QString &message);
    void cancelled();
    void savedChanged();

private:
    struct Rendered {
        QByteArray png;
        QSize size;
        QString error; // why nothing was drawn
    };
    // One picture's outcome in the library.
    struct Saved {
        int index = 0;
        QString error;          // empty: saved
        QString path;           // the file written, when the library is a folder
        bool unreadable = false; // nothing was drawn: the app's own picture is at fault
    };
    // A picture handed to the saving thread; with an error, nothing to save, only to report
    // in its turn.
    struct ToSave {
        int index = 0;
        Rendered rendered;
    };

    void setState(State s);
    // The library's answer to our request for access: the save goes on or is denied.
    void onAuthorizationAnswered(PhotoLibrary::AuthorizationStatus status);
    void exportPictures();
    // Starts pictures in list order while fewer than m_mostInFlight are unsaved.
    void startPictures();
    void startPicture(int index);
    [[nodiscard]] bool nextIsReady() const;
    // Hands the drawn pictures on to the saving thread in list order, while fewer than
    // waitingToSave are with it unsaved or not yet counted.
    void queueReady();
    // The saving thread's loop: saves what waits, in order, until nothing does or the save
    // is stopped.
    void saveWaiting();
    // The saving thread's outcomes, on this thread, each counted and announced in turn.
    void takeSaved();
    [[nodiscard]] std::optional<Saved> nextSaved();
    void recordSaved(const Saved &saved);
    // Starts more pictures and hands on those drawn; after the last one is saved, the sync.
    void goOn();
    // After the last picture: syncs them all on the saving thread, then completes.
    void syncSaved();
    void onSynced();
    void complete();
    void dropJobs();
    void setSaved(bool showing, int count = 0, const QString &folder = {});

    Services m_s;
    State m_state = Idle;
    bool m_recordTheme = true;
    HandOver m_handOver;
    Theme m_theme;
    QList<CustomApp> m_apps;
    std::vector<QFutureWatcher<Rendered> *> m_jobs; // one per app; null until started
    std::shared_ptr<const ExportBatch> m_runningBatch; // the running save's
    std::weak_ptr<const ExportBatch> m_batch; // the same, while its jobs hold it
    RenderContext m_context;
    int m_nextToStart = 0;
    int m_mostInFlight = 1;
    // Read by the jobs of the running save: set, they draw nothing more.
    std::shared_ptr<std::atomic_bool> m_stop = std::make_shared<std::atomic_bool>(false);
    int m_done = 0;
    int m_total = 0;
    QString m_error;
    QStringList m_failedIcons;
    QStringList m_unreadableIcons; // failed because their own picture could not be read
    bool m_showingSaved = false;
    int m_savedCount = 0;
    QString m_savedFolder;
    // The pictures this save wrote, shown selected in the file manager.
    QStringList m_savedFiles;
    int m_nextToQueue = 0;
    // Shared with the saving thread, under m_savedMutex.
    std::mutex m_savedMutex;
    std::deque<ToSave> m_waiting;   // handed on, not yet taken by the saving thread
    std::deque<Saved> m_saved;      // its outcomes, until taken
    bool m_saverRunning = false;    // its loop is started and has not seen the queue empty
    bool m_saverStopped = false;    // a Cancel: the loop saves nothing more
    bool m_syncing = false;
    std::optional<QString> m_syncError; // the sync's outcome, until taken
    // The pictures on their way, held against the memory budget while a save runs.
    MemoryBudget::Reservation m_inFlight;
    // This controller's pictures still on the drawing pool, waited for when it goes.
    class PoolWork;
    std::shared_ptr<PoolWork> m_work;
    // Saves and the sync, one at a time in list order. It waits for the disk, never for
    // drawing, so it is no thread of the drawing pool.
    QThreadPool m_saveThread;
};
