#pragma once
// Choosing a picture anywhere on the computer with the desktop's own file chooser. The
// picture chooser's grid shows only the Pictures folder; this is its way elsewhere.
#include <QDBusConnection>
#include <QObject>
#include <QUrl>

class QDBusMessage;

class PictureBrowser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)
public:
    using QObject::QObject;

    // The desktop has a chooser to open; without one the app shows its own dialog.
    [[nodiscard]] virtual bool available() const = 0;
    // Opens the chooser over the focused window; exactly one of chosen or cancelled follows.
    Q_INVOKABLE virtual void open(const QString &title, const QUrl &folder) = 0;

signals:
    void chosen(const QUrl &file);
    // Dismissed, or the chooser failed; `error` says why when it failed.
    void cancelled(const QString &error);
};

// The file chooser portal on the session bus (org.freedesktop.portal.FileChooser
// OpenFile): its answer comes later as a Response signal on a request object.
class PortalPictureBrowser : public PictureBrowser
{
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.FileChooser");

    explicit PortalPictureBrowser(const QDBusConnection &bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    [[nodiscard]] bool available() const override;
    void open(const QString &title, const QUrl &folder) override;

    // The file of a Response's results (the first of its "uris"), empty when none.
    [[nodiscard]] static QUrl chosenFile(uint response, const QVariantMap &results);

private slots:
    void responded(uint response, const QVariantMap &results);

private:
    void listen(const QString &requestPath);
    void stopListening();

    QDBusConnection m_bus;
    QString m_request;
    quint64 m_token = 0;
};

// Records each opening and answers when the test says so (tests, headless commands).
class RecordingPictureBrowser : public PictureBrowser
{
    Q_OBJECT
public:
    using PictureBrowser::PictureBrowser;
    [[nodiscard]] bool available() const override { return m_available; }
    void setAvailable(bool on) { m_available = on; }
    void open(const QString &title, const QUrl &folder) override
    {
        m_titles.append(title);
        m_folders.append(folder);
    }
    [[nodiscard]] const QStringList &titles() const { return m_titles; }
    [[nodiscard]] const QList<QUrl> &folders() const { return m_folders; }
    void clear()
    {
        m_titles.clear();
        m_folders.clear();
    }

private:
    bool m_available = true;
    QStringList m_titles;
    QList<QUrl> m_folders;
};
