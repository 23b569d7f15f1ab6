#include "wallpaperimport.h"
#include <QDir>
#include <QFutureWatcher>
#include <QUuid>
#include <QtConcurrent>

WallpaperImport::WallpaperImport(const Services &services, QObject *parent)
    : QObject(parent),
      m_documentsDir(services.documentsDir),
      m_prefs(services.prefs),
      m_usageSignals(services.usageSignals),
      m_saver(services.documentsDir),
      m_model(services.lists)
{
    // The themes are made from the file as written, so only a completed write starts them.
    m_saver.successHandler = [this] {
        emit written();
        begin();
        m_model.generate(wallpaperPath());
        end();
    };
    m_saver.errorHandler = [this](const QString &error) {
        emit writeFailed(error);
        end();
    };
    connect(&m_model, &ImageToThemeModel::generated, this, [this](int count) {
        emit themesGenerated(count);
        end();
    });
    connect(&m_model, &ImageToThemeModel::failed, this, &WallpaperImport::end);
}

QRect WallpaperImport::centredSquare(const QSize &size)
{
    const int side = std::min(size.width(), size.height());
    if (side <= 0)
        return {};
    return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

WallpaperImport::Prepared WallpaperImport::prepare(const QString &path)
{
    Prepared out;
    const PictureReader::Result read = PictureReader::read(path);
    out.refusal = read.refusal;
    if (!read.ok())
        return out;
    // The reader has applied the picture's orientation; drawing it into a bitmap with an
    // alpha channel gives plain upright pixels. Cropped first: the whole picture redrawn
    // would be a second one as large (183 MB for a 48-megapixel photo).
    const QRect square = centredSquare(read.image.size());
    if (read.image.isNull() || square.isEmpty())
        return out;
    out.square = read.image.copy(square).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return out;
}

QString WallpaperImport::wallpaperPath() const
{
    return QDir(m_documentsDir).filePath(baseName + QStringLiteral(".jpg"));
}

void WallpaperImport::start(const QString &path)
{
    const quint64 id = ++m_latest;
    begin();
    auto *watcher = new QFutureWatcher<Prepared>(this);
    connect(watcher, &QFutureWatcher<Prepared>::finished, this, [this, watcher, id] {
        watcher->deleteLater();
        const Prepared prepared = watcher->result();
        if (id == m_latest) {
            if (prepared.refusal != PictureReader::Refusal::None)
                emit refused(PictureReader::message(prepared.refusal));
            else if (!prepared.square.isNull())
                accept(prepared.square);
            // A redraw or crop that gave nothing stops without a word.
        }
        end();
    });
    watcher->setFuture(QtConcurrent::run(&WallpaperImport::prepare, path));
}

void WallpaperImport::accept(const QImage &square)
{
    // Any text that differs from one import to the next identifies the picture.
    if (m_prefs)
        m_prefs->setCustomWallpaper(QStringLiteral("QImage(%1x%2) %3")
                                        .arg(square.width())
                                        .arg(square.height())
                                        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    begin();
    m_saver.writeJPEG(square, baseName);
    // Neither waits for the write or the themes.
    if (m_usageSignals)
        m_usageSignals->send(QStringLiteral("CustomWallpaperImported"));
    emit imported();
}

void WallpaperImport::begin()
{
    if (m_pending++ == 0)
        emit busyChanged();
}

void WallpaperImport::end()
{
    if (--m_pending > 0)
        return;
    emit busyChanged();
    if (m_deleteWhenIdle)
        deleteLater();
}

void WallpaperImport::deleteWhenIdle()
{
    if (m_pending == 0)
        delete this;
    else
        m_deleteWhenIdle = true;
}
