#include "palette.h"
#include "picturefixtures.h"
#include <QPainter>
#include <QtTest>

using R = Palette::Role;
Q_DECLARE_METATYPE(R)

namespace {
QImage stripes(const QList<QColor> &colours)
{
    return fixtures::stripes(colours, {600, 200});
}

// One colour made for each role: lightness and saturation well inside its bounds only.
const QColor vibrant(230, 30, 40), lightVibrant(250, 200, 120), darkVibrant(20, 40, 120), muted(140, 120, 110),
    lightMuted(215, 205, 195), darkMuted(60, 55, 45);

// A photo-like picture: soft gradients with grain, so that many bins are occupied.
QImage photo()
{
    QImage image(640, 420, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 420);
    sky.setColorAt(0, QColor(30, 70, 160));
    sky.setColorAt(0.6, QColor(240, 150, 90));
    sky.setColorAt(1, QColor(40, 30, 35));
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(250, 220, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(420, 250), 60, 60);
    p.end();
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int n = int(seed >> 28) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255), qBound(0, qBlue(c) + n, 255));
        }
    }
    return image;
}
} // namespace

class TestPalette : public QObject
{
    Q_OBJECT
private slots:
    // Each role finds the one colour made for it, exactly (six colours fill six boxes).
    void eachRoleFindsItsColour()
    {
        const Palette palette = Palette::extract(stripes({muted, lightMuted, vibrant, darkMuted, darkVibrant, lightVibrant}));
        const QList<std::pair<R, QColor>> expected{{R::Vibrant, vibrant},         {R::Muted, muted},
                                                   {R::DarkVibrant, darkVibrant}, {R::DarkMuted, darkMuted},
                                                   {R::LightVibrant, lightVibrant}, {R::LightMuted, lightMuted}};
        for (const auto &[role, colour] : expected) {
            QVERIFY2(palette.swatch(role), qPrintable(Palette::roleName(role)));
            QCOMPARE(palette.swatch(role)->color, colour);
            QCOMPARE(*palette.hex(role), colour.name().toUpper());
        }
    }

    // Roles that no colour fits stay empty; nothing is made up.
    void missingRolesStayEmpty_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QStringList>("present");
        QTest::newRow("greys only") << stripes({QColor(40, 40, 40), QColor(128, 128, 128), QColor(220, 220, 220)})
                                    << QStringList{"muted", "darkMuted", "lightMuted"};
        QTest::newRow("vibrant and muted") << stripes({vibrant, muted}) << QStringList{"vibrant", "muted"};
        QImage clear(50, 50, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        QTest::newRow("transparent") << clear << QStringList{};
        QTest::newRow("null") << QImage() << QStringList{};
    }
    void missingRolesStayEmpty()
    {
        QFETCH(QImage, image);
        QFETCH(QStringList, present);
        const Palette palette = Palette::extract(image);
        QStringList found;
        for (int r = 0; r < Palette::roleCount; ++r) {
            if (palette.swatch(R(r)))
                found << Palette::roleName(R(r));
        }
        found.sort();
        present.sort();
        QCOMPARE(found, present);
    }

    // The same pixels give the same palette, on any thread, however large the picture.
    void deterministic()
    {
        const QImage picture = photo();
        const Palette first = Palette::extract(picture);
        int roles = 0;
        for (int r = 0; r < Palette::roleCount; ++r)
            roles += first.swatch(R(r)).has_value();
        QVERIFY(roles >= 4);
        QCOMPARE(Palette::extract(picture).toJson(), first.toJson());
        QCOMPARE(Palette::extractAsync(picture).result().toJson(), first.toJson());
        // A copy in another pixel format is the same picture.
        QCOMPARE(Palette::extract(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)).toJson(), first.toJson());
    }

    // A sun on a sky: the sun is the light vibrant colour, the dusk the dark ones.
    void photoRoles()
    {
        const Palette palette = Palette::extract(photo());
        QVERIFY(palette.swatch(R::LightVibrant));
        const QColor sun = palette.swatch(R::LightVibrant)->color;
        QVERIFY2(sun.hueF() > 0.05 && sun.hueF() < 0.2 && sun.lightnessF() >= 0.55, qPrintable(sun.name()));
        QVERIFY(palette.swatch(R::DarkVibrant) || palette.swatch(R::DarkMuted));
    }

    // JSON: every role, "#RRGGBB" or null.
    void json()
    {
        const QJsonObject json = Palette::extract(stripes({vibrant, muted})).toJson();
        QCOMPARE(json.keys().size(), 6);
        QCOMPARE(json.value(u"vibrant"_qs).toString(), u"#E61E28"_qs);
        QCOMPARE(json.value(u"muted"_qs).toString(), u"#8C786E"_qs);
        for (const QString &key : {u"darkVibrant"_qs, u"darkMuted"_qs, u"lightVibrant"_qs, u"lightMuted"_qs})
            QVERIFY2(json.value(key).isNull(), qPrintable(key));
    }
};

QTEST_GUILESS_MAIN(TestPalette)
#include "tst_palette.moc"
