#include "iconpainter.h"
#include "layerviewmodel.h"
#include "picturefixtures.h"
#include "picturereader.h"
#include <QDir>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The custom layers store: names by the alpha rule, downsampling with the picture's
// orientation applied, the folder listing as the list, deletion, pictures from outside
// refused before anything is written, and imports decoded off the main thread.
class TestLayerViewModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Declared after m_dir, so it is destroyed first, while its folder still exists.
    std::unique_ptr<LayerViewModel> m_store;

    QString folder() const { return m_store->customLayersDirectory(); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    QString source(const QString &name) const { return m_dir->filePath(name); }
    // Waits for the store's queued half (downsample or delete, then reload).
    void settle()
    {
        QSignalSpy reloaded(m_store.get(), &LayerViewModel::layersChanged);
        QVERIFY(reloaded.wait(3000));
    }
    // An import's answer, once it has come back from the worker.
    QVariantMap imported(const QString &path)
    {
        QSignalSpy answered(m_store.get(), &LayerViewModel::imported);
        m_store->importPicture(QUrl::fromLocalFile(path));
        if (!answered.wait(10000))
            return {{"timedOut", true}};
        return answered.first().first().toMap();
    }

private slots:
    // Qt Test runs this before each data row too, so each import row starts with an empty folder,
    // as its one-file comparison needs.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<LayerViewModel>();
        m_store->setDocumentsDir(m_dir->filePath("Documents"));
        m_store->setScreenScale(3.0);
    }

    void import_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QSize>("stored");
        const QImage opaque = fixtures::filled(QImage::Format_RGB32, QColor(30, 120, 60), {2400, 1600});
        const QImage clear = fixtures::filled(QImage::Format_ARGB32, QColor(30, 120, 60, 100), {500, 2000});
        QTest::newRow("opaque photo: jpg, longest side 1200")
            << fixtures::encode(opaque, "JPEG", 90) << ".jpg" << QSize(1200, 800);
        QTest::newRow("transparent picture: png") << fixtures::encode(clear, "PNG") << ".png" << QSize(300, 1200);
        QTest::newRow("small picture kept as it is")
            << fixtures::encode(fixtures::filled(QImage::Format_RGB32, Qt::red, {40, 300}), "PNG") << ".jpg"
            << QSize(40, 300);
    }
    void import()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, suffix);
        QFETCH(QSize, stored);
        QVERIFY(fixtures::write(source("picked"), bytes));
        const QVariantMap answer = imported(source("picked"));
        QCOMPARE(answer.value("alert").toString(), QString());
        const QString name = answer.value("name").toString();
        QVERIFY2(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\" + suffix + "$")
                     .match(name).hasMatch(), qPrintable(name));
        // Made smaller on the worker, written once and listed by the time the answer comes.
        QCOMPARE(files(), QStringList{name});
        QCOMPARE(m_store->names(), QStringList{name});
        QVERIFY(!m_store->busy());
        QImageReader reader(QDir(folder()).filePath(name));
        QCOMPARE(reader.format(), suffix == ".png" ? QByteArray("png") : QByteArray("jpeg"));
        QCOMPARE(reader.size(), stored);
    }

    // A photo taken sideways is stored upright, then measured.
    void orientationIsApplied()
    {
        QImageWriter writer(source("sideways.jpg"));
        writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(fixtures::filled(QImage::Format_RGB32, Qt::blue, {1600, 400})));
        const QString name = imported(source("sideways.jpg")).value("name").toString();
        QVERIFY(!name.isEmpty());
        QImageReader stored(QDir(folder()).filePath(name));
        stored.setAutoTransform(false);
        QCOMPARE(stored.size(), QSize(300, 1200));
    }

    void hostilePictureRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("text dressed as a png") << fixtures::notAPicture() << "Only PNG and JPEG pictures can be imported.";
        QTest::newRow("huge declared size") << fixtures::pngDeclaring(60000, 60000) << "The picture is too large to import.";
        QTest::newRow("cut off") << fixtures::truncated(fixtures::jpeg()) << "The picture is damaged or incomplete.";
    }
    void hostilePictureRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QVERIFY(fixtures::write(source("hostile.png"), bytes));
        QSignalSpy changed(m_store.get(), &LayerViewModel::layersChanged);
        const QVariantMap answer = imported(source("hostile.png"));
        QCOMPARE(answer.value("alert").toString(), QString("refused"));
        QCOMPARE(answer.value("message").toString(), message);
        QVERIFY(!answer.contains("name"));
        QCOMPARE(files(), QStringList{});
        QCOMPARE(changed.count(), 0);
    }

    // The decode runs on a worker: held there by the test, the main thread goes on
    // handling its events, the store says it is busy, and the answer arrives afterwards.
    void importLeavesTheMainThreadFree()
    {
        QVERIFY(fixtures::write(source("big.jpg"), fixtures::encode(fixtures::filled(QImage::Format_RGB32, Qt::blue, {3000, 2000}), "JPEG")));
        QSemaphore entered, release;
        m_store->setGate([&] {
            entered.release();
            release.acquire();
        });
        QSignalSpy answered(m_store.get(), &LayerViewModel::imported);
        QSignalSpy busy(m_store.get(), &LayerViewModel::busyChanged);
        m_store->importPicture(QUrl::fromLocalFile(source("big.jpg")));
        QVERIFY(entered.tryAcquire(1, 10000));
        QVERIFY(m_store->busy());
        QCOMPARE(busy.count(), 1);
        bool ticked = false;
        QTimer::singleShot(0, this, [&] { ticked = true; });
        QTRY_VERIFY(ticked); // while the import is held
        QCOMPARE(answered.count(), 0);
        QCOMPARE(files(), QStringList{});
        release.release();
        QVERIFY(answered.wait(10000));
        QVERIFY(!m_store->busy());
        QCOMPARE(busy.count(), 2);
        const QString name = answered.first().first().toMap().value("name").toString();
        QCOMPARE(files(), QStringList{name});
        QCOMPARE(m_store->names(), QStringList{name});
    }

    // When the app closes, an import still held before its decode is abandoned: the
    // worker returns without decoding (this picture, 90 scans within the limit, takes a
    // second or two), nothing is written, and with the store gone nothing arrives.
    void closingAbandonsImports()
    {
        QVERIFY(fixtures::write(source("slow.jpg"), fixtures::progressiveJpeg({6000, 6000}, 90)));
        QSemaphore entered, release;
        m_store->setGate([&] {
            entered.release();
            release.acquire();
        });
        const QString dir = folder();
        m_store->importPicture(QUrl::fromLocalFile(source("slow.jpg")));
        QVERIFY(entered.tryAcquire(1, 10000));
        PictureReader::setDecodesAbandoned(true);
        const auto wanted = qScopeGuard([] { PictureReader::setDecodesAbandoned(false); });
        m_store.reset();
        release.release();
        ImportedPictures::endAll();
        QCOMPARE(QThreadPool::globalInstance()->activeThreadCount(), 0);
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{});
    }

    // The listing is the list: pictures only, plain names only; deleting removes the file.
    void listingAndDeleting()
    {
        QVERIFY(fixtures::write(QDir(folder()).filePath("a.jpg"), fixtures::jpeg()));
        QVERIFY(fixtures::write(QDir(folder()).filePath("b.png"), fixtures::transparentPng()));
        QVERIFY(fixtures::write(QDir(folder()).filePath("notes.png"), fixtures::notAPicture()));
        QVERIFY(fixtures::write(QDir(folder()).filePath(".hidden.png"), fixtures::transparentPng()));
        m_store->loadLayers();
        // Read without settle: loadLayers has to finish within the call. notes.png is left out for
        // its content, since its suffix is fine.
        QCOMPARE(m_store->names(), (QStringList{"a.jpg", "b.png"}));
        const QVariantMap first = m_store->layers().first().toMap();
        QCOMPARE(first.value("isDeleted").toBool(), false);
        m_store->loadLayers();
        QVERIFY(m_store->layers().first().toMap().value("id") != first.value("id")); // ids are per load

        m_store->deleteLayer("a.jpg");
        QVERIFY(QFile::exists(QDir(folder()).filePath("a.jpg"))); // not before the event is over
        settle();
        QCOMPARE(m_store->names(), QStringList{"b.png"});
        // A name that leaves the folder deletes nothing.
        QVERIFY(fixtures::write(m_dir->filePath("outside.png"), fixtures::transparentPng()));
        m_store->deleteLayer("../outside.png");
        // A layersChanged is expected even when no listed picture goes away.
        settle();
        QVERIFY(QFile::exists(m_dir->filePath("outside.png")));
    }

    // Saved themes are not rewritten: one that still names a deleted picture draws the
    // fallback picture at its next draw.
    void deletedPictureFallsBack()
    {
        QImage red(64, 64, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(m_store->saveLayer(red, "red.jpg"));
        settle();
        RenderContext ctx;
        ctx.scale = 1.0;
        ctx.customLayersDir = folder();
        Theme saved = Theme::made("Saved", "FFFFFF", "000000");
        saved.backgroundImage = true;
        saved.imageName = "red.jpg";
        Theme fallback = saved;
        fallback.imageName = "missingTexture";
        const QImage before = IconPainter::background(saved, {32, 32}, ctx);
        // Shows first that the two draws differ; otherwise the final comparison could pass with
        // the picture never read.
        QVERIFY(before != IconPainter::background(fallback, {32, 32}, ctx));
        // JPEG is lossy, so the red is checked against a threshold, not for exactly 255.
        QVERIFY(qRed(before.pixel(16, 16)) > 200);

        m_store->deleteLayer("red.jpg");
        settle();
        // Same theme and context as the first draw, so a picture still held from then would fail
        // here.
        QCOMPARE(IconPainter::background(saved, {32, 32}, ctx), IconPainter::background(fallback, {32, 32}, ctx));
    }
};

QTEST_MAIN(TestLayerViewModel)
#include "tst_layerviewmodel.moc"
