#include "wallpaperimport.h"
#include "atomicfile.h"
#include "picturefiles.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include "wallpaperlock.h"
#include <QLockFile>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QUuid>
#include <QtConcurrent>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <signal.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcWallpaperImport, "lumora.wallpaper.import")

namespace {
QString finalPath(const QString &documentsDir)
{
    return QDir(documentsDir).filePath(WallpaperImport::baseName + QStringLiteral(".jpg"));
}

// rename(2) replaces the target in one step (QFile::rename refuses an existing one); a
// link in the target's place is replaced itself, never written through.
QString renameOver(const QString &from, const QString &to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

struct Staged {
    QString path;
    std::optional<QList<Theme>> themes; // nullopt: the written file could not be read back
};
} // namespace

WallpaperImport::WallpaperImport(const Services &services, QObject *parent)
    : QObject(parent),
      m_documentsDir(services.documentsDir),
      m_prefs(services.prefs),
      m_usageSignals(services.usageSignals),
      m_saver(services.documentsDir),
      m_lists(services.lists)
{
    recover(m_documentsDir, m_lists);
    // The themes are made from the file as written, before it takes the wallpaper's place.
    connect(&m_saver, &ImageSaver::written, this, [this](const QString &path) {
        auto *watcher = new QFutureWatcher<Staged>(this);
        connect(watcher, &QFutureWatcher<Staged>::finished, this, [this, watcher] {
            watcher->deleteLater();
            const Staged staged = watcher->result();
            if (staged.themes) {
                commit(staged.path, *staged.themes);
            } else {
                QFile::remove(staged.path);
                qCWarning(lcWallpaperImport).noquote() << QStringLiteral("Error: Unable to load image at ") + staged.path;
            }
            finishedWork();
        });
        watcher->setFuture(QtConcurrent::run([path] {
            const auto palette = ImageToThemeModel::paletteOfFile(path);
            return Staged{path, palette ? std::optional(ImageToThemeModel::themesFor(*palette)) : std::nullopt};
        }));
    });
    m_saver.errorHandler = [this](const QString &error) {
        emit writeFailed(error);
        finishedWork();
    };
}

QString WallpaperImport::pendingPath(const QString &documentsDir)
{
    return QDir(documentsDir).filePath(QStringLiteral(".customWallpaper.pending.jpg"));
}

bool WallpaperImport::switchIn(const QString &documentsDir, jsonLists *lists, const QList<Theme> &themes,
                               const Gate &gate, QString *error)
{
    // The pending picture is the journal: while it exists the change is under way, and
    // recover() finishes it. Its themes are saved first, then it takes the picture's name.
    const QList<Theme> before = lists ? lists->wallpaperThemes() : QList<Theme>();
    const auto giveUp = [&](const QString &why) {
        *error = why;
        QFile::remove(pendingPath(documentsDir));
        return false;
    };
    if (lists) {
        const qsizetype failures = lists->failedSaves().size();
        lists->replaceWallpaperThemes(themes);
        if (lists->failedSaves().size() > failures) {
            lists->replaceWallpaperThemes(before); // in memory too the earlier pair holds
            return giveUp(lists->failedSaves().constLast());
        }
    }
    if (gate)
        gate(Step::ThemesSaved);
    if (const QString failure = renameOver(pendingPath(documentsDir), finalPath(documentsDir)); !failure.isEmpty()) {
        // The picture stays: so do its themes.
        if (lists)
            lists->replaceWallpaperThemes(before);
        return giveUp(failure);
    }
    if (gate)
        gate(Step::Switched);
    return true;
}

QString WallpaperImport::stagedName()
{
    // The process's id tells a picture whose import is still running from one left by a
    // process that died between writing it and its change.
    return QStringLiteral("%1-%2-%3").arg(baseName).arg(::getpid()).arg(QUuid::createUuid().toString(QUuid::Id128));
}

void WallpaperImport::removeLeftovers(const QString &documentsDir)
{
    if (documentsDir.isEmpty())
        return;
    static const QRegularExpression staged(QStringLiteral("^customWallpaper-(?:([0-9]+)-)?[0-9a-f]{32}\\.jpg$"));
    const QDir folder(documentsDir);
    for (const QString &name : folder.entryList({baseName + QStringLiteral("-*.jpg")}, QDir::Files | QDir::System)) {
        const QRegularExpressionMatch match = staged.match(name);
        if (!match.hasMatch())
            continue;
        // Without an id: written by an earlier version, which finished or dropped it at once.
        bool numbered = false;
        const qint64 pid = match.captured(1).toLongLong(&numbered);
        const bool running = numbered && (pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno == EPERM);
        if (!running)
            QFile::remove(folder.filePath(name));
    }
}

void WallpaperImport::recover(const QString &documentsDir, jsonLists *lists)
{
    removeLeftovers(documentsDir);
    if (documentsDir.isEmpty() || !QFileInfo::exists(pendingPath(documentsDir)))
        return;
    if (const auto lock = WallpaperLock::take(documentsDir))
        finishPending(documentsDir, lists);
}

void WallpaperImport::recoverInBackground(const QString &documentsDir, jsonLists *lists, QObject *context,
                                          std::function<void()> done)
{
    struct Found {
        PictureFiles::Stamp stamp;
        std::optional<QList<Theme>> themes;
    };
    auto *watcher = new QFutureWatcher<Found>(context);
    QObject::connect(watcher, &QFutureWatcher<Found>::finished, context,
                     [watcher, documentsDir, lists = QPointer<jsonLists>(lists), done = std::move(done)] {
        watcher->deleteLater();
        const Found found = watcher->result();
        if (found.stamp.exists()) {
            if (const auto lock = WallpaperLock::take(documentsDir)) {
                // Another process may have finished or replaced it meanwhile.
                QString error;
                if (PictureFiles::stamp(pendingPath(documentsDir)) != found.stamp)
                    finishPending(documentsDir, lists);
                else if (!found.themes)
                    QFile::remove(pendingPath(documentsDir));
                else if (!switchIn(documentsDir, lists, *found.themes, {}, &error))
                    qCWarning(lcWallpaperImport).noquote() << "Could not finish the interrupted wallpaper change:" << error;
            }
        }
        if (done)
            done();
    });
    watcher->setFuture(QtConcurrent::run([documentsDir] {
        removeLeftovers(documentsDir);
        Found found;
        found.stamp = PictureFiles::stamp(pendingPath(documentsDir));
        if (found.stamp.exists())
            if (const auto palette = ImageToThemeModel::paletteOfFile(pendingPath(documentsDir)))
                found.themes = ImageToThemeModel::themesFor(*palette);
        return found;
    }));
}

void WallpaperImport::finishPending(const QString &documentsDir, jsonLists *lists)
{
    if (!QFileInfo::exists(pendingPath(documentsDir)))
        return;
    const auto palette = ImageToThemeModel::paletteOfFile(pendingPath(documentsDir));
    if (!palette) {
        QFile::remove(pendingPath(documentsDir));
        return;
    }
    QString error;
    if (!switchIn(documentsDir, lists, ImageToThemeModel::themesFor(*palette), {}, &error))
        qCWarning(lcWallpaperImport).noquote() << "Could not finish the interrupted wallpaper change:" << error;
}

WallpaperImport::Prepared WallpaperImport::prepare(const QString &path, const PictureReader::Limits &limits)
{
    Prepared out;
    // Only the square is decoded: a 48-megapixel photo is never held whole, and the square
    // is kept at its full resolution so that the themes made from it stay as they were.
    PictureReader::Result read = PictureReader::read(path, limits, {}, PictureReader::Crop::CentredSquare);
    out.refusal = read.refusal;
    if (!read.ok() || read.image.isNull())
        return out;
    // The reader has applied the picture's orientation; with an alpha channel the pixels are
    // plain upright ones. Converted in place: a decoded JPEG has as many bytes a pixel.
    out.square = std::move(read.image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return out;
}

QString WallpaperImport::wallpaperPath() const
{
    return finalPath(m_documentsDir);
}

void WallpaperImport::start(const QString &path)
{
    const quint64 id = ++m_latest;
    startedWork();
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
        finishedWork();
    });
    watcher->setFuture(QtConcurrent::run([path] { return prepare(path); }));
}

