/*
 * Turns a picture file into a short list of two-colour themes. generate() runs paletteOfFile() on
 * the thread pool; the watcher's finished handler, back on the model's thread, builds the themes
 * with themesFor(), hands them to the saved lists and ends in generated() or failed(). The worker
 * lambda captures just the path, so it touches no member of the model.
 */
#include "imagetothememodel.h"
#include "picturereader.h"
#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcWallpaperThemes, "lumora.wallpaper")

ImageToThemeModel::ImageToThemeModel(jsonLists *lists, QObject *parent) : QObject(parent), m_lists(lists) {}

QList<Theme> ImageToThemeModel::themesFor(const Palette &palette)
{
    QList<Theme> themes;
    // With DarkMuted missing and the other swatches present, Light Duo and Muted drop out and
    // three themes remain.
    const auto add = [&](const QString &title, const std::optional<QString> &icon, const std::optional<QString> &background) {
        if (icon && background)
            themes << Theme::made(title, *icon, *background);
    };
    add(QStringLiteral("Wallpaper Solid"), QStringLiteral("FFFFFF"), palette.hex(Palette::Vibrant));
    add(QStringLiteral("Wallpaper Light Duo"), palette.hex(Palette::DarkMuted), palette.hex(Palette::LightVibrant));
    add(QStringLiteral("Wallpaper Dark Duo"), palette.hex(Palette::LightMuted), palette.hex(Palette::DarkVibrant));
    add(QStringLiteral("Wallpaper Muted"), palette.hex(Palette::LightVibrant), palette.hex(Palette::DarkMuted));
    add(QStringLiteral("Wallpaper Light Muted"), palette.hex(Palette::DarkVibrant), palette.hex(Palette::LightMuted));
    return themes;
}

std::optional<Palette> ImageToThemeModel::paletteOfFile(const QString &path, QString *error)
{
    // Twice the sampling size: the decoder's fast downscaling stays ahead of the sampler's.
    const PictureReader::Result read =
        PictureReader::read(path, {}, QSize(2 * Palette::sampleSide, 2 * Palette::sampleSide));
    if (!read.ok()) {
        if (error)
            *error = PictureReader::message(read.refusal);
        return std::nullopt;
    }
    return Palette::extract(read.image);
}

void ImageToThemeModel::generate(const QString &path)
{
    // A count and not a flag: a second call may start before the first has finished.
    ++m_running;
    auto *watcher = new QFutureWatcher<std::optional<Palette>>(this);
    connect(watcher, &QFutureWatcher<std::optional<Palette>>::finished, this, [this, watcher, path] {
        watcher->deleteLater();
        // Lowered before the signals, so a slot that asks busy() no longer sees this run.
        --m_running;
        const std::optional<Palette> palette = watcher->result();
        if (!palette) {
            qCWarning(lcWallpaperThemes).noquote() << QStringLiteral("Error: Unable to load image at ") + path;
            emit failed();
            return;
        }
        const QList<Theme> themes = themesFor(*palette);
        if (m_lists)
            m_lists->replaceWallpaperThemes(themes);
        emit generated(int(themes.size()));
    });
    // Set after the connect, so that a quickly finished run is still reported.
    watcher->setFuture(QtConcurrent::run([path] { return paletteOfFile(path); }));
}
