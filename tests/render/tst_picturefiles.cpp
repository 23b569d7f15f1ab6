// Picture names from data resolve only as plain file names, and decoded files follow
// changes on disk.
#include "picturefiles.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPictureFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    void writePng(const QString &path, const QColor &color, int side = 8)
    {
        QImage img(side, side, QImage::Format_ARGB32);
        img.fill(color);
        QVERIFY(img.save(path, "PNG"));
    }

private slots:
    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("uuid png") << "9F1C2D3E-0000-4000-8000-000000000001.png" << true;
        QTest::newRow("plain with dots inside") << "a..b.jpg" << true;
        QTest::newRow("spaces") << "my icon.png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("current") << "." << false;
        QTest::newRow("hidden") << ".secret.png" << false;
        QTest::newRow("traversal") << "../defaults.json" << false;
        QTest::newRow("subfolder") << "sub/x.png" << false;
        QTest::newRow("backslash") << "sub\\x.png" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("control character") << QString("a\nb.png") << false;
        QTest::newRow("resource path") << ":/lumora/symbols.json" << false;
        QTest::newRow("resource lookalike") << ":icon.png" << false;
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(PictureFiles::isSafeName(name), safe);
        QCOMPARE(PictureFiles::resolve(m_dir.path(), name).isEmpty(), !safe);
        if (safe)
            QCOMPARE(QFileInfo(PictureFiles::resolve(m_dir.path(), name)).dir().absolutePath(), QDir(m_dir.path()).absolutePath());
    }

    void unsafeNameNeverReadsOutside()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("inner"));
        writePng(m_dir.filePath(QStringLiteral("outside.png")), Qt::red);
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
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(PictureFiles::load(m_dir.path(), QStringLiteral("pic.png")).pixelColor(0, 0), QColor(Qt::blue));
        QVERIFY(QFile::remove(path));
        QVERIFY(PictureFiles::load(m_dir.path(), QStringLiteral("pic.png")).isNull());
    }

    void notAPictureIsNull()
    {
        QFile f(m_dir.filePath(QStringLiteral("text.png")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a png");
        f.close();
        QVERIFY(PictureFiles::load(m_dir.path(), QStringLiteral("text.png")).isNull());
        QVERIFY(PictureFiles::load(QString(), QStringLiteral("text.png")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
