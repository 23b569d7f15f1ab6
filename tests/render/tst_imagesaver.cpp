/*
 * Saves small generated pictures through an ImageSaver into a temporary folder and checks both
 * what lands on disk and which handler is called. writeJPEG returns before the outcome is known,
 * so the tests wait on the written or failed signal, which runs the event loop, before they look
 * at handler counts or files. The cases cover a replaced file, a folder that cannot be made, a
 * picture with no data and names that would leave the folder.
 */
#include "imagesaver.h"
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QImage picture(QColor c)
{
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
} // namespace

class TstImageSaver : public QObject
{
    Q_OBJECT

private slots:
    // "customWallpaper" becomes customWallpaper.jpg in the documents folder, replacing the
    // earlier file, readable by the owner only; the handler runs on the main thread.
    void writesAndReplaces()
    {
        QTemporaryDir dir;
        const QString docs = dir.filePath(u"Documents"_qs);
        ImageSaver saver(docs);
        int successes = 0;
        bool onMainThread = false;
        // Counts calls and records the thread of the latest one, so the check below speaks for the
        // second write.
        saver.successHandler = [&] {
            ++successes;
            onMainThread = QThread::currentThread() == qApp->thread();
        };
        QString error;
        saver.errorHandler = [&](const QString &e) { error = e; };
        QSignalSpy written(&saver, &ImageSaver::written);

        saver.writeJPEG(picture(Qt::red), u"customWallpaper"_qs);
        QCOMPARE(successes, 0); // never inside the call
        // The wait runs the event loop, without which a result queued to the main thread would not
        // arrive. Finishing the first write here also fixes the order, so blue must be the picture
        // left behind.
        QVERIFY(written.wait(5000));
        saver.writeJPEG(picture(Qt::blue), u"customWallpaper"_qs);
        QVERIFY(written.wait(5000));

        QCOMPARE(error, QString());
        // One success for each write: by the time a wait ends, the handler has to have run as well
        // as the signal.
        QCOMPARE(successes, 2);
        QVERIFY(onMainThread);
        const QString path = QDir(docs).filePath(u"customWallpaper.jpg"_qs);
        QCOMPARE(written.at(1).at(0).toString(), path);
        // An exact listing, so a leftover temporary file or a second numbered copy would fail here
        // too.
        QCOMPARE(QDir(docs).entryList(QDir::Files), QStringList{u"customWallpaper.jpg"_qs});
        // Masks off owner read and write, and any bit still set, such as group or other read,
        // fails. Qt reports the current user's rights apart from the owner's, so both pairs are
        // masked.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
                 QFileDevice::Permissions());
        const QImage back(path);
        QCOMPARE(back.size(), QSize(64, 48));
        // JPEG is lossy, so the pixel is held to bounds instead of being compared with pure blue.
        QVERIFY(qBlue(back.pixel(10, 10)) > 200 && qRed(back.pixel(10, 10)) < 60); // the second write won
    }

    // A write that fails reaches the error handler only; the success handler stays quiet.
    void failedWriteReportsError()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(u"Documents"_qs)); // a file where the folder should be
        // Opening for writing creates the file on disk, so no folder can be made at that path.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ImageSaver saver(blocker.fileName());
        int successes = 0;
        QString error;
        saver.successHandler = [&] { ++successes; };
        saver.errorHandler = [&](const QString &e) { error = e; };
        QSignalSpy failed(&saver, &ImageSaver::failed);
        saver.writeJPEG(picture(Qt::red), u"customWallpaper"_qs);
        QVERIFY(failed.wait(5000));
        QVERIFY(!error.isEmpty());
        QCOMPARE(successes, 0);
    }

    // A picture that gives no JPEG data writes nothing and reports nothing.
    void nothingToEncodeReportsNothing()
    {
        QTemporaryDir dir;
        ImageSaver saver(dir.path());
        int calls = 0;
        saver.successHandler = [&] { ++calls; };
        saver.errorHandler = [&](const QString &) { ++calls; };
        saver.writeJPEG(QImage(), u"customWallpaper"_qs);
        // Waits for work in progress, then runs the event loop for a moment so that a handler call
        // queued by it would be delivered. Without both steps the count could be 0 merely because
        // nothing had arrived yet.
        saver.waitForDone();
        QTest::qWait(50);
        QCOMPARE(calls, 0);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // The name stays inside the documents folder.
    void namesThatLeaveTheFolderAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << "../escape";
        QTest::newRow("separator") << "a/b";
        QTest::newRow("hidden") << ".hidden";
        QTest::newRow("empty") << "";
    }

    void namesThatLeaveTheFolderAreRefused()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString docs = dir.filePath(u"Documents"_qs);
        ImageSaver saver(docs);
        QSignalSpy failed(&saver, &ImageSaver::failed);
        saver.writeJPEG(picture(Qt::red), name);
        // The spy's wait counts just signals that arrive during it, so a refusal too has to be
        // reported after writeJPEG returns.
        QVERIFY(failed.wait(2000));
        saver.waitForDone();
        // Looks one level above the documents folder, where "../escape" would land. Subfolders are
        // not listed, so the documents folder itself does not count.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        QVERIFY(!QDir(docs).exists() || QDir(docs).isEmpty());
    }
};

QTEST_MAIN(TstImageSaver)
#include "tst_imagesaver.moc"
