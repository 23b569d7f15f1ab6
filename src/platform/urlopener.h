#pragma once
// Opening things outside the app: links, other apps by URL scheme, store pages, this
// app's settings page, the mail composer and the store review request.
#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <QStringList>
#include <QUrl>

class UrlOpener : public QObject
{
    Q_OBJECT
public:
    static inline const QString shortcutsUrl = QStringLiteral("shortcuts://");
    // The shortcut-building app's store page, from the addresses file.
    [[nodiscard]] static QString shortcutsStorePage();
    // The platform's address of this app's page in the system settings.
    static inline const QString appSettingsUrl = QStringLiteral("app-settings:");

    using QObject::QObject;

    // True when something on this system handles the address.
    [[nodiscard]] Q_INVOKABLE virtual bool canOpenUrl(const QUrl &url) const = 0;
    // Hands the address to its handler; false when that failed.
    Q_INVOKABLE virtual bool openUrl(const QUrl &url) = 0;
    // A link the user followed: as openUrl, and when nothing could open it, linkFailed
    // tells the window, which says so.
    Q_INVOKABLE bool openLink(const QUrl &url);
    // Puts an address on the clipboard, for a link that could not be opened.
    Q_INVOKABLE void copyAddress(const QUrl &url);
    [[nodiscard]] Q_INVOKABLE virtual bool canSendMail() const { return canOpenUrl(QUrl(QStringLiteral("mailto:"))); }
    // Opens a new mail to `recipients` with the subject and body filled in.
    Q_INVOKABLE virtual bool composeMail(const QStringList &recipients, const QString &subject, const QString &body = {});
    // This app's page of the system settings.
    Q_INVOKABLE virtual void openAppSettings() = 0;
    // Asks the system to show its rating prompt (it may decide not to).
    Q_INVOKABLE virtual void requestReview() = 0;

    // Shows a local folder in the desktop's file manager with `files` in it selected (all
    // of them when empty); false when no file manager could be reached or started.
    Q_INVOKABLE virtual bool showItems(const QString &folder, const QStringList &files) = 0;
    Q_INVOKABLE bool showFolder(const QString &path) { return showItems(path, {}); }

    // The shortcut-building app by its URL scheme, or its store page when nothing opens
    // that scheme. Returns the address that was opened, empty when neither could be.
    Q_INVOKABLE QString openShortcutsOrStorePage();

    [[nodiscard]] static QUrl mailUrl(const QStringList &recipients, const QString &subject, const QString &body);

signals:
    void linkFailed(const QUrl &url);
    // The desktop has no settings page per app: our own page stands in for it.
    void appSettingsRequested();
    void reviewRequested();
};

// The desktop form: QDesktopServices, with a scheme counted as openable only when the
// freedesktop MIME associations name a handler for it; folders are shown through the
// file manager's D-Bus service, or else opened.
class DesktopUrlOpener : public UrlOpener
{
    Q_OBJECT
public:
    // How a folder is opened when no file manager answers on the bus.
    using FolderOpener = std::function<bool(const QUrl &)>;
    explicit DesktopUrlOpener(QObject *parent = nullptr);
    // Tests: a bus of their own and a recording fallback.
    DesktopUrlOpener(const QDBusConnection &bus, FolderOpener openFolder, QObject *parent = nullptr);
    [[nodiscard]] bool canOpenUrl(const QUrl &url) const override;
    bool openUrl(const QUrl &url) override;
    void openAppSettings() override;
    void requestReview() override;
    // Decided by trying: org.freedesktop.FileManager1 (ShowItems with the files,
    // ShowFolders without), then opening the folder the desktop's usual way.
    bool showItems(const QString &folder, const QStringList &files) override;

    // Handlers named for "x-scheme-handler/<scheme>" in mimeapps.list and mimeinfo.cache
    // files of the XDG config and data folders.
    [[nodiscard]] static QStringList schemeHandlers(const QString &scheme);

private:
    QDBusConnection m_bus;
    FolderOpener m_openFolder;
};

// Records every request and opens nothing (tests, headless commands). A folder can be
// shown when "file" is among the openable schemes; it is recorded as its file URL.
class RecordingUrlOpener : public UrlOpener
{
    Q_OBJECT
public:
    explicit RecordingUrlOpener(QStringList openableSchemes = {QStringLiteral("https"), QStringLiteral("http")},
                                QObject *parent = nullptr)
        : UrlOpener(parent), m_schemes(std::move(openableSchemes))
    {
    }
    [[nodiscard]] bool canOpenUrl(const QUrl &url) const override { return m_schemes.contains(url.scheme()); }
    bool openUrl(const QUrl &url) override
    {
        if (!canOpenUrl(url))
            return false;
        m_opened.append(url);
        return true;
    }
    void openAppSettings() override
    {
        m_opened.append(QUrl(appSettingsUrl));
        emit appSettingsRequested();
    }
    void requestReview() override
    {
        ++m_reviews;
        emit reviewRequested();
    }
    bool showItems(const QString &folder, const QStringList &files) override
    {
        m_shownItems = files;
        return openUrl(QUrl::fromLocalFile(folder));
    }
    [[nodiscard]] const QStringList &shownItems() const { return m_shownItems; }
    void setOpenableSchemes(const QStringList &schemes) { m_schemes = schemes; }
    [[nodiscard]] const QList<QUrl> &opened() const { return m_opened; }
    void clearOpened() { m_opened.clear(); }
    [[nodiscard]] int reviewRequests() const { return m_reviews; }

private:
    QStringList m_schemes;
    QStringList m_shownItems;
    QList<QUrl> m_opened;
    int m_reviews = 0;
};
