#include "picturefiles.h"
#include "picturefolder.h"
#include "picturethumbnail.h"
#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// One "now" for every picture of a test: pictures meant to share a time must share it to
// the millisecond, however long the writes between them take.
const QDateTime testStart = QDateTime::currentDateTime();

void writePicture(const QString &path, const QImage &image, const char *format, qint64 secondsAgo)
{
    QVERIFY(image.save(path, format));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(testStart.addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

QImage solid(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

// The picture chooser's grid: the folder's pictures newest first, and thumbnails read
// through the checked reader.
class TestPictureChooser : public QObject
{
    Q_OBJECT
private slots:
    void folderListsPicturesNewestFirst()
    {
        QTemporaryDir dir;
        writePicture(dir.filePath(u"old.png"_qs), solid({4, 4}, Qt::red), "PNG", 3000);
        writePicture(dir.filePath(u"new.jpg"_qs), solid({4, 4}, Qt::green), "JPEG", 10);
        writePicture(dir.filePath(u"IMG_0001.JPG"_qs), solid({4, 4}, Qt::blue), "JPEG", 200);
        writePicture(dir.filePath(u"b.jpeg"_qs), solid({4, 4}, Qt::blue), "JPEG", 200);
        writePicture(dir.filePath(u".hidden.png"_qs), solid({4, 4}, Qt::blue), "PNG", 1);
        QFile notes(dir.filePath(u"notes.txt"_qs));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        QVERIFY(QDir(dir.path()).mkdir(u"folder.png"_qs));

        PictureFolder model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy listed(&model, &PictureFolder::listingChanged);
        model.setFolder(QUrl::fromLocalFile(dir.path()));
        QVERIFY(model.listing()); // on a worker
        QVERIFY(QTest::qWaitFor([&] { return !model.listing(); }, 10000));
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.data(model.index(row), PictureFolder::NameRole).toString();
        // Same time: by name.
        QCOMPARE(names, (QStringList{u"new.jpg"_qs, u"IMG_0001.JPG"_qs, u"b.jpeg"_qs, u"old.png"_qs}));
        QCOMPARE(model.data(model.index(0), PictureFolder::UrlRole).toUrl(), QUrl::fromLocalFile(dir.filePath(u"new.jpg"_qs)));

        // A picture added later shows on the next listing; a folder that is gone lists nothing.
        writePicture(dir.filePath(u"newest.png"_qs), solid({4, 4}, Qt::red), "PNG", 0);
        model.refresh();
        QVERIFY(QTest::qWaitFor([&] { return !model.listing(); }, 10000));
        QCOMPARE(model.data(model.index(0), PictureFolder::NameRole).toString(), u"newest.png"_qs);
        model.setFolder(QUrl::fromLocalFile(dir.filePath(u"missing"_qs)));
        QVERIFY(QTest::qWaitFor([&] { return !model.listing(); }, 10000));
        QCOMPARE(model.rowCount(), 0);
    }

    // A thumbnail is the centred square of the picture at the size asked for, whatever its
    // shape; a file the reader refuses gives none.
    void thumbnailIsTheCentredSquare_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("landscape png") << QSize(300, 100) << QByteArray("PNG");
        QTest::newRow("portrait jpeg") << QSize(120, 2400) << QByteArray("JPEG");
        QTest::newRow("1 x 5000") << QSize(1, 5000) << QByteArray("PNG");
        QTest::newRow("large jpeg") << QSize(4000, 3000) << QByteArray("JPEG");
    }
    void thumbnailIsTheCentredSquare()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QTemporaryDir dir;
        // Red ends, a green middle along the longer side.
        QImage picture = solid(size, Qt::red);
        const bool wide = size.width() >= size.height();
        const int length = std::max(size.width(), size.height());
        QPainter(&picture).fillRect(wide ? QRect(length / 3, 0, length / 3 + 1, size.height())
                                         : QRect(0, length / 3, size.width(), length / 3 + 1),
                                    Qt::green);
        const QString path = dir.filePath(u"picture."_qs + QString::fromLatin1(format).toLower());
        QVERIFY(picture.save(path, format.constData(), 95));
        const QImage thumbnail = PictureThumbnail::draw(path, 96);
        QCOMPARE(thumbnail.size(), QSize(96, 96));
        const QColor middle = thumbnail.pixelColor(48, 48);
        QVERIFY2(middle.green() > 200 && middle.red() < 60, qPrintable(middle.name()));
    }

    void refusedFileHasNoThumbnail()
    {
        QTemporaryDir dir;
        QFile fake(dir.filePath(u"fake.png"_qs));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("<svg xmlns='http://www.w3.org/2000/svg'/>");
        fake.close();
        QVERIFY(PictureThumbnail::draw(fake.fileName(), 96).isNull());
        QVERIFY(PictureThumbnail::draw(dir.filePath(u"missing.jpg"_qs), 96).isNull());
    }
};

QTEST_MAIN(TestPictureChooser)
#include "tst_picturechooser.moc"
