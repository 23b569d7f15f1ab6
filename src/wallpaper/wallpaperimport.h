#pragma once
// The wallpaper import: the picked picture read through the checked reader, redrawn
// upright and cropped to its centred square off the main thread, the customWallpaper
// preference, customWallpaper.jpg written by the ImageSaver, and once that write has
// succeeded the wallpaper-inspired themes. A refused picture changes nothing.
#include "imagesaver.h"
#include "imagetothememodel.h"
#include "picturereader.h"
#include "preferences.h"
#include "usagesignals.h"
#include <QObject>
#include <QPointer>
#include <QRect>

class WallpaperImport : public QObject
{
    Q_OBJECT
public:
    struct Services {
        jsonLists *lists = nullptr;
        preferences *prefs = nullptr;
        UsageSignals *usageSignals = nullptr; // null: no signal
        QString documentsDir;
    };
    static inline const QString baseName = QStringLiteral("customWallpaper");

    explicit WallpaperImport(const Services &services, QObject *parent = nullptr);

    // The centred square of a picture of `size`: side the shorter edge.
    [[nodiscard]] static QRect centredSquare(const QSize &size);
    struct Prepared {
        QImage square; // null when the redraw or the crop gave nothing
        PictureReader::Refusal refusal = PictureReader::Refusal::None;
    };
    // Read (orientation applied), redrawn with an alpha channel, cropped. Any thread.
    [[nodiscard]] static Prepared prepare(const QString &path);

    // Starts an import; the outcome arrives through the signals on this object's thread.
    void start(const QString &path);
    [[nodiscard]] bool busy() const { return m_pending > 0; }
    [[nodiscard]] QString wallpaperPath() const;
    // Deletes this object now when idle, otherwise once the running import has ended,
    // so that leaving a screen never cuts an import short.
    void deleteWhenIdle();

signals:
    void busyChanged();
    // The picture was refused; `message` says why. Nothing changed.
    void refused(const QString &message);
    // The preference is set and the write has started: the moment for the usage signal
    // and, from the introduction, the success feedback.
    void imported();
    void written();
    void writeFailed(const QString &error);
    void themesGenerated(int themeCount);

private:
    void begin();
    void end();
    void accept(const QImage &square);

    QString m_documentsDir;
    QPointer<preferences> m_prefs;
    QPointer<UsageSignals> m_usageSignals;
    ImageSaver m_saver;
    ImageToThemeModel m_model;
    int m_pending = 0; // stages in flight: preparing, writing, generating
    quint64 m_latest = 0; // the import whose picture counts; older ones are dropped
    bool m_deleteWhenIdle = false;
};
