#pragma once
// The desktop photo library: a folder of pictures with emulated add-only access. The
// answer to our prompt is remembered in a small file; a forced state (given at
// start-up) overrides it for tests and demos and is never written back.
#include "atomicfile.h"
#include "photolibrary.h"
#include <QStringList>
#include <optional>

class FolderPhotoLibrary : public PhotoLibrary
{
    Q_OBJECT
public:
    FolderPhotoLibrary(const QString &folder, const QString &accessFile,
                       std::optional<AuthorizationStatus> forced = std::nullopt, QObject *parent = nullptr);

    [[nodiscard]] AuthorizationStatus authorizationStatus() const override { return m_status; }
    void requestAuthorization() override;
    void answerPrompt(bool allow) override;
    void changeAccessInSettings(bool allow) override;
    // Each picture is written whole and renamed into place; sync() then syncs them all and
    // the folder once, rather than one sync a picture.
    QString add(const LibraryPicture &picture) override;
    QString sync() override;
    // Stands in for the system's fsync in sync() (tests).
    void setFileSync(AtomicFile::SyncCall call) { m_fileSync = std::move(call); }
    [[nodiscard]] QString location() const override { return m_folder; }

    [[nodiscard]] QString folder() const { return m_folder; }
    // Off: pictures keep their plain names ("01-Phone.png") and replace earlier files of
    // that name (an export into a folder the user named).
    void setPrefixed(bool on) { m_prefixed = on; }
    [[nodiscard]] QString lastSavedPath() const override { return m_lastSaved; }

private:
    void remember(AuthorizationStatus s);
    [[nodiscard]] QString choosePrefix() const;

    QString m_folder;
    QString m_accessFile;
    bool m_forced = false;
    AuthorizationStatus m_status = NotDetermined;
    QString m_prefix;
    bool m_prefixed = true;
    QString m_lastSaved;
    QStringList m_unsynced;
    AtomicFile::SyncCall m_fileSync;
};
