/*
 * Runs the steps due on each appearance of the root view and turns the self-test's failures into
 * output and an exit code. The three collaborators are held as plain pointers and not owned, so
 * they must outlive this object. The root screen name comes in from outside and is read back when
 * the verdict is printed.
 */
#include "applifecycle.h"
#include "deviceprofile.h"
#include "preferences.h"
#include "usagesignals.h"
#include "useractivity.h"
#include <QCoreApplication>
#include <cstdio>

AppLifecycle::AppLifecycle(preferences *prefs, UsageSignals *signalGate, DeviceProfile *device, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_signals(signalGate), m_device(device)
{
}

void AppLifecycle::rootAppeared()
{
    m_prefs->incrementAppLaunchCount();
    UserActivity::donateOpenThemes();
    const QString scheme = m_device->colorScheme();
    // Any scheme other than these two sends nothing.
    if (scheme == u"dark")
        m_signals->send(QStringLiteral("ColorSchemeObserved"), {{QStringLiteral("colorScheme"), QStringLiteral("Dark")}});
    else if (scheme == u"light")
        m_signals->send(QStringLiteral("ColorSchemeObserved"), {{QStringLiteral("colorScheme"), QStringLiteral("Light")}});
    emit rootAppearedSignal();
}

void AppLifecycle::setRootScreen(const QString &name)
{
    if (name == m_rootScreen)
        return;
    m_rootScreen = name;
    emit rootScreenChanged();
}

void AppLifecycle::finishSelfTest(const QStringList &failures)
{
    std::fprintf(stdout, "self-test: root screen %s\n", qPrintable(m_rootScreen));
    for (const QString &f : failures)
        std::fprintf(stderr, "self-test: %s\n", qPrintable(f));
    if (failures.isEmpty())
        std::fprintf(stdout, "self-test: every screen loaded\n");
    // This only tells the running event loop to leave, so control still returns to the caller
    // first.
    QCoreApplication::exit(failures.isEmpty() ? 0 : 1);
}
