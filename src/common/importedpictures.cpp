/*
 * Keeps folders of imported pictures and runs the imports that fill them. folder() settles the
 * location, list() picks out the files fit to show, and write() encodes in memory before
 * AtomicFile puts the bytes on disk. start() sends an import to the global thread pool and brings
 * its result map back through a future watcher. endAll() waits on that same pool, so it also waits
 * for other work queued there.
 */
#include "importedpictures.h"
#include "atomicfile.h"
#include "picturereader.h"
#include "plainfilename.h"
#include <QBuffer>
#include <QDir>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent>

QString ImportedPictures::folder(const QString &documentsDir, const QString &folderName, const QLoggingCategory &log)
{
    const QString path = QDir(documentsDir).filePath(folderName);
    const QFileInfo info(path);
    // The link rule is tested first, so no folder is created at a path it refuses.
    if (!AtomicFile::followsLinkRule(path)) {
        qCDebug(log).noquote().nospace() << "Error creating " << folderName << " directory: " << AtomicFile::linkRefusal(path);
    } else if (const QString error = info.exists() ? QString() : AtomicFile::makeFolder(path); !error.isEmpty()) {
        qCDebug(log).noquote().nospace() << "Error creating " << folderName << " directory: could not create " << path;
    } else if (info.exists() && !info.isDir()) {
        qCDebug(log).noquote().nospace() << "Error creating " << folderName << " directory: a file is in the way at " << path;
    }
    return path;
}

std::optional<QFileInfoList> ImportedPictures::list(const QString &dir)
{
    const QDir folder(dir);
    // Tested up front because entryInfoList() gives an empty list for a missing or unreadable
    // folder too, which would look like a folder without pictures.
    if (!AtomicFile::followsLinkRule(dir) || !folder.exists() || !folder.isReadable())
        return std::nullopt;
    QFileInfoList out;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        // The name is tested first: a file refused by name is not inspected at all.
        if (PlainFileName::isPlain(file.fileName()) && PictureReader::inspect(file.filePath()) == PictureReader::Refusal::None)
            out << file;
    }
    return out;
}

bool ImportedPictures::write(const QImage &picture, const QString &path, QString *error)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // JPEG has no alpha channel, so transparency needs PNG. The picture alone decides the format;
    // the suffix of `path` is not consulted.
    const bool encoded = PictureReader::hasAlphaChannel(picture) ? picture.save(&buffer, "PNG")
                                                                 : picture.save(&buffer, "JPEG", 100);
    // `error` is left untouched here, so a caller that reads it should pass in an empty string.
    if (!encoded || data.isEmpty())
        return false;
    const QString failure = AtomicFile::write(path, data);
    if (error)
        *error = failure;
    return failure.isEmpty();
}

void ImportedPictures::start(QObject *context, const Gate &gate, std::function<QVariantMap()> work,
                             std::function<void(const QVariantMap &)> done)
{
    auto *watcher = new QFutureWatcher<QVariantMap>(context);
    // Connected before setFuture(), so that work which ends at once is not missed. With `context`
    // as receiver and parent, its destruction drops the answer but does not stop the work.
    QObject::connect(watcher, &QFutureWatcher<QVariantMap>::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([gate, work = std::move(work)] {
        if (gate)
            gate();
        return work();
    }));
}

void ImportedPictures::endAll()
{
    // Set before the wait; the other way round, the wait would last as long as the decodes.
    PictureReader::setDecodesAbandoned(true);
    QThreadPool::globalInstance()->waitForDone();
}
