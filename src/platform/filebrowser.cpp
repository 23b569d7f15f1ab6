/*
 * Asks the desktop portal over D-Bus for a file and turns its late answer into chosen or
 * cancelled. request works out the path the answer will come from, listens there, and then sends
 * the message built by call without blocking. The method's reply brings just a handle or an error;
 * the file itself comes in the Response signal, which reaches responded. m_request holds the path
 * listened to and is empty when no answer is awaited, which the other steps rely on.
 */
#include "filebrowser.h"
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QWindow>

namespace {
// One entry of the portal's "filters" option, a(sa(us)): a name and its patterns, each
// a kind (0 a glob, 1 a MIME type) and the pattern.
struct ChooserFilter {
    QString name;
    QList<std::pair<uint, QString>> patterns;
};
using ChooserFilters = QList<ChooserFilter>;

// Writes the fields in the order of the signature a(us) nested in (sa(us)); operator>> must read
// them in the same order.
QDBusArgument &operator<<(QDBusArgument &arg, const ChooserFilter &filter)
{
    arg.beginStructure();
    arg << filter.name;
    // The element type is named so that a filter without patterns still has a complete signature.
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
    // Clears what the caller's filter held, as the loop below appends.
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

PortalFileBrowser::PortalFileBrowser(const QDBusConnection &bus, QObject *parent)
    : FileBrowser(parent), m_bus(bus)
{
    // QtDBus can marshal the filters only once their types are registered; the pair is included
    // because operator<< opens its array by that type's id.
    qDBusRegisterMetaType<std::pair<uint, QString>>();
    qDBusRegisterMetaType<ChooserFilter>();
    qDBusRegisterMetaType<ChooserFilters>();
}

bool PortalFileBrowser::available() const
{
    // Asked when the user presses Browse, not at start-up: the portal is often started
    // on demand by the bus, which counts as there.
    if (!m_bus.isConnected() || !m_bus.interface())
        return false;
    const auto registered = m_bus.interface()->isServiceRegistered(service);
    if (registered.isValid() && registered.value())
        return true;
    // Not running yet, but the bus can start it when the first call arrives.
    const auto activatable = m_bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(service);
}

namespace {
// "Theme files (*.lumoratheme *.zip)" as the portal's filter: its name and its globs.
ChooserFilter filterFrom(const QString &nameFilter)
{
    // The first group is lazy, so the spaces before the bracket stay out of the name: the example
    // above gives "Theme files" with *.lumoratheme and *.zip.
    static const QRegularExpression form(QStringLiteral("^(.*?)\\s*\\(([^)]*)\\)\\s*$"));
    const QRegularExpressionMatch m = form.match(nameFilter);
    // Without brackets the whole text serves as both: "*.zip" becomes a filter named "*.zip" with
    // that one glob.
    ChooserFilter filter{m.hasMatch() ? m.captured(1) : nameFilter, {}};
    for (const QString &glob : (m.hasMatch() ? m.captured(2) : nameFilter).split(u' ', Qt::SkipEmptyParts))
        filter.patterns.append({0u, glob});
    return filter;
}

QByteArray pathBytes(const QUrl &folder)
{
    // A path of bytes ending in a nul.
    QByteArray bytes = QFile::encodeName(folder.toLocalFile());
    // The terminator QByteArray keeps for itself is not counted in its size and would not be sent;
    // appended, it is, so "/tmp" goes out as five bytes.
    bytes.append('\0');
    return bytes;
}
} // namespace

QDBusMessage PortalFileBrowser::call(const Request &request, const QString &parentWindow, const QString &token)
{
    ChooserFilters filters;
    // Added ahead of the name filters, so it is the one preselected as current_filter below.
    if (request.kind == Request::Kind::Picture)
        filters.append({tr("Pictures"), {{1u, QStringLiteral("image/png")}, {1u, QStringLiteral("image/jpeg")}}});
    for (const QString &nameFilter : request.nameFilters)
        filters.append(filterFrom(nameFilter));
    QVariantMap options{
        {QStringLiteral("handle_token"), token},
        {QStringLiteral("modal"), true},
    };
    // first() needs a non-empty list, so a request without filters leaves out both options.
    if (!filters.isEmpty()) {
        options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.first()));
    }
    // With an empty or remote address the option is left out and the portal picks the folder.
    if (request.folder.isLocalFile())
        options.insert(QStringLiteral("current_folder"), pathBytes(request.folder));
    const bool saving = request.kind == Request::Kind::Save;
    if (saving && !request.suggestedName.isEmpty())
        options.insert(QStringLiteral("current_name"), request.suggestedName);
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface,
                                                          saving ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
    message << parentWindow << request.title << options;
    return message;
}

void PortalFileBrowser::request(const Request &request)
{
    stopListening();
    // The request object's path is known before the call, from our bus name and the
    // token; listening first means a quick answer cannot be missed.
    const QString token = QStringLiteral("lumora%1").arg(++m_token);
    // A bus name of ":1.42" becomes "1_42", as object paths allow neither colon nor dot; with the
    // token lumora1 the path ends in "/request/1_42/lumora1".
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    listen(QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token));

    // Named so the chooser stays above our window; only X11 has ids the portal takes.
    QString parent;
    // The id is written in hexadecimal: 0x2a00007 gives "x11:2a00007". Elsewhere the parent stays
    // empty, which leaves the chooser without one.
    if (QWindow *window = QGuiApplication::focusWindow(); window && QGuiApplication::platformName() == u"xcb")
        parent = QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call(request, parent, token)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        // The Response may have been handled before this reply is; m_request is empty by then, and
        // the check below keeps that finished request from being listened to again.
        QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        // A call that failed gets no Response, so the request ends here with the bus's own
        // message.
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

QUrl PortalFileBrowser::chosenFile(uint response, const QVariantMap &results)
{
    if (response != 0)
        return {};
    const QStringList uris = results.value(QStringLiteral("uris")).toStringList();
    return uris.isEmpty() ? QUrl() : QUrl(uris.first());
}

// Listening stops before either signal goes out, so a receiver may start a new request straight
// from its handler without losing that request's connection.
void PortalFileBrowser::responded(uint response, const QVariantMap &results)
{
    stopListening();
    const QUrl file = chosenFile(response, results);
    // A dismissal, or a success without an address, is reported as cancelled with an empty error;
    // only response 2 carries a text.
    if (file.isValid() && !file.isEmpty())
        emit chosen(file);
    else
        emit cancelled(response == 2 ? tr("The file chooser closed unexpectedly.") : QString());
}

void PortalFileBrowser::listen(const QString &requestPath)
{
    // One path at a time: the old connection goes before m_request, which is needed to undo it, is
    // overwritten.
    stopListening();
    m_request = requestPath;
    m_bus.connect(service, m_request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                  this, SLOT(responded(uint, QVariantMap)));
}

void PortalFileBrowser::stopListening()
{
    if (m_request.isEmpty())
        return;
    // The arguments must match those in listen, or the connection would stay.
    m_bus.disconnect(service, m_request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                     this, SLOT(responded(uint, QVariantMap)));
    m_request.clear();
}
