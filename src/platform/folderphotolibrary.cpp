/*
 * Keeps a photo library as a plain folder, with the user's access answer in a small JSON file. The
 * status decides whether add may write; it changes through answerPrompt or changeAccessInSettings,
 * which both go through remember. An export adds its pictures in order of position and then calls
 * sync, which puts the files gathered in m_unsynced on the disk together.
 */
#include "folderphotolibrary.h"
#include "atomicfile.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcPhotos, "lumora.photos")

namespace {
const QString accessKey = QStringLiteral("photoLibraryAddAccess");
}

FolderPhotoLibrary::FolderPhotoLibrary(const QString &folder, const QString &accessFile,
                                       std::optional<AuthorizationStatus> forced, QObject *parent)
    : PhotoLibrary(parent), m_folder(folder), m_accessFile(accessFile)
{
    // A forced status bypasses the file: it is not read here, and remember does not write it.
    if (forced) {
        m_forced = true;
        m_status = *forced;
        return;
    }
    QFile f(m_accessFile);
    if (AtomicFile::followsLinkRule(m_accessFile) && f.open(QIODevice::ReadOnly)) {
        // A negative result means no known status name, and m_status keeps its default.
        const int s = statusFromName(QJsonDocument::fromJson(f.readAll()).object().value(accessKey).toString());
        if (s >= 0)
            m_status = AuthorizationStatus(s);
    }
}

void FolderPhotoLibrary::requestAuthorization()
{
    if (m_status == NotDetermined) {
        emit promptRequested();
        return;
    }
    const AuthorizationStatus s = m_status;
    // Answered from the event loop, so the signal comes after this call has returned, as it does
    // when the user is prompted. The status is copied and stays that of the time of asking.
    QTimer::singleShot(0, this, [this, s] { emit authorizationAnswered(s); });
}

void FolderPhotoLibrary::answerPrompt(bool allow)
{
    // A late or repeated answer must not overturn a decision already made.
    if (m_status != NotDetermined)
        return;
    remember(allow ? Authorized : Denied);
    const AuthorizationStatus s = m_status;
    QTimer::singleShot(0, this, [this, s] { emit authorizationAnswered(s); });
}

void FolderPhotoLibrary::changeAccessInSettings(bool allow)
{
    // Unlike answerPrompt this may overturn an earlier decision, but not a restriction.
    if (m_status != Restricted)
        remember(allow ? Authorized : Denied);
}

void FolderPhotoLibrary::remember(AuthorizationStatus s)
{
    // The new status holds for this run even when saving it fails below; saveFailed then reports
    // that.
    m_status = s;
    emit authorizationStatusChanged();
    if (m_forced)
        return;
    (void)AtomicFile::makeFolder(QFileInfo(m_accessFile).absolutePath());
    const QString error = AtomicFile::write(m_accessFile, QJsonDocument(QJsonObject{{accessKey, statusName(s)}}).toJson());
    if (error.isEmpty())
        return;
    qCWarning(lcPhotos).noquote() << "Error saving photo access answer:" << error;
    emit saveFailed(m_accessFile, error);
}

QString FolderPhotoLibrary::choosePrefix() const
{
    // Every export gets its own time stamp, so a repeated export never overwrites an
    // earlier one and the folder sorts by export, then by list order.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // If files already start with "20250102-030405 ", the next prefix tried is
    // "20250102-030405-2", then "-3", until none match.
    const QDir dir(m_folder);
    QString prefix = stamp;
    for (int n = 2; !dir.entryList({prefix + QStringLiteral(" *")}, QDir::Files).isEmpty(); ++n)
        prefix = stamp + u'-' + QString::number(n);
    return prefix;
}

QString FolderPhotoLibrary::add(const LibraryPicture &picture)
{
    if (!allowsAdding(m_status))
        return QStringLiteral("no access to the photo library");
    if (!AtomicFile::makeFolder(m_folder).isEmpty())
        return QStringLiteral("cannot create %1").arg(m_folder);
    QString name = pictureFileName(picture);
    // The first picture of an export picks the prefix and the later ones share it, so position 1
    // has to come first.
    if (m_prefixed) {
        if (picture.position <= 1 || m_prefix.isEmpty())
            m_prefix = choosePrefix();
        name = m_prefix + u' ' + name;
    }
    const QString path = QDir(m_folder).filePath(name);
    if (const QString error = AtomicFile::write(path, picture.data, std::nullopt, AtomicFile::Sync::Later);
        !error.isEmpty())
        return error;
    m_lastSaved = path;
    // Listed only after a successful write, so sync is not asked for a file that was never made.
    m_unsynced.append(path);
    qCDebug(lcPhotos) << "Saved" << path;
    return {};
}

QString FolderPhotoLibrary::sync()
{
    // The list is emptied as it is handed over, so the next export starts with its own files
    // whatever the result.
    const QString error = AtomicFile::syncFiles(std::exchange(m_unsynced, {}), m_fileSync);
    if (!error.isEmpty())
        qCWarning(lcPhotos).noquote() << "Error syncing the saved pictures:" << error;
    return error;
}
