/*
 * Turns a picture into a JPEG file off the calling thread and reports back through the saver's
 * event loop. writeJPEG checks the name, then queues encodeAndWrite on a private one-thread pool;
 * the Outcome it returns comes back through a QFutureWatcher, whose finished handler runs the
 * callbacks and emits the signals. The worker touches only its own arguments, so the saver's
 * members need no lock.
 */
#include "imagesaver.h"
#include "atomicfile.h"
#include "plainfilename.h"
#include <QBuffer>
#include <QDir>
#include <QFutureWatcher>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QTimer>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcImageSaver, "lumora.imagesaver")

namespace {
// Three results: encoded false is a picture that gave no data, encoded with an error is a failed
// write, encoded without one is a file written.
struct Outcome {
    bool encoded = false;
    QString path;
    QString error; // empty: written
};

Outcome encodeAndWrite(const QImage &image, const QString &path)
{
    Outcome o;
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(50);
        // A failed encode may leave partial bytes; clearing them makes empty data the single sign
        // of failure tested below.
        if (image.isNull() || !writer.write(image))
            data.clear();
    }
    if (data.isEmpty())
        return o;
    o.encoded = true;
    o.path = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The desktop form of complete file protection: only the owner may read it.
    o.error = AtomicFile::write(path, data, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return o;
}
} // namespace

ImageSaver::ImageSaver(const QString &documentsDir, QObject *parent) : QObject(parent), m_documentsDir(documentsDir)
{
    // One low-priority thread: writes of the same file land in the order they were asked for.
    m_pool.setMaxThreadCount(1);
    m_pool.setThreadPriority(QThread::LowestPriority);
}

ImageSaver::~ImageSaver()
{
    // Handlers of writes finishing here don't run: their watchers are children and go with the
    // saver.
    m_pool.waitForDone();
}

void ImageSaver::writeJPEG(const QImage &image, const QString &name)
{
    if (!PlainFileName::isPlain(name)) {
        const QString error = QStringLiteral("not a plain file name: \"%1\"").arg(name);
        qCWarning(lcImageSaver).noquote() << "Error saving image:" << error;
        // Reported like any other failed write: later, never inside this call.
        QTimer::singleShot(0, this, [this, error] {
            if (errorHandler)
                errorHandler(error);
            emit failed(error);
        });
        return;
    }
    const QString path = QDir(m_documentsDir).filePath(name + QStringLiteral(".jpg"));
    auto *watcher = new QFutureWatcher<Outcome>(this);
    connect(watcher, &QFutureWatcher<Outcome>::finished, this, [this, watcher] {
        watcher->deleteLater();
        const Outcome o = watcher->result();
        if (!o.encoded)
            return;
        if (!o.error.isEmpty()) {
            qCWarning(lcImageSaver).noquote() << "Error saving image:" << o.error;
            if (errorHandler)
                errorHandler(o.error);
            emit failed(o.error);
            return;
        }
        if (successHandler)
            successHandler();
        emit written(o.path);
    });
    // Set after the connect, so a quick finish isn't missed. The task holds its own implicitly
    // shared QImage, so the caller may change or drop its picture.
    watcher->setFuture(QtConcurrent::run(&m_pool, encodeAndWrite, image, path));
}

void ImageSaver::waitForDone()
{
    // Returns once the files are dealt with; the handlers still need the event loop to run.
    m_pool.waitForDone();
}
