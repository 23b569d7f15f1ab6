// Picture names from data never reach outside their folder, and decoded files follow
// changes on disk.
#include "picturefiles.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The tests share one temporary folder, so they use different file names to keep out of each
// other's way.
class TestPictureFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // A failed QVERIFY in here returns from this helper alone; the calling test is marked failed
    // but carries on.
    void writePng(const QString &path, const QColor &color, int side = 8)
    {
        QImage img(side, side, QImage::Format_ARGB32);
        img.fill(color);
        QVERIFY(img.save(path, "PNG"));
    }

private slots:
    void unsafeNameNeverReadsOutside()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("inner"));
        writePng(m_dir.filePath(QStringLiteral("outside.png")), Qt::red);
        // The file exists and is a valid picture, as the next load shows, so a null image here
        // comes from the name and not from a missing file.
        QVERIFY(PictureFiles::load(m_dir.filePath(QStringLiteral("inner")), QStringLiteral("../outside.png")).isNull());
        QVERIFY(!PictureFiles::load(m_dir.path(), QStringLiteral("outside.png")).isNull());
    }

    void reloadsWhenTheFileChanges()
    {
        const QString path = m_dir.filePath(QStringLiteral("pic.png"));
        writePng(path, Qt::red);
        QCOMPARE(PictureFiles::load(m_dir.path(), QStringLiteral("pic.png")).pixelColor(0, 0), QColor(Qt::red));
        // Same size on disk, so only the modification time tells them apart.
        writePng(path, Qt::blue);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Two writes in quick succession can get the same timestamp, so the time is pushed 5
        // seconds ahead to make the change certain to show. ReadWrite opens the file without
        // truncating it, which keeps the blue picture intact.
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(PictureFiles::load(m_dir.path(), QStringLiteral("pic.png")).pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(QFile::remove(path));
        // A picture decoded earlier must not outlive its file.
        QVERIFY(PictureFiles::load(m_dir.path(), QStringLiteral("pic.png")).isNull());
    }

    void notAPictureIsNull()
    {
        QFile f(m_dir.filePath(QStringLiteral("text.png")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The name ends in .png but the content does not decode, so the extension alone is not
        // enough.
        f.write("not a png");
        f.close();
        QVERIFY(PictureFiles::load(m_dir.path(), QStringLiteral("text.png")).isNull());
        QVERIFY(PictureFiles::load(QString(), QStringLiteral("text.png")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
