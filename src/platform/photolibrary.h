#pragma once
// The user's photo library as the export sees it: add-only authorisation with the
// platform's states, and adding one encoded picture at a time.
#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

// One encoded picture handed to the library, with what it needs to name it.
struct LibraryPicture {
    QByteArray data;       // encoded bytes (PNG)
    QString extension;     // "png"
    QSize pixelSize;
    QString title;         // the app's name
    int position = 1;      // 1-based place in the export
    int count = 1;         // pictures in the export
};

class PhotoLibrary : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int authorizationStatus READ statusValue NOTIFY authorizationStatusChanged)

public:
    // The platform's add-only authorisation states.
    enum AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3, Limited = 4 };
    Q_ENUM(AuthorizationStatus)

    using QObject::QObject;

    [[nodiscard]] virtual AuthorizationStatus authorizationStatus() const = 0;
    // Asks for add-only access. While the status is not determined the library emits
    // promptRequested() and waits for answerPrompt(); otherwise it answers with the
    // current status. The answer always comes through authorizationAnswered, never
    // inside this call, so callers see the same order on every path.
    Q_INVOKABLE virtual void requestAuthorization() = 0;
    // The user's answer to our own permission prompt.
    Q_INVOKABLE virtual void answerPrompt(bool allow) = 0;
    // The switch on this app's settings page: changes a decided answer (not "restricted",
    // which the user cannot lift).
    Q_INVOKABLE virtual void changeAccessInSettings(bool allow) = 0;

    // Adds one picture, whole under its name; returns an error text, empty on success. Called
    // by one thread at a time (an export saves on a thread of its own), in the export's order.
    virtual QString add(const LibraryPicture &picture) = 0;
    // Puts the pictures added since the last call on the disk for good; returns an error
    // text, empty on success. Called by the thread that adds, after the last picture: an
    // export is saved only once this succeeds.
    virtual QString sync() { return {}; }
    // The local folder the pictures go to, so the user can find them; empty when the
    // library is not a folder.
    [[nodiscard]] virtual QString location() const { return {}; }
    // The file the last add() wrote, so it can be shown selected; empty when the library
    // is not a folder. Asked by the thread that adds, right after it.
    [[nodiscard]] virtual QString lastSavedPath() const { return {}; }

    [[nodiscard]] static bool allowsAdding(AuthorizationStatus s) { return s == Authorized || s == Limited; }
    [[nodiscard]] static QString statusName(AuthorizationStatus s);
    // Reads "notDetermined", "restricted", "denied", "authorized", "limited" (any case,
    // dashes and underscores ignored); nullopt-like -1 for anything else.
    [[nodiscard]] static int statusFromName(const QString &name);
    // A picture's file name: its position padded to the export's width, then the app's
    // name made safe for a file name ("01-Phone.png").
    [[nodiscard]] static QString pictureFileName(const LibraryPicture &picture);
    [[nodiscard]] static QString safeFileStem(const QString &name);

signals:
    void authorizationStatusChanged();
    // Our own prompt should be shown (the status is not determined).
    void promptRequested();
    void authorizationAnswered(PhotoLibrary::AuthorizationStatus status);
    // The answer could not be remembered (a full disk, a read-only folder): it holds for
    // this run, and the file keeps the earlier one.
    void saveFailed(const QString &file, const QString &error);

private:
    [[nodiscard]] int statusValue() const { return authorizationStatus(); }
};