void WallpaperImport::accept(const QImage &square)
{
    startedWork();
    m_saver.writeJPEG(square, stagedName());
    // Neither waits for the write or the themes.
    if (m_usageSignals)
        m_usageSignals->send(QStringLiteral("CustomWallpaperImported"));
    emit imported();
}

void WallpaperImport::commit(const QString &stagedPath, const QList<Theme> &themes)
{
    const auto lock = WallpaperLock::take(m_documentsDir);
    if (!lock) {
        QFile::remove(stagedPath);
        emit writeFailed(QStringLiteral("another wallpaper import is still running"));
        return;
    }
    if (m_gate)
        m_gate(Step::Locked);
    // A change a killed process left half done goes in first, so that this one is the last.
    finishPending(m_documentsDir, m_lists);
    if (const QString failure = renameOver(stagedPath, pendingPath(m_documentsDir)); !failure.isEmpty()) {
        QFile::remove(stagedPath);
        emit writeFailed(failure);
        return;
    }
    if (m_gate)
        m_gate(Step::Staged);
    if (QString error; !switchIn(m_documentsDir, m_lists, themes, m_gate, &error)) {
        emit writeFailed(error);
        return;
    }
    // Any text that differs from one import to the next identifies the picture.
    if (m_prefs) {
        const QSize size = QImageReader(wallpaperPath()).size();
        m_prefs->setCustomWallpaper(QStringLiteral("QImage(%1x%2) %3")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    }
    emit written();
    emit themesGenerated(int(themes.size()));
}

void WallpaperImport::startedWork()
{
    if (m_pending++ == 0)
        emit busyChanged();
}

void WallpaperImport::finishedWork()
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
