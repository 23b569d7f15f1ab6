#include "atomicfile.h"
#include "folderphotolibrary.h"
#include "fulldisk.h"
#include "httpanalyticsclient.h"
#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {

// What a writer said went wrong; empty when it said nothing.
using Writer = std::function<QString(const QString &folder)>;

QStringList warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings << message;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

LibraryPicture phonePicture(char fill, qsizetype size)
{
    return LibraryPicture{QByteArray(size, fill), QStringLiteral("png"), QSize(1, 1), QStringLiteral("Phone"), 1, 1};
}

QString addPicture(const QString &folder, char fill, qsizetype size)
{
    FolderPhotoLibrary library(QDir(folder).filePath(QStringLiteral("Photos")), QString(), PhotoLibrary::Authorized);
    library.setPrefixed(false); // the plain name replaces the earlier picture of that name
    return library.add(phonePicture(fill, size));
}

QString allowPhotos(const QString &folder)
{
    FolderPhotoLibrary library(QDir(folder).filePath(QStringLiteral("Photos")), QDir(folder).filePath(QStringLiteral("photo-access.json")));
    QSignalSpy failed(&library, &PhotoLibrary::saveFailed);
    library.changeAccessInSettings(true);
    return failed.isEmpty() ? QString() : failed.first().at(1).toString();
}

QString queueSignal(const QString &folder)
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    {
        // Nothing is tried before the batch delay: flush(0) only saves the queue.
        HttpAnalyticsClient::Options options;
        options.endpoint = QUrl(QStringLiteral("http://127.0.0.1:1/ingest"));
        options.queueFile = QDir(folder).filePath(QStringLiteral("analytics-queue.json"));
        HttpAnalyticsClient client(options);
        client.configure(QStringLiteral("app-1"));
        client.send(QStringLiteral("ThemeInstalled"), {{QStringLiteral("theme"), QStringLiteral("Vines")}});
        client.flush(0);
    }
    qInstallMessageHandler(previous);
    return warnings.filter(QStringLiteral("analytics queue")).value(0);
}

} // namespace

Q_DECLARE_METATYPE(Writer)

// Every writer of the platform layer on a real full (or read-only) file system: it says
// why it failed, and every file is as it was, byte for byte, with nothing left beside it.
class TstFullDisk : public QObject
{
    Q_OBJECT

    enum class Disk { Full, FullMidway, ReadOnly };

private slots:
    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<Writer>("seed");
        QTest::addColumn<Writer>("write");
        QTest::addColumn<int>("disk");
        QTest::addColumn<int>("reason");

        const Writer seedFile = [](const QString &folder) {
            return writeFile(QDir(folder).filePath(QStringLiteral("data.json")), QByteArray(700, 'a')) ? QString() : QStringLiteral("seed");
        };
        // Under Qt's 16 KiB write buffer: the size at which QSaveFile::commit() said yes.
        const Writer smallWrite = [](const QString &folder) {
            return AtomicFile::write(QDir(folder).filePath(QStringLiteral("data.json")), QByteArray(2000, 'b'));
        };
        // Beyond it, on a disk with some room: the system takes part and refuses the rest.
        const Writer largeWrite = [](const QString &folder) {
            return AtomicFile::write(QDir(folder).filePath(QStringLiteral("data.json")), QByteArray(200 * 1024, 'c'));
        };
        const Writer copyAside = [](const QString &folder) {
            return AtomicFile::copy(QDir(folder).filePath(QStringLiteral("data.json")), QDir(folder).filePath(QStringLiteral("data.json.aside")));
        };
        const Writer seedPicture = [](const QString &folder) { return addPicture(folder, 'p', 5000); };
        const Writer replacePicture = [](const QString &folder) { return addPicture(folder, 'q', 9000); };
        const Writer seedAnswer = [](const QString &folder) {
            FolderPhotoLibrary library(QDir(folder).filePath(QStringLiteral("Photos")), QDir(folder).filePath(QStringLiteral("photo-access.json")));
            QSignalSpy failed(&library, &PhotoLibrary::saveFailed);
            library.answerPrompt(false);
            return failed.isEmpty() ? QString() : QStringLiteral("seed");
        };

        struct Row {
            const char *name;
            Writer seed, write;
        };
        const Row rows[] = {
            {"atomic write under Qt's buffer", seedFile, smallWrite},
            {"atomic write beyond Qt's buffer", seedFile, largeWrite},
            {"copy kept aside", seedFile, copyAside},
            {"photo library picture", seedPicture, replacePicture},
            {"photo access answer", seedAnswer, allowPhotos},
            {"analytics queue", queueSignal, queueSignal},
        };
        for (const Row &row : rows) {
            QTest::addRow("%s, full", row.name) << row.seed << row.write << int(Disk::Full) << ENOSPC;
            QTest::addRow("%s, read-only", row.name) << row.seed << row.write << int(Disk::ReadOnly) << EROFS;
        }
        // 64 KiB free: a write of 200 KiB starts, is cut short, and must still fail whole.
        QTest::addRow("atomic write beyond Qt's buffer, full midway") << seedFile << largeWrite << int(Disk::FullMidway) << ENOSPC;
    }

    void failedWriteChangesNothing()
    {
        QFETCH(Writer, seed);
        QFETCH(Writer, write);
        QFETCH(int, disk);
        QFETCH(int, reason);
        FullDisk fs;
        QVERIFY2(fs.mounted(), "no tmpfs");
        QCOMPARE(seed(fs.path()), QString());
        const auto before = fs.contents();
        QVERIFY(!before.isEmpty());

        if (Disk(disk) == Disk::ReadOnly)
            QVERIFY(fs.setReadOnly(true));
        else
            QVERIFY(fs.fill(Disk(disk) == Disk::FullMidway ? 64 * 1024 : 0));
        const QString error = write(fs.path());
        QString difference;
        QVERIFY2(sameContents(fs.contents(), before, &difference), qPrintable(difference));
        QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(reason))), qPrintable(QStringLiteral("reported: \"%1\"").arg(error)));

        // With room the same writer does write those files: the check above watched the
        // right ones.
        if (Disk(disk) == Disk::ReadOnly)
            QVERIFY(fs.setReadOnly(false));
        else
            fs.makeRoom();
        QCOMPARE(write(fs.path()), QString());
        QVERIFY(!sameContents(fs.contents(), before, &difference));
    }
};

FULLDISK_TEST_MAIN(TstFullDisk)
#include "tst_fulldisk.moc"
