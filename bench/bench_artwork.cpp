// Generation time of every picture at export size (1500 px), cold, and a warm lookup.
#include "artwork.h"
#include <QtTest>

class BenchArtwork : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before cold() because of the _data suffix, giving each picture its own
    // result.
    void cold_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &n : Artwork::names())
            QTest::newRow(qPrintable(n)) << n;
    }
    void cold()
    {
        QFETCH(QString, name);
        // The body may repeat, so the cache is cleared inside it, and that clearing is timed too.
        QBENCHMARK {
            Artwork::clearCache();
            const QImage img = Artwork::image(name, QSize(1500, 1500));
            QVERIFY(!img.isNull());
        }
    }
    void warmTile()
    {
        // Fills the cache before timing; an equal cacheKey later shows the lookup shared this
        // image's data.
        const QImage first = Artwork::image(QStringLiteral("WhiteMarble"), QSize(195, 195));
        QBENCHMARK {
            const QImage img = Artwork::image(QStringLiteral("WhiteMarble"), QSize(195, 195));
            QVERIFY(img.cacheKey() == first.cacheKey());
        }
    }
};

QTEST_MAIN(BenchArtwork)
#include "bench_artwork.moc"
