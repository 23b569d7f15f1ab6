/*
 * Holds an authorization status in memory and plays both sides of the permission prompt. A request
 * made while the status is NotDetermined only emits promptRequested; answerPrompt() then settles
 * the status and queues the answer. A request made with a settled status is answered through the
 * same queued signal.
 */
#pragma once
// A photo library that keeps what it was given (tests): a settable status, the prompt
// answered by the test, and chosen positions that fail to save.
#include "photolibrary.h"
#include <QImage>
#include <QList>
#include <QSet>
#include <QTimer>

class RecordingPhotoLibrary : public PhotoLibrary
{
    Q_OBJECT
public:
    using PhotoLibrary::PhotoLibrary;

    [[nodiscard]] AuthorizationStatus authorizationStatus() const override { return m_status; }
    void setStatus(AuthorizationStatus s)
    {
        m_status = s;
        emit authorizationStatusChanged();
    }
    void requestAuthorization() override
    {
        ++m_requests;
        if (m_status == NotDetermined) {
            emit promptRequested();
            return;
        }
        // The status is copied now and reported from the event loop, so the caller gets its answer
        // after this call has returned, and a later setStatus() does not alter it.
        const AuthorizationStatus s = m_status;
        QTimer::singleShot(0, this, [this, s] { emit authorizationAnswered(s); });
    }
    void answerPrompt(bool allow) override
    {
        // An answer counts only while the status is undecided; no earlier requestAuthorization()
        // is needed.
        if (m_status != NotDetermined)
            return;
        setStatus(allow ? m_allowAs : Denied);
        const AuthorizationStatus s = m_status;
        QTimer::singleShot(0, this, [this, s] { emit authorizationAnswered(s); });
    }
    void changeAccessInSettings(bool allow) override
    {
        // Restricted cannot be changed from here. Any other status goes straight to Authorized or
        // Denied, ignoring m_allowAs and sending no authorizationAnswered.
        if (m_status != Restricted)
            setStatus(allow ? Authorized : Denied);
    }
    QString add(const LibraryPicture &picture) override
    {
        // A marked position fails on each try, as nothing unmarks it; the returned text is the
        // error, and empty means saved.
        if (m_failing.contains(picture.position))
            return QStringLiteral("disk full");
        m_added.append(picture);
        return {};
    }

    [[nodiscard]] QString location() const override { return m_location; }
    void setLocation(const QString &folder) { m_location = folder; }

    // "Allow" grants this (Authorized, or Limited to test the limited road).
    void setAllowAs(AuthorizationStatus s) { m_allowAs = s; }
    void failAt(int position) { m_failing.insert(position); }
    [[nodiscard]] const QList<LibraryPicture> &added() const { return m_added; }
    void clearAdded() { m_added.clear(); }
    [[nodiscard]] int requests() const { return m_requests; }

private:
    AuthorizationStatus m_status = Authorized;
    AuthorizationStatus m_allowAs = Authorized;
    QSet<int> m_failing;
    QList<LibraryPicture> m_added;
    int m_requests = 0;
    QString m_location;
};
