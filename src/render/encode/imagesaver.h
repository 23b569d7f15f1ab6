#pragma once
// Stores a picture as "<name>.jpg" in the documents folder: encoded (quality 0.5) and
// written atomically on a low-priority background thread, readable by the owner only,
// with the handlers run afterwards on the thread that owns the saver.
#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <functional>

class ImageSaver : public QObject
{
    Q_OBJECT
public:
    explicit ImageSaver(const QString &documentsDir, QObject *parent = nullptr);
    ~ImageSaver() override;

    std::function<void()> successHandler;
    std::function<void(const QString &error)> errorHandler;

    // name must be a plain file name without extension ("customWallpaper"). A picture that
    // gives no JPEG data writes nothing and reports nothing.
    void writeJPEG(const QImage &image, const QString &name);
    // Waits for the writes started so far (tests, quitting).
    void waitForDone();

signals:
    void written(const QString &path);
    void failed(const QString &error);

private:
    QString m_documentsDir;
    QThreadPool m_pool;
};
