#include "picturebrowser.h"
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QGuiApplication>
#include <QWindow>

namespace {
// One entry of the portal's "filters" option, a(sa(us)): a name and its patterns, each
// a kind (0 a glob, 1 a MIME type) and the pattern.
struct ChooserFilter {
    QString name;
    QList<std::pair<uint, QString>> patterns;
};
using ChooserFilters = QList<ChooserFilter>;

QDBusArgument &operator<<(QDBusArgument &arg, const ChooserFilter &filter)
{
    arg.beginStructure();
    arg << filter.name;
    arg.beginArray(qMetaTypeId<std::pair<uint, QString>>());
    for (const auto &[kind, pattern] : filter.patterns) {
        arg.beginStructure();
        arg << kind << pattern;
        arg.endStructure();
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}
const QDBusArgument &operator>>(const QDBusArgument &arg, ChooserFilter &filter)
{
    arg.beginStructure();
    arg >> filter.name;
    filter.patterns.clear();
    arg.beginArray();
    while (!arg.atEnd()) {
        std::pair<uint, QString> p;
        arg.beginStructure();
        arg >> p.first >> p.second;
        arg.endStructure();
        filter.patterns.append(p);
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}
} // namespace

Q_DECLARE_METATYPE(ChooserFilter)

PortalPictureBrowser::PortalPictureBrowser(const QDBusConnection &bus, QObject *parent)
    : PictureBrowser(parent), m_bus(bus)
{
    qDBusRegisterMetaType<std::pair<uint, QString>>();
    qDBusRegisterMetaType<ChooserFilter>();
    qDBusRegisterMetaType<ChooserFilters>();
}

bool PortalPictureBrowser::available() const
{
    // Asked when the user presses Browse, not at start-up: the portal is often started
    // on demand by the bus, which counts as there.
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    const auto registered = m_bus.interface()->isServiceRegistered(service);
    if (registered.isValid() && registered.value())
        return true;
    const auto activatable = m_bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(service);
}

void PortalPictureBrowser::open(const QString &title, const QUrl &folder)
{
    stopListening();
    // The request object's path is known before the call, from our bus name and the
    // token; listening first means a quick answer cannot be missed.
    const QString token = QStringLiteral("lumora%1").arg(++m_token);
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    ChooserFilters filters{{tr("Pictures"), {{1u, QStringLiteral("image/png")}, {1u, QStringLiteral("image/jpeg")}}}};
    QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("modal"), true},
        {QStringLiteral("filters"), QVariant::fromValue(filters)},
    };
    if (folder.isLocalFile()) {
        // A path of bytes ending in a nul.
        QByteArray bytes = QFile::encodeName(folder.toLocalFile());
        bytes.append('\0');
        options.insert(QStringLiteral("current_folder"), bytes);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("OpenFile"));
    // Named so the chooser stays above our window; only X11 has ids the portal takes.
    QString parent;
    if (QWindow *window = QGuiApplication::focusWindow(); window && QGuiApplication::platformName() == u"xcb")
        parent = QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    call << parent << title << options;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            stopListening();
            emit cancelled(reply.error().message());
            return;
        }
        // An older portal picks its own path.
        if (const QString handle = reply.value().path(); handle != m_request && !m_request.isEmpty())
            listen(handle);
    });
}

QUrl PortalPictureBrowser::chosenFile(uint response, const QVariantMap &results)
{
    if (response != 0)
        return {};
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    return uris.isEmpty() ? QUrl() : QUrl(uris.first());
}

void PortalPictureBrowser::responded(uint response, const QVariantMap &results)
{
    stopListening();
    const QUrl file = chosenFile(response, results);
    if (file.isValid() && !file.isEmpty())
        emit chosen(file);
    else
        emit cancelled(response == 2 ? tr("The file chooser closed unexpectedly.") : QString());
}

void PortalPictureBrowser::listen(const QString &requestPath)
{
    stopListening();
    m_request = requestPath;
    m_bus.connect(service, m_request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                  this, SLOT(responded(uint, QVariantMap)));
}

void PortalPictureBrowser::stopListening()
{
    if (m_request.isEmpty())
        return;
    m_bus.disconnect(service, m_request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                     this, SLOT(responded(uint, QVariantMap)));
    m_request.clear();
}
