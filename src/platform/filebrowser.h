#pragma once
// Choosing a file anywhere on the computer with the desktop's own file chooser: a picture
// to import (the picture chooser's grid shows only the Pictures folder), a theme file or
// backup to open, or the name to save one under.
#include <QDBusConnection>
#include <QObject>
#include <QUrl>

class QDBusMessage;

class FileBrowser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)
public:
    using QObject::QObject;

    // One request to the chooser. Name filters are in the toolkit's own form,
    // "Theme files (*.lumoratheme)"; a picture request offers PNG and JPEG by type.
    struct Request {
        enum class Kind { Picture, Open, Save };
        Kind kind = Kind::Picture;
        QString title;
        QUrl folder;
        QString suggestedName; // saving only
        QStringList nameFilters;
    };

    // The desktop has a chooser to open; without one the app shows its own dialog.
    [[nodiscard]] virtual bool available() const = 0;
    // Each opens the chooser over the focused window; exactly one of chosen or cancelled follows.
    Q_INVOKABLE void open(const QString &title, const QUrl &folder) { request({Request::Kind::Picture, title, folder, {}, {}}); }
    Q_INVOKABLE void openFile(const QString &title, const QUrl &folder, const QStringList &nameFilters)
    {
        request({Request::Kind::Open, title, folder, {}, nameFilters});
    }
    Q_INVOKABLE void saveFile(const QString &title, const QUrl &folder, const QString &suggestedName,
                              const QStringList &nameFilters)
    {
        request({Request::Kind::Save, title, folder, suggestedName, nameFilters});
    }
    virtual void request(const Request &request) = 0;

signals:
    void chosen(const QUrl &file);
    // Dismissed, or the chooser failed; `error` says why when it failed.
    void cancelled(const QString &error);
};

// The file chooser portal on the session bus (org.freedesktop.portal.FileChooser OpenFile
// and SaveFile): its answer comes later as a Response signal on a request object.
class PortalFileBrowser : public FileBrowser
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.FileChooser");

    explicit PortalFileBrowser(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    [[nodiscard]] bool available() const override;
    void request(const Request &request) override;

    // The file of a Response's results (the first of its "uris"), empty when none.
    [[nodiscard]] static QUrl chosenFile(uint response, const QVariantMap &results);
    // The call a request makes, with its options (handle_token as given).
    [[nodiscard]] static QDBusMessage call(const Request &request, const QString &parentWindow, const QString &token);

private slots:
    void responded(uint response, const QVariantMap &results);

private:
    void listen(const QString &requestPath);
    void stopListening();

    QDBusConnection m_bus;
    QString m_request;
    quint64 m_token = 0;
};

// Records each request and answers when the test says so (tests, headless commands).
class RecordingFileBrowser : public FileBrowser
{
    Q_OBJECT
public:
    using FileBrowser::FileBrowser;
    [[nodiscard]] bool available() const override { return m_available; }
    void setAvailable(bool on) { m_available = on; }
    void request(const Request &request) override { m_requests.append(request); }
    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    void clear() { m_requests.clear(); }

private:
    bool m_available = true;
    QList<Request> m_requests;
};
