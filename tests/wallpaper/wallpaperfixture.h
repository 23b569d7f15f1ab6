#pragma once
// The shared objects an import needs, fresh in a temporary folder, with a recording
// analytics client; and pictures made for the tests.
#include "jsonlists.h"
#include "picturefixtures.h"
#include "preferences.h"
#include "recordinganalyticsclient.h"
#include "usagesignals.h"
#include "userdefaults.h"
#include "wallpaperimport.h"
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

struct WallpaperFixture {
    WallpaperFixture()
        : store(dir.filePath(u"defaults.json"_qs)),
          prefs(&store),
          lists(dir.filePath(u"Documents"_qs), dir.filePath(u"no-defaults"_qs)),
          gate([this] { return prefs.shareAnalytics(); }, &analytics, InfoDictionary(QJsonObject{})),
          import({&lists, &prefs, &gate, dir.filePath(u"Documents"_qs)})
    {
    }

    // Starts an import of `path` and waits until it has ended, whatever the outcome.
    void run(const QString &path)
    {
        import.start(path);
        QVERIFY(import.busy());
        QVERIFY(QTest::qWaitFor([this] { return !import.busy(); }, 20000));
    }
    [[nodiscard]] QString picture(const QString &name, const QByteArray &bytes) const
    {
        const QString path = dir.filePath(name);
        fixtures::write(path, bytes);
        return path;
    }
    [[nodiscard]] QString wallpaperPath() const { return dir.filePath(u"Documents/customWallpaper.jpg"_qs); }
    [[nodiscard]] QStringList sentNames() const
    {
        QStringList out;
        for (const auto &s : analytics.sent())
            out << s.name;
        return out;
    }

    QTemporaryDir dir;
    UserDefaults store;
    preferences prefs;
    jsonLists lists;
    RecordingAnalyticsClient analytics;
    UsageSignals gate;
    WallpaperImport import;
};

namespace wallpaperFixtures {

// Bands of colour: `before` pixels of red, the middle green, `after` pixels of blue, along
// the longer side; the centred square is all green.
inline QImage bands(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 0));
    QPainter p(&image);
    const bool wide = size.width() >= size.height();
    const int extra = wide ? size.width() - size.height() : size.height() - size.width();
    const int before = extra / 2, after = extra - before;
    const int longSide = wide ? size.width() : size.height();
    const QRect first = wide ? QRect(0, 0, before, size.height()) : QRect(0, 0, size.width(), before);
    const QRect last = wide ? QRect(longSide - after, 0, after, size.height()) : QRect(0, longSide - after, size.width(), after);
    p.fillRect(first, Qt::red);
    p.fillRect(last, Qt::blue);
    return image;
}

// A colourful picture whose palette fills every role: the six role colours in bands.
inline QImage sixColours(QSize size = {480, 320}, bool warm = true)
{
    const QList<QColor> colours = warm ? QList<QColor>{{230, 30, 40}, {250, 200, 120}, {20, 40, 120},
                                                       {140, 120, 110}, {215, 205, 195}, {60, 55, 45}}
                                       : QList<QColor>{{30, 160, 220}, {170, 240, 150}, {90, 20, 100},
                                                       {110, 125, 135}, {200, 210, 220}, {45, 50, 60}};
    // Bands across the width, so that the centred square of a landscape keeps all six.
    return fixtures::stripes(colours, size.transposed()).transformed(QTransform().rotate(90));
}

// A JPEG whose metadata says "rotate 90° clockwise to show" (orientation 6).
inline QByteArray jpegWithOrientation(const QImage &stored, quint16 orientation)
{
    QByteArray jpeg = fixtures::encode(stored, "JPEG", 95);
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    tiff += QByteArray("\x01\0", 2);                                  // one entry
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);                // Orientation, SHORT, 1
    tiff += char(orientation & 0xFF);
    tiff += char(orientation >> 8);
    tiff += QByteArray(2, '\0');
    tiff += QByteArray(4, '\0');                                      // no next IFD
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    const int length = body.size() + 2;
    app1 += char(length >> 8);
    app1 += char(length & 0xFF);
    app1 += body;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

} // namespace wallpaperFixtures
