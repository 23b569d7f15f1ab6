#pragma once
// The desktop's light/dark preference from the settings portal on the session bus
// (org.freedesktop.appearance color-scheme), followed live: Qt 6.4 does not read it.
#include "colorschemesource.h"
#include <QDBusConnection>
#include <QDBusVariant>

class QDBusMessage;
class QDBusPendingCallWatcher;

class PortalColorScheme : public ColorSchemeSource
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

    // Asks at once, without waiting; the answer arrives as schemeChanged. Listens for
    // changes from then on.
    explicit PortalColorScheme(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    [[nodiscard]] std::optional<Scheme> scheme() const override { return m_scheme; }
    // The first answer came (or the portal cannot answer); for tests and start-up.
    [[nodiscard]] bool answered() const { return m_answered; }
    // Waits up to `ms` for the first answer, so the first frame has the right colours.
    void waitForAnswer(int ms);

private slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void read(const QString &method);
    void readFinished(QDBusPendingCallWatcher *call, const QString &method);
    void take(const QVariant &value, bool firstAnswer);

    QDBusConnection m_bus;
    std::optional<Scheme> m_scheme;
    bool m_answered = false;
    QDBusPendingCallWatcher *m_pending = nullptr;
};
