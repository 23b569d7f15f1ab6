#include "portalcolorscheme.h"
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAppearance, "lumora.appearance")

namespace {
const QString group = QStringLiteral("org.freedesktop.appearance");
const QString key = QStringLiteral("color-scheme");

// ReadOne answers the value itself; the older Read wraps it in a second variant.
QVariant unwrap(QVariant v)
{
    for (int i = 0; i < 2 && v.metaType() == QMetaType::fromType<QDBusVariant>(); ++i)
        v = v.value<QDBusVariant>().variant();
    if (v.metaType() == QMetaType::fromType<QDBusArgument>()) {
        QDBusVariant inner;
        v.value<QDBusArgument>() >> inner;
        v = inner.variant();
    }
    return v;
}
} // namespace

PortalColorScheme::PortalColorScheme(const QDBusConnection &bus, QObject *parent)
    : ColorSchemeSource(parent), m_bus(bus)
{
    if (!m_bus.isConnected()) {
        qCDebug(lcAppearance) << "No session bus; the palette decides";
        m_answered = true;
        return;
    }
    // Until the type is known by name, Qt cannot match the slot and drops every change.
    qRegisterMetaType<QDBusVariant>();
    // From any sender: with the portal's name, Qt would drop the signals that come before it
    // has looked up who owns that name.
    m_bus.connect(QString(), path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    // connect() hands its match rule to the bus in the background; a switch made right
    // after our first read would be missed. Once this call returns, the bus has the rule.
    QDBusMessage match = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("AddMatch"));
    match << QStringLiteral("type='signal',interface='%1',member='SettingChanged',path='%2'").arg(interface, path);
    (void)m_bus.call(match, QDBus::Block, 1000);
    read(QStringLiteral("ReadOne"));
}

void PortalColorScheme::read(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call << group << key;
    m_pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call, 2000), this);
    connect(m_pending, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher *w) { readFinished(w, method); });
}

void PortalColorScheme::readFinished(QDBusPendingCallWatcher *call, const QString &method)
{
    call->deleteLater();
    if (m_pending == call)
        m_pending = nullptr;
    const QDBusMessage reply = call->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        // Portals before version 2 have only Read.
        if (method == u"ReadOne" && reply.errorName() == u"org.freedesktop.DBus.Error.UnknownMethod") {
            read(QStringLiteral("Read"));
            return;
        }
        qCDebug(lcAppearance) << "The portal has no colour scheme:" << reply.errorName();
        m_answered = true;
        emit schemeChanged();
        return;
    }
    take(reply.arguments().value(0), true);
}

void PortalColorScheme::settingChanged(const QString &changedGroup, const QString &changedKey, const QDBusVariant &value)
{
    if (changedGroup == group && changedKey == key)
        take(value.variant(), false);
}

void PortalColorScheme::take(const QVariant &value, bool firstAnswer)
{
    const QVariant v = unwrap(value);
    bool ok = false;
    const uint n = v.toUInt(&ok);
    std::optional<Scheme> next;
    if (ok && n <= 2)
        next = Scheme(n);
    qCDebug(lcAppearance) << "Colour scheme" << v;
    const bool first = firstAnswer && !m_answered;
    m_answered = true;
    if (next == m_scheme && !first)
        return;
    m_scheme = next;
    emit schemeChanged();
}

void PortalColorScheme::waitForAnswer(int ms)
{
    if (m_answered)
        return;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &ColorSchemeSource::schemeChanged, &loop, &QEventLoop::quit);
    // The Read fallback makes a second call: keep waiting until the deadline or an answer.
    const QDeadlineTimer deadline(ms);
    while (!m_answered && !deadline.hasExpired()) {
        guard.start(int(qMax<qint64>(1, deadline.remainingTime())));
        loop.exec();
    }
}
