#pragma once
// Applying a theme to this desktop's app icons, and Restore Original Icons: the work runs
// on a thread of its own (DesktopThemer); an apply is then recorded like an install (the
// installed themes, "ThemeInstalled") and leaves a summary of what was done: how many apps
// were themed, which were not and why.
#include "desktopthemer.h"
#include "rendercontext.h"
#include "theme.h"
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <QVariantMap>
#include <functional>

class jsonLists;
class UsageSignals;

class DesktopApplyController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool applied READ applied NOTIFY appliedChanged)
    Q_PROPERTY(QString appliedName READ appliedName NOTIFY appliedChanged)
    // The last outcome, for the screen's message; empty until something was done.
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)
    Q_PROPERTY(bool lastFailed READ lastFailed NOTIFY summaryChanged)

public:
    struct Services {
        jsonLists *lists = nullptr;
        UsageSignals *usageSignals = nullptr;
        std::function<RenderContext()> renderContext;
        XdgEnvironment env;
        QString stateFile;
    };
    explicit DesktopApplyController(Services services, QObject *parent = nullptr);
    ~DesktopApplyController() override;

    // The summary lines of an outcome, as the window and the command show them.
    [[nodiscard]] static QString describe(const DesktopThemer::Outcome &outcome, bool restore);
    // Records an applied theme like an install: among the installed themes, and the signal.
    static void recordApplied(jsonLists &lists, UsageSignals *usageSignals, const Theme &theme);
    // Where the record of what is applied is kept, in the data folder.
    [[nodiscard]] static QString stateFileIn(const QString &dataDir);

    // The desktop's folders and names this controller works on.
    [[nodiscard]] const XdgEnvironment &environment() const { return m_s.env; }
    [[nodiscard]] jsonLists *lists() const { return m_s.lists; }

    // Until the outcome is taken in: the work may have ended on its thread while its result
    // still waits in the queue, and then `applied` and the summary are still the old ones.
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool applied() const { return m_applied; }
    [[nodiscard]] QString appliedName() const { return m_appliedName; }
    [[nodiscard]] QString summary() const { return m_summary; }
    [[nodiscard]] bool lastFailed() const { return m_lastFailed; }

    Q_INVOKABLE void apply(const Theme &theme);
    Q_INVOKABLE void restore();
    Q_INVOKABLE void clearSummary();
    // Finishes or undoes what a crash left (at start); also re-reads whether ours is applied.
    Q_INVOKABLE void recover();

signals:
    void busyChanged();
    void appliedChanged();
    void summaryChanged();
    void finished();

private:
    void run(std::function<DesktopThemer::Outcome()> work, std::function<void(const DesktopThemer::Outcome &)> then);
    void refreshApplied();
    void setSummary(const DesktopThemer::Outcome &o, bool restore);

    Services m_s;
    // The apply's own thread: it waits for the drawing it hands to the shared pool, so it
    // must not take one of that pool's threads (on one core the pool has only one).
    QThreadPool m_thread;
    QFutureWatcher<DesktopThemer::Outcome> m_watcher;
    std::function<void(const DesktopThemer::Outcome &)> m_then;
    bool m_busy = false;
    bool m_applied = false;
    QString m_appliedName;
    QString m_summary;
    bool m_lastFailed = false;
};
