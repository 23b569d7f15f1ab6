/*
 * Runs an ImageViewModel against a throwaway directory and checks how it imports, saves, lists and
 * deletes icon pictures. init() gives each test a fresh directory and a fresh model, so nothing
 * stored by one test reaches the next. Results are read from two sides: the files on disk through
 * stored(), and the model's own list through iconNames(). Imports answer by signal, so imported()
 * waits for that answer before a test looks at either side. An expected log line has to be
 * announced with ignoreMessage before the call that prints it, and a test fails if an announced
 * line never comes.
 */
#include "imageviewmodel.h"
#include "jsonlists.h"
#include "picturefixtures.h"
#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstImageViewModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ImageViewModel> m_model;

    // The path is worked out from m_dir on each call and nothing is created here, so a test that
    // needs the folder beforehand must make it itself.
    QString symbols() const { return QDir(m_dir->path()).filePath(QStringLiteral("Documents/customSymbols")); }
    QString documents() const { return QDir(m_dir->path()).filePath(QStringLiteral("Documents")); }
    // Hidden files are included so that a stray dot file would be noticed; subfolders are not. A
    // folder that does not exist gives an empty list, so isEmpty() also holds when nothing was
    // ever created.
    QStringList stored() const { return QDir(symbols()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    // Writes beside Documents, not inside it, so the picked source file never shows up in
    // stored().
    QString outside(const QString &name, const QByteArray &bytes) const
    {
        const QString path = QDir(m_dir->path()).filePath(name);
        fixtures::write(path, bytes);
        return path;
    }
    // An import's answer, once it has come back from the worker.
    QVariantMap imported(const QUrl &picture)
    {
        // The spy has to exist before the import starts. wait() counts only signals that arrive
        // while it runs, so the answer must come through the event loop and not from inside
        // importPicture().
        QSignalSpy answered(m_model.get(), &ImageViewModel::imported);
        m_model->importPicture(picture);
        if (!answered.wait(10000))
            return {{u"timedOut"_s, true}};
        return answered.first().first().toMap();
    }
    QStringList iconNames() const
    {
        QStringList out;
        for (const Icon &icon : m_model->icons())
            out << icon.iconName;
        return out;
    }

private slots:
    void init()
    {
        // The directory comes first because documents() reads its path for the new model two lines
        // below.
        m_dir = std::make_unique<QTemporaryDir>();
        m_model = std::make_unique<ImageViewModel>();
        m_model->setDocumentsDir(documents());
    }

    void directoryIsMadeWhenAskedFor()
    {
        // Neither the folder nor its parent has been made yet, so its presence afterwards is the
        // getter's own work.
        QVERIFY(!QFileInfo::exists(symbols()));
        QCOMPARE(m_model->customSymbolsDirectory(), symbols());
        QVERIFY(QFileInfo(symbols()).isDir());
    }

    void directoryBlockedByAFileIsLoggedAndCarriesOn()
    {
        QVERIFY(QDir().mkpath(documents()));
        // A plain file now holds the folder's name, so creating the folder there must fail.
        fixtures::write(symbols(), "not a folder");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Error creating customSymbols directory: "_s));
        QCOMPARE(m_model->customSymbolsDirectory(), symbols());
        // Each ignoreMessage covers one message. loadIcons() tries the directory again and then
        // fails to list it, so two lines are announced.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Error creating customSymbols directory: "_s));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Error loading images: "_s));
        m_model->loadIcons();
        QVERIFY(m_model->icons().isEmpty());
    }

    void listingSkipsWhatIsNotAPicture()
    {
        QVERIFY(QDir().mkpath(symbols()));
        const QDir dir(symbols());
        fixtures::write(dir.filePath(QStringLiteral("B.png")), fixtures::transparentPng());
        fixtures::write(dir.filePath(QStringLiteral("A.png")), fixtures::opaquePngWithAlpha());
        // The next entries all end in .png, so the suffix alone cannot be what gets a file listed.
        fixtures::write(dir.filePath(QStringLiteral("notes.png")), fixtures::notAPicture());
        // 90000 by 90000 is 8.1 billion pixels: such a file must be left out of the list, not
        // decoded.
        fixtures::write(dir.filePath(QStringLiteral("huge.png")), fixtures::pngDeclaring(90000, 90000));
        fixtures::write(dir.filePath(QStringLiteral(".hidden.png")), fixtures::transparentPng());
        QVERIFY(dir.mkdir(QStringLiteral("folder.png")));

        QSignalSpy changed(m_model.get(), &ImageViewModel::iconsChanged);
        // B.png was written before A.png, so this order shows that the listing is sorted by name.
        QTest::ignoreMessage(QtDebugMsg, "Loaded icons: [A.png, B.png]");
        m_model->loadIcons();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(iconNames(), (QStringList{u"A.png"_s, u"B.png"_s}));
        // A copy, since the second load replaces the list and the old id is still needed for the
        // comparison.
        const Icon first = m_model->icons().first();
        QCOMPARE(first.displayName, u"A"_s);
        QVERIFY(!first.isSystemIcon);
        // The same list read as a property, where each icon arrives as a map of its fields.
        QCOMPARE(m_model->property("icons").toList().first().toMap().value(u"iconName"_s), u"A.png"_s);

        // Every load makes new identifiers.
        QTest::ignoreMessage(QtDebugMsg, "Loaded icons: [A.png, B.png]");
        m_model->loadIcons();
        QVERIFY(m_model->icons().first().id != first.id);
    }

    void import_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // An empty alert means the picture is accepted; otherwise it is the answer's alert word.
        QTest::addColumn<QString>("alert");

        QTest::newRow("transparent png") << fixtures::transparentPng() << QString();
        // Having an alpha channel is what counts: this picture is accepted although none of it is
        // see-through, while the plain opaque one below is turned away.
        QTest::newRow("opaque png carrying alpha") << fixtures::opaquePngWithAlpha() << QString();
        QTest::newRow("opaque png") << fixtures::opaquePng() << u"noAlpha"_s;
        QTest::newRow("jpeg") << fixtures::jpeg() << u"noAlpha"_s;
        QTest::newRow("huge declared size") << fixtures::pngDeclaring(100000, 100000) << u"refused"_s;
        QTest::newRow("truncated png") << fixtures::truncated(fixtures::transparentPng()) << u"refused"_s;
        QTest::newRow("not an image") << fixtures::notAPicture() << u"refused"_s;
    }

    void import()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, alert);

        // The file is called picked.png in every case, the JPEG included, so the outcome has to
        // follow from the bytes.
        const QString picked = outside(QStringLiteral("picked.png"), bytes);
        // Only an accepted picture reloads the list. The 36 characters are the UUID's 32 hex
        // digits and its 4 dashes.
        if (alert.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Loaded icons: \\[[0-9A-F-]{36}\\.png\\]$"_s));
        const QVariantMap answer = imported(QUrl::fromLocalFile(picked));
        QCOMPARE(answer.value(u"alert"_s).toString(), alert);
        // Only "refused" comes with a message; for "noAlpha" and for success the message is empty.
        QCOMPARE(answer.value(u"message"_s).toString().isEmpty(), alert != u"refused");

        if (!alert.isEmpty()) {
            QVERIFY2(stored().isEmpty(), qPrintable(stored().join(u' ')));
            QVERIFY(m_model->icons().isEmpty());
            return;
        }
        // Stored under a new upper-case UUID name, re-encoded as PNG, and listed.
        QCOMPARE(stored().size(), 1);
        const QString name = stored().first();
        QCOMPARE(answer.value(u"iconName"_s).toString(), name);
        QVERIFY(QRegularExpression(u"^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.png$"_s).match(name).hasMatch());
        QCOMPARE(iconNames(), QStringList{name});
        // Dropping 4 characters takes off ".png".
        QCOMPARE(m_model->icons().first().displayName, name.chopped(4));
        QImageReader reader(QDir(symbols()).filePath(name));
        QCOMPARE(reader.format(), QByteArray("png"));
        QVERIFY(reader.read().hasAlphaChannel());
    }

    // The decode runs on a worker: held there by the test, the main thread goes on
    // handling its events, the model says it is busy, and the icon arrives afterwards.
    void importLeavesTheMainThreadFree()
    {
        const QString picked = outside(u"big.png"_s, fixtures::encode(fixtures::transparentLogo({1200, 1200}), "PNG"));
        // Both start at zero: the test waits on the first until the worker has reached the gate,
        // and the worker waits on the second until the test lets it go.
        QSemaphore entered, release;
        m_model->setGate([&] {
            entered.release();
            release.acquire();
        });
        QSignalSpy answered(m_model.get(), &ImageViewModel::imported);
        m_model->importPicture(QUrl::fromLocalFile(picked));
        // Blocking the main thread is fine here, as the worker reaches the gate without its help.
        QVERIFY(entered.tryAcquire(1, 10000));
        QVERIFY(m_model->busy());
        bool ticked = false;
        // A zero timer fires only when the event loop turns, so the tick proves that the main
        // thread is not stuck behind the import.
        QTimer::singleShot(0, this, [&] { ticked = true; });
        QTRY_VERIFY(ticked); // while the import is held
        QCOMPARE(answered.count(), 0);
        QVERIFY(stored().isEmpty());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Loaded icons: \\[[0-9A-F-]{36}\\.png\\]$"_s));
        release.release();
        QVERIFY(answered.wait(10000));
        QVERIFY(!m_model->busy());
        const QString name = answered.first().first().toMap().value(u"iconName"_s).toString();
        QCOMPARE(stored(), QStringList{name});
        QCOMPARE(iconNames(), QStringList{name});
    }

    void nothingPickedWritesNothing()
    {
        // An empty URL stands for a picker closed without a choice. It still gets an answer, so a
        // caller waiting for the signal is not left hanging.
        const QVariantMap answer = imported(QUrl());
        QCOMPARE(answer.value(u"alert"_s).toString(), u"refused"_s);
        QVERIFY(stored().isEmpty());
    }

    void saveEncodesByAlpha()
    {
        const QString png = m_model->saveIcon(fixtures::transparentLogo(), QStringLiteral("x.png"));
        const QString jpg = m_model->saveIcon(fixtures::filled(QImage::Format_RGB32, Qt::red), QStringLiteral("y.jpg"));
        QCOMPARE(png, QDir(symbols()).filePath(u"x.png"_s));
        QCOMPARE(QImageReader(png).format(), QByteArray("png"));
        QCOMPARE(QImageReader(jpg).format(), QByteArray("jpeg"));
        // A null image gives an empty path and leaves no file, which the listing below confirms.
        QVERIFY(m_model->saveIcon(QImage(), QStringLiteral("z.png")).isEmpty());
        QCOMPARE(stored(), (QStringList{u"x.png"_s, u"y.jpg"_s}));
    }

    void saveFailureIsLoggedAndReportsNothing()
    {
        // A folder already has the target's name, so the file cannot be written there.
        QVERIFY(QDir().mkpath(QDir(symbols()).filePath(u"taken.png"_s)));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Error saving image: "_s));
        QVERIFY(m_model->saveIcon(fixtures::transparentLogo(), QStringLiteral("taken.png")).isEmpty());
    }

    void namesFromOutsideStayInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << u"../Documents/applist.json"_s;
        QTest::newRow("dot-dot") << u".."_s;
        QTest::newRow("absolute") << u"/tmp/x.png"_s;
        // A backslash separates folders only on Windows, but the name must be turned down on every
        // platform.
        QTest::newRow("backslash") << u"..\\x.png"_s;
        QTest::newRow("hidden") << u".x.png"_s;
        QTest::newRow("empty") << QString();
    }

    void namesFromOutsideStayInTheFolder()
    {
        QFETCH(QString, name);
        const QString victim = QDir(documents()).filePath(u"applist.json"_s);
        QVERIFY(QDir().mkpath(symbols()));
        fixtures::write(victim, "[]");
        // Delete and save are tried one after the other, and each has to reject the name and log
        // it by itself.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Error deleting image: "_s));
        m_model->deleteIcon(name);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Error saving image: "_s));
        QVERIFY(m_model->saveIcon(fixtures::transparentLogo(), name).isEmpty());
        QVERIFY(QFileInfo::exists(victim));
        QVERIFY(stored().isEmpty());
    }

    void deletingAnIconInUseLeavesTheAppAlone()
    {
        jsonLists lists(documents(), QStringLiteral(":/none"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Loaded icons: "_s));
        const QString name = imported(QUrl::fromLocalFile(outside(u"logo.png"_s, fixtures::transparentPng())))
                                 .value(u"iconName"_s).toString();
        lists.addApp(u"Mine"_s, name, false, false);
        // Taken before the delete, to show that the app's entry keeps naming the icon even when
        // its file is gone.
        const QList<CustomApp> before = lists.appList();

        m_model->deleteIcon(name);
        QTest::ignoreMessage(QtDebugMsg, "Loaded icons: []");
        m_model->loadIcons();
        QVERIFY(m_model->icons().isEmpty());
        QCOMPARE(lists.appList(), before);
        // A second jsonLists on the same directory must give the same entries, not just the object
        // already in memory.
        QCOMPARE(jsonLists(documents(), QStringLiteral(":/none")).appList(), before);

        // A second delete of the same name only logs.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^Error deleting image: "_s));
        m_model->deleteIcon(name);
    }
};

// No window is opened, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstImageViewModel)
#include "tst_imageviewmodel.moc"
