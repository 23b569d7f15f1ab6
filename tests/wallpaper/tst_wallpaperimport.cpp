#include "wallpaperfixture.h"
#include <QImageReader>
#include <QJsonDocument>
#include <QProcess>
#include <unistd.h>

namespace {
bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}
QImage readBack(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}
} // namespace

class TestWallpaperImport : public QObject
{
    Q_OBJECT
private slots:
    void centredSquare_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("square");
        QTest::newRow("landscape") << QSize(3000, 2000) << QRect(500, 0, 2000, 2000);
        QTest::newRow("portrait") << QSize(1000, 1500) << QRect(0, 250, 1000, 1000);
        QTest::newRow("square") << QSize(800, 800) << QRect(0, 0, 800, 800);
        QTest::newRow("odd extra rounds down") << QSize(5, 2) << QRect(1, 0, 2, 2);
        QTest::newRow("empty") << QSize(0, 300) << QRect();
    }
    void centredSquare()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, square);
        QCOMPARE(PictureReader::centredSquare(size), square);
    }

    // The crop of real pictures: the red and blue bands outside the centred square are
    // cut away, to the pixel.
    void cropTakesTheCentredSquare_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("side");
        QTest::newRow("3000 × 2000") << QSize(3000, 2000) << 2000;
        QTest::newRow("1000 × 1500") << QSize(1000, 1500) << 1000;
    }
    void cropTakesTheCentredSquare()
    {
        QFETCH(QSize, size);
        QFETCH(int, side);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"bands.png"_qs);
        QVERIFY(fixtures::write(path, fixtures::encode(wallpaperFixtures::bands(size), "PNG")));
        const WallpaperImport::Prepared prepared = WallpaperImport::prepare(path);
        QCOMPARE(prepared.refusal, PictureReader::Refusal::None);
        QCOMPARE(prepared.square.size(), QSize(side, side));
        // Redrawn with an alpha channel, every edge pixel green.
        QVERIFY(prepared.square.hasAlphaChannel());
        for (int i = 0; i < side; i += side / 8) {
            for (const QPoint p : {QPoint(0, i), QPoint(side - 1, i), QPoint(i, 0), QPoint(i, side - 1)})
                QCOMPARE(prepared.square.pixelColor(p), QColor(0, 200, 0));
        }
    }

    // Only the square is ever decoded: a JPEG whose whole decode is beyond the allocation
    // limit and whose square is within it imports, with the same pixels as the whole picture
    // decoded and cropped (so its themes stay as they were). A PNG, whose decoder cannot
    // decode part of a picture, stays refused.
    void onlyTheSquareIsDecoded_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("imports");
        QTest::newRow("JPEG decodes the square alone") << QByteArray("JPEG") << true;
        QTest::newRow("PNG decodes whole: refused") << QByteArray("PNG") << false;
    }
    void onlyTheSquareIsDecoded()
    {
        QFETCH(QByteArray, format);
        QFETCH(bool, imports);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"wide"_qs);
        // 2400 × 1200: 11 MB decoded whole, 5.5 MB its square.
        QImage picture = wallpaperFixtures::bands(QSize(2400, 1200));
        for (int y = 0; y < picture.height(); y += 7) // detail at the square's edges too
            for (int x = 0; x < picture.width(); x += 5)
                picture.setPixelColor(x, y, QColor::fromHsv((x + y) % 360, 200, 200));
        QVERIFY(fixtures::write(path, fixtures::encode(picture, format.constData(), 90)));
        const QImage whole = readBack(path); // before the limit, which is process-wide
        PictureReader::Limits limits;
        limits.allocationLimitMB = 8;
        const WallpaperImport::Prepared prepared = WallpaperImport::prepare(path, limits);
        QImageReader::setAllocationLimit(PictureReader::Limits().allocationLimitMB);
        if (!imports) {
            QCOMPARE(prepared.refusal, PictureReader::Refusal::TooMuchMemory);
            return;
        }
        QCOMPARE(prepared.refusal, PictureReader::Refusal::None);
        QCOMPARE(prepared.square.size(), QSize(1200, 1200));
        QCOMPARE(prepared.square, whole.copy(600, 0, 1200, 1200).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Stored sideways with "rotate to show" in its metadata: the crop is upright.
    void rotatedJpegComesOutUpright()
    {
        WallpaperFixture f;
        // Stored 400 × 200: red on the left, blue on the right. Shown: red above, blue below.
        QImage stored(400, 200, QImage::Format_RGB32);
        stored.fill(Qt::blue);
        QPainter(&stored).fillRect(0, 0, 200, 200, Qt::red);
        f.run(f.picture(u"sideways.jpg"_qs, wallpaperFixtures::jpegWithOrientation(stored, 6)));
        const QImage written = readBack(f.wallpaperPath());
        QCOMPARE(written.size(), QSize(200, 200));
        QVERIFY2(near(written.pixelColor(100, 20), Qt::red), qPrintable(written.pixelColor(100, 20).name()));
        QVERIFY2(near(written.pixelColor(100, 180), Qt::blue), qPrintable(written.pixelColor(100, 180).name()));
    }

    // The whole import: the file, the preference, one signal, then the themes.
    void importWritesEverything()
    {
        WallpaperFixture f;
        QSignalSpy imported(&f.import, &WallpaperImport::imported);
        QSignalSpy written(&f.import, &WallpaperImport::written);
        QSignalSpy generated(&f.import, &WallpaperImport::themesGenerated);
        f.run(f.picture(u"six.png"_qs, fixtures::encode(wallpaperFixtures::sixColours(QSize(600, 400)), "PNG")));
        QCOMPARE(imported.size(), 1);
        QCOMPARE(written.size(), 1);
        QCOMPARE(generated.size(), 1);
        QCOMPARE(QImageReader(f.wallpaperPath()).format(), QByteArray("jpeg"));
        QCOMPARE(QImageReader(f.wallpaperPath()).size(), QSize(400, 400));
        QVERIFY(!f.prefs.customWallpaper().isEmpty());
        QCOMPARE(f.sentNames(), QStringList{u"CustomWallpaperImported"_qs});
        QCOMPARE(f.analytics.sent().first().parameters.size(), 0);
        QVERIFY(!f.lists.wallpaperThemes().isEmpty());
        QCOMPARE(f.lists.loadList(jsonLists::wallpaperThemesFile).size(), f.lists.wallpaperThemes().size());
    }

    // A second import replaces the file, the preference and the themes; nothing is appended.
    void importTwiceReplaces()
    {
        WallpaperFixture f;
        f.run(f.picture(u"warm.png"_qs, fixtures::encode(wallpaperFixtures::sixColours({480, 320}, true), "PNG")));
        const QString firstId = f.prefs.customWallpaper();
        const QList<Theme> first = f.lists.wallpaperThemes();
        QCOMPARE(first.size(), 5);
        f.run(f.picture(u"cool.png"_qs, fixtures::encode(wallpaperFixtures::sixColours({300, 300}, false), "PNG")));
        const QList<Theme> second = f.lists.wallpaperThemes();
        QCOMPARE(second.size(), 5);
        QVERIFY(second.first().backgroundColor != first.first().backgroundColor);
        QVERIFY(f.prefs.customWallpaper() != firstId);
        QCOMPARE(QImageReader(f.wallpaperPath()).size(), QSize(300, 300));
        QCOMPARE(f.lists.loadList(jsonLists::wallpaperThemesFile).size(), 5);
        QCOMPARE(f.sentNames().size(), 2);
    }

    // The write fails: no generation, the themes stay; the preference has turned already.
    void failedWriteKeepsTheThemes()
    {
        WallpaperFixture f;
        f.run(f.picture(u"warm.png"_qs, fixtures::encode(wallpaperFixtures::sixColours(), "PNG")));
        const QList<Theme> before = f.lists.wallpaperThemes();
        QCOMPARE(before.size(), 5);
        // A folder where the file goes: the atomic rename cannot replace it (even as root).
        QVERIFY(QFile::remove(f.wallpaperPath()));
        QVERIFY(QDir().mkpath(f.wallpaperPath()));
        const QString firstId = f.prefs.customWallpaper();
        QSignalSpy failed(&f.import, &WallpaperImport::writeFailed);
        QSignalSpy generated(&f.import, &WallpaperImport::themesGenerated);
        f.run(f.picture(u"cool.png"_qs, fixtures::encode(wallpaperFixtures::sixColours({300, 300}, false), "PNG")));
        QCOMPARE(failed.size(), 1);
        QCOMPARE(generated.size(), 0);
        QCOMPARE(f.lists.wallpaperThemes(), before);
        // The preference still names the picture that stayed, and nothing is left half done.
        QCOMPARE(f.prefs.customWallpaper(), firstId);
        QVERIFY(!QFileInfo::exists(WallpaperImport::pendingPath(QFileInfo(f.wallpaperPath()).absolutePath())));
    }

    // With sharing off no signal goes out; the import is otherwise the same.
    void analyticsOffSendsNothing()
    {
        WallpaperFixture f;
        f.prefs.setShareAnalytics(false);
        f.analytics.clear();
        f.run(f.picture(u"six.png"_qs, fixtures::encode(wallpaperFixtures::sixColours(), "PNG")));
        QCOMPARE(f.sentNames(), QStringList{});
        QVERIFY(QFileInfo::exists(f.wallpaperPath()));
        QCOMPARE(f.lists.wallpaperThemes().size(), 5);
    }

    // A refused picture changes nothing and says why.
    void hostilePictureChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a picture") << fixtures::notAPicture() << u"Only PNG and JPEG pictures can be imported."_qs;
        QTest::newRow("truncated jpeg") << fixtures::truncated(fixtures::jpeg()) << u"The picture is damaged or incomplete."_qs;
        QTest::newRow("png declaring 100000²") << fixtures::pngDeclaring(100000, 100000)
                                                << u"The picture is too large to import."_qs;
        QTest::newRow("jpeg declaring 65000 × 65000") << fixtures::jpegDeclaring(65000, 65000)
                                                       << u"The picture is too large to import."_qs;
        // Cut short but ending in an end marker: decoded, they came out grey.
        QTest::newRow("jpeg headers declaring 12000 × 4000, then its end")
            << fixtures::jpegHeadersDeclaring(12000, 4000) << u"The picture is damaged or incomplete."_qs;
        QTest::newRow("half a jpeg, then its end") << fixtures::halfJpegWithItsEnd()
                                                   << u"The picture is damaged or incomplete."_qs;
        QTest::newRow("png 10000 × 1") << fixtures::encode(fixtures::filled(QImage::Format_RGB32, Qt::blue, {10000, 1}), "PNG")
                                       << u"The picture is too narrow or too wide to import."_qs;
    }
    void hostilePictureChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        WallpaperFixture f;
        const Theme old = Theme::made(u"Old"_qs, u"FFFFFF"_qs, u"123456"_qs);
        f.lists.replaceWallpaperThemes({old});
        QSignalSpy refused(&f.import, &WallpaperImport::refused);
        QSignalSpy imported(&f.import, &WallpaperImport::imported);
        f.run(f.picture(u"hostile.png"_qs, bytes));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.first().first().toString(), message);
        QCOMPARE(imported.size(), 0);
        QVERIFY(!QFileInfo::exists(f.wallpaperPath()));
        QCOMPARE(f.prefs.customWallpaper(), QString());
        QCOMPARE(f.lists.wallpaperThemes(), QList<Theme>{old});
        QCOMPARE(f.sentNames(), QStringList{});
    }

    // A picture written for an import whose process died before its change began is
    // removed; one of a running process (this one, another) stays, and so does a file the
    // import never names that way.
    void leftoversOfDeadImportsAreRemoved()
    {
        WallpaperFixture f;
        const QDir docs(f.dir.filePath(u"Documents"_qs));
        QProcess gone;
        gone.start(u"sleep"_qs, {u"30"_qs});
        QVERIFY(gone.waitForStarted());
        const qint64 deadPid = gone.processId();
        gone.kill();
        QVERIFY(gone.waitForFinished());
        QProcess alive;
        alive.start(u"sleep"_qs, {u"30"_qs});
        QVERIFY(alive.waitForStarted());
        const QString hex(32, QLatin1Char('a'));
        const QString dead = u"customWallpaper-%1-%2.jpg"_qs.arg(deadPid).arg(hex);
        const QString older = u"customWallpaper-%1.jpg"_qs.arg(hex);
        const QString ours = WallpaperImport::stagedName() + u".jpg"_qs;
        const QString others = u"customWallpaper-%1-%2.jpg"_qs.arg(alive.processId()).arg(hex);
        const QString notStaged = u"customWallpaper-holiday.jpg"_qs;
        for (const QString &name : {dead, older, ours, others, notStaged})
            fixtures::write(docs.filePath(name), fixtures::jpeg());
        QVERIFY(ours.startsWith(u"customWallpaper-%1-"_qs.arg(::getpid())));

        WallpaperImport::removeLeftovers(docs.path());
        alive.kill();
        alive.waitForFinished();
        QVERIFY(!docs.exists(dead));
        QVERIFY(!docs.exists(older));
        QVERIFY(docs.exists(ours));
        QVERIFY(docs.exists(others));
        QVERIFY(docs.exists(notStaged));
    }

    // A change killed between its picture taking the pending name and its themes being
    // saved is finished at start, the themes made off the main thread.
    void halfDoneChangeIsFinishedAtStart()
    {
        WallpaperFixture f;
        const QString docs = f.dir.filePath(u"Documents"_qs);
        const Theme old = Theme::made(u"Old"_qs, u"FFFFFF"_qs, u"123456"_qs);
        f.lists.replaceWallpaperThemes({old});
        const QByteArray picture = fixtures::encode(wallpaperFixtures::sixColours({240, 240}), "JPEG", 95);
        fixtures::write(WallpaperImport::pendingPath(docs), picture);

        bool done = false;
        WallpaperImport::recoverInBackground(docs, &f.lists, this, [&done] { done = true; });
        QVERIFY(!done); // the picture is read on a worker
        QVERIFY(QTest::qWaitFor([&done] { return done; }, 20000));
        QVERIFY(!QFileInfo::exists(WallpaperImport::pendingPath(docs)));
        QFile wallpaper(f.wallpaperPath());
        QVERIFY(wallpaper.open(QIODevice::ReadOnly));
        QCOMPARE(wallpaper.readAll(), picture);
        const auto palette = ImageToThemeModel::paletteOfFile(f.wallpaperPath());
        QVERIFY(palette);
        // Made afresh, the themes have new ids: compared by what they show.
        const auto shown = [](const QList<Theme> &themes) {
            QStringList out;
            for (Theme t : themes) {
                t.id = {};
                out << QString::fromUtf8(QJsonDocument(t.toJson()).toJson(QJsonDocument::Compact));
            }
            return out;
        };
        QCOMPARE(shown(f.lists.wallpaperThemes()), shown(ImageToThemeModel::themesFor(*palette)));
        QCOMPARE(f.lists.wallpaperThemes().size(), 5);

        // A pending picture that cannot be read is dropped; the earlier pair stays.
        f.lists.replaceWallpaperThemes({old});
        fixtures::write(WallpaperImport::pendingPath(docs), fixtures::notAPicture());
        done = false;
        WallpaperImport::recoverInBackground(docs, &f.lists, this, [&done] { done = true; });
        QVERIFY(QTest::qWaitFor([&done] { return done; }, 20000));
        QVERIFY(!QFileInfo::exists(WallpaperImport::pendingPath(docs)));
        QCOMPARE(f.lists.wallpaperThemes(), QList<Theme>{old});
        QVERIFY(wallpaper.seek(0));
        QCOMPARE(wallpaper.readAll(), picture);
    }

    // Leaving the screen mid-import: the import finishes on its own, then goes away.
    void deleteWhenIdleLetsTheImportFinish()
    {
        WallpaperFixture f;
        auto *import = new WallpaperImport({&f.lists, &f.prefs, &f.gate, f.dir.filePath(u"Documents"_qs)});
        QPointer<WallpaperImport> watch(import);
        import->start(f.picture(u"six.png"_qs, fixtures::encode(wallpaperFixtures::sixColours(), "PNG")));
        import->deleteWhenIdle();
        QVERIFY(watch);
        QVERIFY(QTest::qWaitFor([&] { return watch.isNull(); }, 20000));
        QVERIFY(QFileInfo::exists(f.wallpaperPath()));
        QCOMPARE(f.lists.wallpaperThemes().size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestWallpaperImport)
#include "tst_wallpaperimport.moc"
