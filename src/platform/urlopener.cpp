/*
 * Hands addresses and folders to other programs and reports whether that worked. The shared
 * UrlOpener methods build on the virtual canOpenUrl() and openUrl(), so a subclass decides what
 * opening means. The desktop class first looks for a registered handler in the MIME association
 * files, and only then passes the address to QDesktopServices. Folders take another road: a D-Bus
 * call to the file manager, then the folder opener given at construction.
 */
#include "urlopener.h"
#include "linkaddresses.h"
#include <QClipboard>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTextStream>

Q_LOGGING_CATEGORY(lcLinks, "lumora.links")

QUrl UrlOpener::mailUrl(const QStringList &recipients, const QString &subject, const QString &body)
{
    // Built by hand so that spaces become %20 (not "+", which mail programs show as is).
    QByteArray text = "mailto:";
    // Each recipient is encoded before joining, so a comma inside one becomes %2C and cannot be
    // taken for the separator between two. The percent-encoded text is plain ASCII, so the Latin-1
    // conversions lose nothing.
    QStringList to;
    for (const QString &r : recipients)
        to << QString::fromLatin1(QUrl::toPercentEncoding(r, "@"));
    text += to.join(u',').toLatin1();
    QByteArrayList query;
    if (!subject.isEmpty())
        query << "subject=" + QUrl::toPercentEncoding(subject);
    if (!body.isEmpty())
        query << "body=" + QUrl::toPercentEncoding(body);
    // The "?" appears only with a field to follow: the subject "Hi there" and no body give
    // "?subject=Hi%20there".
    if (!query.isEmpty())
        text += '?' + query.join('&');
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

bool UrlOpener::openLink(const QUrl &url)
{
    if (openUrl(url))
        return true;
    emit linkFailed(url);
    return false;
}

void UrlOpener::copyAddress(const QUrl &url)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(url.toString());
}

bool UrlOpener::composeMail(const QStringList &recipients, const QString &subject, const QString &body)
{
    return openUrl(mailUrl(recipients, subject, body));
}

QString UrlOpener::shortcutsStorePage()
{
    return LinkAddresses().shortcutsStorePage();
}

QString UrlOpener::openShortcutsOrStorePage()
{
    const QUrl app(shortcutsUrl);
    // A refused open falls through to the store page just as a missing handler does.
    if (canOpenUrl(app) && openUrl(app))
        return shortcutsUrl;
    const QString store = shortcutsStorePage();
    if (!store.isEmpty() && openUrl(QUrl(store)))
        return store;
    return {};
}

DesktopUrlOpener::DesktopUrlOpener(QObject *parent)
    : DesktopUrlOpener(QDBusConnection::sessionBus(), [](const QUrl &url) { return QDesktopServices::openUrl(url); }, parent)
{
}

// The folder opener serves only the last step of showItems(); openUrl() calls QDesktopServices
// directly whichever constructor ran.
DesktopUrlOpener::DesktopUrlOpener(const QDBusConnection &bus, FolderOpener openFolder, QObject *parent)
    : UrlOpener(parent), m_bus(bus), m_openFolder(std::move(openFolder))
{
}

QStringList DesktopUrlOpener::schemeHandlers(const QString &scheme)
{
    const QString mime = QStringLiteral("x-scheme-handler/") + scheme.toLower();
    QStringList files;
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        files << QDir(dir).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        files << QDir(dir).filePath(QStringLiteral("mimeapps.list"));
        files << QDir(dir).filePath(QStringLiteral("mimeinfo.cache"));
    }
    QStringList handlers;
    for (const QString &path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&f);
        // Lines before the first section header are ignored, and so is everything under "[Removed
        // Associations]", where a handler is named in order to be excluded.
        bool listing = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(u'[')) {
                listing = line != u"[Removed Associations]";
                continue;
            }
            // The "=" is part of the match, so a search for http does not pick up the
            // "x-scheme-handler/https=" line.
            if (!listing || !line.startsWith(mime + u'='))
                continue;
            for (const QString &id : line.mid(mime.size() + 1).split(u';', Qt::SkipEmptyParts))
                handlers << id.trimmed();
        }
    }
    // Several files may name the same handler; the first mention keeps its place.
    handlers.removeDuplicates();
    return handlers;
}

bool DesktopUrlOpener::canOpenUrl(const QUrl &url) const
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    // Local files skip the handler lookup, so whether one really opens is known only from
    // openUrl()'s result.
    if (url.isLocalFile())
        return true;
    return !schemeHandlers(url.scheme()).isEmpty();
}

bool DesktopUrlOpener::openUrl(const QUrl &url)
{
    if (!canOpenUrl(url)) {
        qCDebug(lcLinks) << "Nothing opens" << url.toString();
        return false;
    }
    const bool ok = QDesktopServices::openUrl(url);
    qCDebug(lcLinks) << (ok ? "Opened" : "Could not open") << url.toString();
    return ok;
}

void DesktopUrlOpener::openAppSettings()
{
    qCDebug(lcLinks) << "Opening this app's settings page";
    emit appSettingsRequested();
}

void DesktopUrlOpener::requestReview()
{
    // The desktop has no rating prompt; the request is logged and offered to the UI.
    qCDebug(lcLinks) << "Review requested";
    emit reviewRequested();
}

bool DesktopUrlOpener::showItems(const QString &folder, const QStringList &files)
{
    if (!QFileInfo(folder).isDir()) {
        qCDebug(lcLinks) << "No such folder" << folder;
        return false;
    }
    QStringList uris;
    // Files that no longer exist are dropped. With one of two left, ShowItems selects that one;
    // with none left, the call becomes ShowFolders on the folder itself.
    for (const QString &file : files)
        if (QFileInfo::exists(file))
            uris << QUrl::fromLocalFile(file).toString();
    if (m_bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), uris.isEmpty() ? QStringLiteral("ShowFolders") : QStringLiteral("ShowItems"));
        // Both methods take a list of URIs and a startup id, left empty here. The wait of up to 5
        // seconds runs an event loop, so other slots, even another showItems(), can run before it
        // returns.
        call << (uris.isEmpty() ? QStringList{QUrl::fromLocalFile(folder).toString()} : uris) << QString();
        // Events go on meanwhile: the window keeps drawing while the file manager starts.
        const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            qCDebug(lcLinks) << "File manager shows" << folder << uris.size() << "items selected";
            return true;
        }
        qCDebug(lcLinks) << "No file manager on the bus:" << reply.errorName();
    }
    // Reached without a bus connection or after an error reply or timeout; the selection is lost
    // here, as only the folder is passed on.
    const bool ok = m_openFolder(QUrl::fromLocalFile(folder));
    qCDebug(lcLinks) << (ok ? "Opened folder" : "Could not open folder") << folder;
    return ok;
}
