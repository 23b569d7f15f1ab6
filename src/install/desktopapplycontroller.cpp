/*
 * Runs the work of theming, restoring and recovering the desktop's icons off the calling thread,
 * and publishes the result as properties. Each request passes through run(), which holds one job
 * and one follow-up at a time. When the job ends, the watcher calls the follow-up on the
 * controller's thread, re-reads the applied state, and only then clears the busy flag. The jobs
 * work on copies of the environment and state file path, so they touch no member of the
 * controller.
 */
#include "desktopapplycontroller.h"
#include "desktopiconrender.h"
#include "jsonlists.h"
#include "usagesignals.h"
#include <QHash>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

DesktopApplyController::DesktopApplyController(Services services, QObject *parent) : QObject(parent), m_s(std::move(services))
{
    m_thread.setMaxThreadCount(1);
    connect(&m_watcher, &QFutureWatcher<DesktopThemer::Outcome>::finished, this, [this] {
        const DesktopThemer::Outcome o = m_watcher.result();
        // The follow-up runs while busy is still true, so a listener of summaryChanged or
        // appliedChanged that asks for another job here is ignored; finished() comes after the
        // flag is cleared.
        if (m_then)
            m_then(o);
        refreshApplied();
        m_busy = false;
        emit busyChanged();
        emit finished();
    });
    refreshApplied();
}

DesktopApplyController::~DesktopApplyController()
{
    // The thread writes the theme and the journal: let it end rather than be cut.
    m_watcher.waitForFinished();
}

QString DesktopApplyController::stateFileIn(const QString &dataDir)
{
    return dataDir + QStringLiteral("/desktopIconTheme.json");
}

QString DesktopApplyController::describe(const DesktopThemer::Outcome &o, bool restore)
{
    if (!o.ok)
        return o.error;
    QStringList lines;
    if (restore) {
        // On a restore the advice replaces the standard line, whereas after an apply it is added
        // below the count.
        lines << (o.advice.isEmpty() ? tr("The original icons of %1 are back.").arg(o.desktop) : o.advice);
        return lines.join(u'\n');
    }
    // %n picks the plural form; English has its forms from lumora_en.ts.
    lines << (o.desktop.isEmpty() ? tr("%n app(s) themed with \"%1\".", nullptr, o.themed).arg(o.displayName)
                                  : tr("%n app(s) themed with \"%1\" on %2.", nullptr, o.themed)
                                        .arg(o.displayName, o.desktop));
    if (!o.advice.isEmpty())
        lines << o.advice;
    // One line a reason, naming its apps, so that many apps left for one reason read
    // as one sentence rather than a list of the same line.
    QStringList reasons;
    // The hash has no order of its own, so `reasons` keeps the order of first appearance. Skipping
    // A for x, B for y and C for x gives two lines: x with A and C, then y with B.
    QHash<QString, QStringList> appsFor;
    for (const DesktopThemer::Skipped &s : o.skipped) {
        if (!appsFor.contains(s.reason))
            reasons << s.reason;
        // This creates the entry for a new reason, so the contains() test has to come first.
        appsFor[s.reason] << s.appName;
    }
    for (const QString &reason : std::as_const(reasons))
        lines << tr("Not themed, %1: %2").arg(reason, QLocale().createSeparatedList(appsFor.value(reason)));
    return lines.join(u'\n');
}

void DesktopApplyController::recordApplied(jsonLists &lists, UsageSignals *usageSignals, const Theme &theme)
{
    lists.recordInstalledTheme(theme);
    if (usageSignals)
        usageSignals->themeInstalled({theme.title, theme.isCustom(), theme.iconColor.value_or(QString()),
                                      theme.backgroundColor.value_or(QString())});
}

void DesktopApplyController::setSummary(const DesktopThemer::Outcome &o, bool restore)
{
    m_summary = describe(o, restore);
    m_lastFailed = !o.ok;
    emit summaryChanged();
}

void DesktopApplyController::refreshApplied()
{
    DesktopThemer themer(m_s.env, m_s.stateFile);
    const bool applied = themer.applied();
    const QString name = themer.appliedDisplayName();
    // Both members are set before the one signal they share, so a listener never sees a new flag
    // with an old name.
    if (applied != m_applied || name != m_appliedName) {
        m_applied = applied;
        m_appliedName = name;
        emit appliedChanged();
    }
}

void DesktopApplyController::run(std::function<DesktopThemer::Outcome()> work,
                                 std::function<void(const DesktopThemer::Outcome &)> then)
{
    // Must precede the assignment of m_then, or a refused request would replace the follow-up of
    // the running job.
    if (busy())
        return;
    m_then = std::move(then);
    m_busy = true;
    m_watcher.setFuture(QtConcurrent::run(&m_thread, std::move(work)));
    emit busyChanged();
}

void DesktopApplyController::apply(const Theme &theme)
{
    const QList<CustomApp> apps = m_s.lists->appList();
    // Shared because std::function needs a copyable callable and the renderer cannot be copied.
    // The app list and render context are likewise fetched here, before the job starts.
    auto render = std::make_shared<DesktopIconRender>(theme, m_s.renderContext());
    const XdgEnvironment env = m_s.env;
    const QString stateFile = m_s.stateFile;
    run(
        [=] {
            DesktopThemer themer(env, stateFile);
            return themer.apply(theme.title, apps, [render](const CustomApp &a, int px) { return render->png(a, px); });
        },
        [this, theme](const DesktopThemer::Outcome &o) {
            if (o.ok)
                recordApplied(*m_s.lists, m_s.usageSignals, theme);
            setSummary(o, false);
        });
}

void DesktopApplyController::restore()
{
    const XdgEnvironment env = m_s.env;
    const QString stateFile = m_s.stateFile;
    run([=] { return DesktopThemer(env, stateFile).restore(); },
        [this](const DesktopThemer::Outcome &o) { setSummary(o, true); });
}

void DesktopApplyController::recover()
{
    const XdgEnvironment env = m_s.env;
    const QString stateFile = m_s.stateFile;
    run(
        [=] {
            DesktopThemer::Outcome o;
            o.error = DesktopThemer(env, stateFile).recover();
            o.ok = o.error.isEmpty();
            return o;
        },
        [this](const DesktopThemer::Outcome &o) {
            // A successful recovery leaves the summary untouched; only an error is shown.
            if (!o.ok)
                setSummary(o, false);
        });
}

void DesktopApplyController::clearSummary()
{
    if (m_summary.isEmpty())
        return;
    m_summary.clear();
    m_lastFailed = false;
    emit summaryChanged();
}
