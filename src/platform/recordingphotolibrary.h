#pragma once
// A photo library that keeps what it was given (tests): a settable status, the prompt
// answered by the test, chosen positions that fail to save, and one picture of an export
// held back on its way until the test lets it go.
#include "photolibrary.h"
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QTimer>
#include <functional>
#include <utility>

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
        const AuthorizationStatus s = m_status;
        QTimer::singleShot(0, this, [this, s] { emit authorizationAnswered(s); });
    }
    void answerPrompt(bool allow) override
    {
        if (m_status != NotDetermined)
            return;
        setStatus(allow ? m_allowAs : Denied);
        const AuthorizationStatus s = m_status;
        QTimer::singleShot(0, this, [this, s] { emit authorizationAnswered(s); });
    }
    void changeAccessInSettings(bool allow) override
    {
        if (m_status != Restricted)
            setStatus(allow ? Authorized : Denied);
    }
    QString add(const LibraryPicture &picture) override
    {
        if (m_onAdd)
            m_onAdd(picture.position);
        const QMutexLocker lock(&m_addedMutex);
        if (m_failing.contains(picture.position))
            return QStringLiteral("disk full");
        m_added.append(picture);
        return {};
    }
    QString sync() override
    {
        if (m_onSync)
            m_onSync();
        const QMutexLocker lock(&m_addedMutex);
        ++m_syncs;
        return m_syncFailure;
    }

    [[nodiscard]] QString location() const override { return m_location; }
    void setLocation(const QString &folder) { m_location = folder; }

    // "Allow" grants this (Authorized, or Limited to test the limited road).
    void setAllowAs(AuthorizationStatus s) { m_allowAs = s; }
    void failAt(int position) { m_failing.insert(position); }
    [[nodiscard]] QList<LibraryPicture> added() const
    {
        const QMutexLocker lock(&m_addedMutex);
        return m_added;
    }
    void clearAdded()
    {
        const QMutexLocker lock(&m_addedMutex);
        m_added.clear();
    }
    // Runs in add() and sync(), on the thread that saves, before anything is kept: a test
    // sees where saving runs, and may hold it there.
    void setOnAdd(std::function<void(int position)> f) { m_onAdd = std::move(f); }
    void setOnSync(std::function<void()> f) { m_onSync = std::move(f); }
    // sync() fails with this (empty: succeeds).
    void failSync(const QString &error) { m_syncFailure = error; }
    [[nodiscard]] int syncs() const
    {
        const QMutexLocker lock(&m_addedMutex);
        return m_syncs;
    }
    [[nodiscard]] int requests() const { return m_requests; }

    // Holds the picture at `position` (from 1) of the next export back until release():
    // until then the export stands at the pictures before it, however fast the machine.
    // Needs handOver() given to the export (ExportController::setHandOver).
    void holdBack(int position)
    {
        const QMutexLocker lock(&m_holdMutex);
        m_holdAt = position;
    }
    // The held picture has reached us and waits.
    [[nodiscard]] bool holding() const
    {
        const QMutexLocker lock(&m_holdMutex);
        return bool(m_held);
    }
    // Lets the held picture go on (its arrival is then an event to the export, as ever)
    // and holds nothing more.
    void release()
    {
        std::function<void()> held;
        {
            const QMutexLocker lock(&m_holdMutex);
            m_holdAt = 0;
            held = std::exchange(m_held, nullptr);
        }
        if (held)
            held();
    }
    // For the export's hand-over: called on its worker threads with each picture's place
    // and the call that passes it on.
    [[nodiscard]] std::function<void(int, std::function<void()>)> handOver()
    {
        return [this](int position, std::function<void()> handOn) {
            {
                const QMutexLocker lock(&m_holdMutex);
                if (position == m_holdAt && !m_held) {
                    m_held = std::move(handOn);
                    return;
                }
            }
            handOn();
        };
    }

private:
    AuthorizationStatus m_status = Authorized;
    AuthorizationStatus m_allowAs = Authorized;
    QSet<int> m_failing;
    mutable QMutex m_addedMutex;
    QList<LibraryPicture> m_added;
    int m_syncs = 0;
    QString m_syncFailure;
    std::function<void(int)> m_onAdd;
    std::function<void()> m_onSync;
    int m_requests = 0;
    QString m_location;
    mutable QMutex m_holdMutex;
    int m_holdAt = 0;
    std::function<void()> m_held;
};
