#pragma once
// What happens each time the root view comes on screen, and the self-test's verdict.
#include <QObject>

class preferences;
class UsageSignals;
class DeviceProfile;

class AppLifecycle : public QObject
{
    Q_OBJECT

public:
    AppLifecycle(preferences *prefs, UsageSignals *signalGate, DeviceProfile *device, QObject *parent = nullptr);

    // Raises appLaunchCount, donates the open-themes activity, then sends
    // "ColorSchemeObserved" for a dark or light scheme (through the signal gate).
    Q_INVOKABLE void rootAppeared();

    // Set by --self-test: the shell loads every screen and quits.
    Q_PROPERTY(bool selfTest READ selfTest CONSTANT)
    [[nodiscard]] bool selfTest() const { return m_selfTest; }
    void setSelfTest(bool on) { m_selfTest = on; }

    // The root screen on show ("NoThemesView" or "MyThemesGalleryView"), set by the root view.
    Q_PROPERTY(QString rootScreen READ rootScreen WRITE setRootScreen NOTIFY rootScreenChanged)
    [[nodiscard]] QString rootScreen() const { return m_rootScreen; }
    void setRootScreen(const QString &name);

    // The self-test's verdict: exit code 0 when failures is empty.
    Q_INVOKABLE void finishSelfTest(const QStringList &failures);

signals:
    void rootAppearedSignal();
    void rootScreenChanged();

private:
    preferences *m_prefs;
    UsageSignals *m_signals;
    DeviceProfile *m_device;
    bool m_selfTest = false;
    QString m_rootScreen;
};
