#include "atomicfile.h"
#include "filewatch.h"
#include "jsonlists.h"
#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>
#include <QThread>
#include <functional>
#include <sys/stat.h>

namespace {

Theme theme(const QString &title, const QString &image, std::optional<QString> bg)
{
    Theme t = Theme::made(title, QStringLiteral("FFFFFF"), bg.value_or(QString()));
    t.backgroundColor = bg;
    t.imageName = image;
    return t;
}

CustomApp app(const QString &name)
{
    return CustomApp{QUuid::createUuid(), QStringLiteral("phone.fill"), true, name, std::nullopt, std::nullopt};
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Which file a path names now: a replacement by rename is another file.
ino_t inodeOf(const QString &path)
{
    struct stat st{};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

QStringList names(const QList<CustomApp> &apps)
{
    QStringList out;
    for (const CustomApp &a : apps)
        out << a.appName;
    return out;
}

// What a view of the list reads, row by row.
QStringList rowNames(const QAbstractItemModel *model, int role)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 0).data(role).toString();
    return out;
}

// A model under watch while the store changes its list: the tester checks every signal
// and the spy counts resets, which only a reload may cause.
struct Watched {
    QAbstractItemModelTester tester;
    QSignalSpy resets;
    explicit Watched(QAbstractItemModel *model)
        : tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest),
          resets(model, &QAbstractItemModel::modelReset)
    {
    }
};

} // namespace

// One change a process makes to the lists.
using ListStep = std::function<void(jsonLists &)>;
Q_DECLARE_METATYPE(ListStep)
// A list's names after both changes, from the names before them.
using Expected = std::function<QStringList(QStringList)>;
Q_DECLARE_METATYPE(Expected)

class TstJsonLists : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString docs() const { return m_dir.filePath(QStringLiteral("Documents")); }
    QString defaults() const { return QStringLiteral(":/lumora/defaults"); }

private slots:
    void init()
    {
        QDir(docs()).removeRecursively();
    }

    void firstStartCopiesDefaults()
    {
        jsonLists store(docs(), defaults());
        for (const QString &name : {jsonLists::favoritesFile, jsonLists::appListFile, jsonLists::wallpaperThemesFile})
            QCOMPARE(readFile(docs() + u'/' + name + QStringLiteral(".json")),
                     readFile(defaults() + u'/' + name + QStringLiteral(".json")));
        QVERIFY(store.favoritesList().isEmpty());
        QVERIFY(store.wallpaperThemes().isEmpty());
        QVERIFY(!store.appList().isEmpty());
    }

    void changesPersistAcrossRestart()
    {
        {
            jsonLists store(docs(), defaults());
            Watched apps(store.appsModel());
            store.deleteApps({0, 1, 2, 3, 4, 5});
            for (const char *n : {"A", "B", "C", "D"})
                store.addApp(app(QString::fromLatin1(n)));
            store.moveApps({0}, 4);
            store.recordInstalledTheme(theme("Marble", "marble", std::nullopt));
            QCOMPARE(rowNames(store.appsModel(), AppListModel::AppNameRole), QStringList({"B", "C", "D", "A"}));
            QCOMPARE(apps.resets.count(), 0);
        }
        jsonLists again(docs(), defaults());
        QCOMPARE(names(again.appList()), QStringList({"B", "C", "D", "A"}));
        QCOMPARE(again.favoritesList().size(), 1);
        QCOMPARE(again.favoritesList().first().title, QStringLiteral("Marble"));
    }

    void emptyListStaysEmpty()
    {
        {
            jsonLists store(docs(), defaults());
            store.deleteApps({0, 1, 2, 3, 4, 5});
            QCOMPARE(readFile(docs() + QStringLiteral("/applist.json")), QByteArray("[]"));
        }
        jsonLists again(docs(), defaults());
        QVERIFY(again.appList().isEmpty()); // the default copy is not used again
    }

    void recordInstalledThemeKeepsOneEntry()
    {
        jsonLists store(docs(), defaults());
        Watched favorites(store.favoritesModel());
        QSignalSpy spy(&store, &jsonLists::favoritesListChanged);
        const Theme first = theme("Sea Green", "", QStringLiteral("2E8B57"));
        const Theme other = theme("Sea Green", "", QStringLiteral("20B2AA")); // same title, other colour
        const Theme plain = theme("Plain", "", std::nullopt);
        store.recordInstalledTheme(first);
        store.recordInstalledTheme(other);
        store.recordInstalledTheme(plain);
        Theme again = first;
        again.id = QUuid::createUuid(); // the same catalogue theme from another category
        store.recordInstalledTheme(again);
        Theme plainAgain = plain;
        plainAgain.id = QUuid::createUuid(); // two absent colours count as the same
        store.recordInstalledTheme(plainAgain);

        QCOMPARE(store.favoritesList().size(), 3);
        QCOMPARE(store.favoritesList().at(0), other);
        QCOMPARE(store.favoritesList().at(1), again);
        QCOMPARE(store.favoritesList().at(2), plainAgain);
        QCOMPARE(spy.count(), 5);
        QCOMPARE(rowNames(store.favoritesModel(), ThemeListModel::ThemeIdRole),
                 QStringList({other.id.toString(QUuid::WithoutBraces).toUpper(), again.id.toString(QUuid::WithoutBraces).toUpper(),
                              plainAgain.id.toString(QUuid::WithoutBraces).toUpper()}));
        QCOMPARE(favorites.resets.count(), 0);
    }

    void removeThemeMatchesById()
    {
        jsonLists store(docs(), defaults());
        const Theme a = theme("Same", "x", QStringLiteral("111111"));
        const Theme b = theme("Same", "y", QStringLiteral("111111"));
        store.recordInstalledTheme(a);
        store.recordInstalledTheme(b);
        store.removeTheme(a.id);
        QCOMPARE(store.favoritesList(), QList<Theme>{b});
    }

    void editAndDeleteByName()
    {
        jsonLists store(docs(), defaults());
        Watched apps(store.appsModel());
        store.deleteApps({0, 1, 2, 3, 4, 5});
        for (const char *n : {"A", "Twin", "B", "Twin", "C"})
            store.addApp(app(QString::fromLatin1(n)));
        const QUuid oldB = store.appList().at(2).id;

        CustomApp edited = app(QStringLiteral("B2"));
        store.replaceApp(QStringLiteral("B"), edited);
        QCOMPARE(names(store.appList()), QStringList({"A", "Twin", "Twin", "C", "B2"}));
        QVERIFY(store.appList().last().id != oldB);
        QVERIFY(store.appList().last().id != edited.id); // a fresh id

        store.replaceApp(QStringLiteral("Twin"), app(QStringLiteral("Single")));
        QCOMPARE(names(store.appList()), QStringList({"A", "C", "B2", "Single"}));

        store.addApp(app(QStringLiteral("Dup")));
        store.addApp(app(QStringLiteral("Dup")));
        store.deleteApp(QStringLiteral("Dup"));
        QCOMPARE(names(store.appList()), QStringList({"A", "C", "B2", "Single"}));
        QCOMPARE(rowNames(store.appsModel(), AppListModel::AppNameRole), names(store.appList()));
        QCOMPARE(apps.resets.count(), 0);
    }

    // The app editors know nothing of the link to an installed app: an edit keeps it.
    void editKeepsDesktopLink()
    {
        jsonLists store(docs(), defaults());
        CustomApp linked = app(QStringLiteral("Maps"));
        linked.desktopEntry = QStringLiteral("org.gnome.Maps.desktop");
        store.addApp(linked);
        store.replaceApp(QStringLiteral("Maps"), QStringLiteral("My Maps"), QStringLiteral("map.fill"), true, false);
        QCOMPARE(store.appList().last().appName, QStringLiteral("My Maps"));
        QCOMPARE(store.appList().last().desktopEntry, std::optional<QString>(QStringLiteral("org.gnome.Maps.desktop")));
        jsonLists reread(docs(), defaults());
        QCOMPARE(reread.appList().last().desktopEntry, std::optional<QString>(QStringLiteral("org.gnome.Maps.desktop")));
    }

    void moveSemantics_data()
    {
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first to end") << QList<int>{0} << 5 << QStringList{"B", "C", "D", "E", "A"};
        QTest::newRow("last to front") << QList<int>{4} << 0 << QStringList{"E", "A", "B", "C", "D"};
        QTest::newRow("down by one") << QList<int>{1} << 3 << QStringList{"A", "C", "B", "D", "E"};
        QTest::newRow("onto itself") << QList<int>{2} << 2 << QStringList{"A", "B", "C", "D", "E"};
        QTest::newRow("two apart to middle") << QList<int>{0, 4} << 2 << QStringList{"B", "A", "E", "C", "D"};
        QTest::newRow("block to end") << QList<int>{1, 2} << 5 << QStringList{"A", "D", "E", "B", "C"};
    }

    void moveSemantics()
    {
        QFETCH(QList<int>, offsets);
        QFETCH(int, destination);
        QFETCH(QStringList, expected);
        jsonLists store(docs(), defaults());
        store.deleteApps({0, 1, 2, 3, 4, 5});
        for (const char *n : {"A", "B", "C", "D", "E"})
            store.addApp(app(QString::fromLatin1(n)));
        Watched apps(store.appsModel());
        QSignalSpy moves(store.appsModel(), &QAbstractItemModel::rowsMoved);
        store.moveApps(offsets, destination);
        QCOMPARE(names(store.appList()), expected);
        // Views follow row by row: what they read matches the list, without a reset.
        QCOMPARE(rowNames(store.appsModel(), AppListModel::AppNameRole), expected);
        QCOMPARE(apps.resets.count(), 0);
        QCOMPARE(moves.isEmpty(), expected == QStringList({"A", "B", "C", "D", "E"}));
    }

    // Replacing the wallpaper themes is a reload of that list: one reset, nothing else.
    void wallpaperReplaceResets()
    {
        jsonLists store(docs(), defaults());
        Watched wallpaper(store.wallpaperModel());
        store.replaceWallpaperThemes({theme("One", "", QStringLiteral("111111")), theme("Two", "", std::nullopt)});
        QCOMPARE(wallpaper.resets.count(), 1);
        QCOMPARE(rowNames(store.wallpaperModel(), ThemeListModel::TitleRole), QStringList({"One", "Two"}));
        QCOMPARE(store.wallpaperModel()->get(1).value<Theme>().title, QStringLiteral("Two"));
        QVERIFY(!store.wallpaperModel()->get(2).isValid());
    }

    void unreadableFileKeptAside_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("not json") << QByteArray("not json{");
        QTest::newRow("truncated") << QByteArray("[{\"id\":\"6F1C2A3E-1111-4222-8333-44445555");
        QTest::newRow("object, not array") << QByteArray(R"({"a":1})");
        QTest::newRow("record missing key") << QByteArray(R"([{"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T"}])");
        QTest::newRow("wrong type") << QByteArray(R"([{"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T","imageName":5}])");
    }

    void unreadableFileKeptAside()
    {
        QFETCH(QByteArray, contents);
        QDir().mkpath(docs());
        writeFile(docs() + QStringLiteral("/favorites.json"), contents);
        jsonLists store(docs(), defaults());
        QVERIFY(store.favoritesList().isEmpty());
        const QStringList aside = QDir(docs()).entryList({QStringLiteral("favorites.json.unreadable-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(docs() + u'/' + aside.first()), contents); // nothing lost
        QCOMPARE(readFile(docs() + QStringLiteral("/favorites.json")), readFile(defaults() + QStringLiteral("/favorites.json")));
        QCOMPARE(store.keptAsideFiles(), QStringList{docs() + u'/' + aside.first()});
    }

    // A list that exists but cannot be opened is the user's too: kept aside, not written over
    // at the next change. (A folder in its place cannot be opened, for root too.)
    void unopenableFileKeptAside()
    {
        QVERIFY(QDir().mkpath(docs() + QStringLiteral("/applist.json")));
        writeFile(docs() + QStringLiteral("/applist.json/inside"), "the user's");
        jsonLists store(docs(), defaults());
        QCOMPARE(store.appList().size(), 6); // the default copy
        const QStringList aside = QDir(docs()).entryList({QStringLiteral("applist.json.unreadable-*")}, QDir::AllEntries);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(docs() + u'/' + aside.first() + QStringLiteral("/inside")), QByteArray("the user's"));
        QCOMPARE(store.keptAsideFiles().size(), 1);
        store.addApp(QStringLiteral("Notes"), QStringLiteral("note.text"), true, false);
        jsonLists again(docs(), defaults());
        QCOMPARE(again.appList().size(), 7);
        QVERIFY(again.keptAsideFiles().isEmpty());
    }

    // Two processes on one folder (here two stores, each with its own copy of the lists):
    // each change starts from the file as the other left it, so no record is lost, and rows
    // a view named by position are found again by identity.
    void twoWritersKeepEachOther_data()
    {
        QTest::addColumn<ListStep>("first");
        QTest::addColumn<ListStep>("second");
        QTest::addColumn<Expected>("expected"); // from the names both started with
        QTest::newRow("both add") << ListStep([](jsonLists &s) { s.addApp(app(QStringLiteral("A"))); })
                                  << ListStep([](jsonLists &s) { s.addApp(app(QStringLiteral("B"))); })
                                  << Expected([](QStringList b) { return b << QStringLiteral("A") << QStringLiteral("B"); });
        // The second deletes its row 0 after the first removed row 1 by name.
        QTest::newRow("delete by position") << ListStep([](jsonLists &s) { s.deleteApp(s.appList().at(1).appName); })
                                            << ListStep([](jsonLists &s) { s.deleteApps({0}); })
                                            << Expected([](QStringList b) { return b.mid(2); });
        // The second moves its row 5 before its row 2 after the first deleted row 0.
        QTest::newRow("move by position") << ListStep([](jsonLists &s) { s.deleteApp(s.appList().at(0).appName); })
                                          << ListStep([](jsonLists &s) { s.moveApps({5}, 2); })
                                          << Expected([](QStringList b) {
                                                 b.removeFirst();
                                                 b.move(4, 1);
                                                 return b;
                                             });
    }

    void twoWritersKeepEachOther()
    {
        QFETCH(ListStep, first);
        QFETCH(ListStep, second);
        QFETCH(Expected, expected);
        jsonLists one(docs(), defaults());
        jsonLists two(docs(), defaults());
        const QStringList apps = expected(names(one.appList()));
        QVERIFY(one.appList().size() >= 6);
        QSignalSpy seen(&two, &jsonLists::appListChanged);
        first(one);
        second(two);
        QCOMPARE(names(two.appList()), apps);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(names(jsonLists(docs(), defaults()).appList()), apps);
        // The first takes up the second's change when it looks again.
        one.reload();
        QCOMPARE(names(one.appList()), apps);
    }

    void favouritesFromTwoWritersBothKept()
    {
        jsonLists window(docs(), defaults());
        const qsizetype before = window.favoritesList().size();
        jsonLists(docs(), defaults()).recordInstalledTheme(theme(QStringLiteral("From export"), {}, QStringLiteral("112233")));
        window.recordInstalledTheme(theme(QStringLiteral("From window"), {}, QStringLiteral("445566")));
        const QList<Theme> saved = jsonLists(docs(), defaults()).favoritesList();
        QCOMPARE(saved.size(), before + 2);
        QCOMPARE(saved.at(before).title, QStringLiteral("From export"));
        QCOMPARE(saved.at(before + 1).title, QStringLiteral("From window"));
    }

    // Writers racing for real: each thread has its own store on the same folder and adds
    // its own apps; the file's lock makes every read-change-write whole.
    void concurrentWritersLoseNothing()
    {
        (void)jsonLists(docs(), defaults()); // the folder and its default files
        constexpr int perWriter = 40;
        QList<QThread *> writers;
        for (const QString &tag : {QStringLiteral("a"), QStringLiteral("b")}) {
            writers << QThread::create([this, tag] {
                jsonLists mine(docs(), defaults());
                for (int i = 0; i < perWriter; ++i)
                    mine.addApp(app(tag + QString::number(i)));
            });
        }
        for (QThread *t : writers)
            t->start();
        for (QThread *t : writers) {
            QVERIFY(t->wait(60000));
            delete t;
        }
        QCOMPARE(jsonLists(docs(), defaults()).appList().size(), 6 + 2 * perWriter);
    }

    // A list that is a symbolic link: one that stays in the folder is followed; one that
    // leads out of it, or nowhere, is someone else's. Its link is moved aside, and its
    // target is never read, written or created.
    void symbolicLinks_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QByteArray>("target"); // empty: the target does not exist
        QTest::addColumn<int>("favourites"); // read at start (the default copy has none)
        const QByteArray one = "[{\"id\":\"6F1C2A3E-1111-4222-8333-444455556666\",\"title\":\"Mine\",\"imageName\":\"\"}]";
        QTest::newRow("out of the folder, someone's text") << false << QByteArray("someone's notes") << 0;
        QTest::newRow("out of the folder, a list") << false << one << 0;
        QTest::newRow("out of the folder, nowhere") << false << QByteArray() << 0;
        QTest::newRow("inside the folder") << true << one << 1;
    }

    void symbolicLinks()
    {
        QFETCH(bool, inside);
        QFETCH(QByteArray, target);
        QFETCH(int, favourites);
        QDir().mkpath(docs());
        const QString elsewhere = inside ? docs() + QStringLiteral("/mine/favs.json") : m_dir.filePath(QStringLiteral("elsewhere.json"));
        QDir().mkpath(QFileInfo(elsewhere).absolutePath());
        QFile::remove(elsewhere);
        if (!target.isEmpty())
            writeFile(elsewhere, target);
        const QString link = docs() + QStringLiteral("/favorites.json");
        QVERIFY(QFile::link(elsewhere, link));

        jsonLists store(docs(), defaults());
        QCOMPARE(store.favoritesList().size(), favourites);
        store.recordInstalledTheme(theme(QStringLiteral("New"), {}, QStringLiteral("000000")));
        if (inside) {
            QVERIFY(QFileInfo(link).isSymLink());
            QVERIFY(readFile(elsewhere).contains("\"New\""));
            return;
        }
        QCOMPARE(readFile(elsewhere), target);
        QCOMPARE(QFileInfo::exists(elsewhere), !target.isEmpty());
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(readFile(link).contains("\"New\""));
        const QStringList aside = QDir(docs()).entryList({QStringLiteral("favorites.json.unreadable-*")}, QDir::System | QDir::AllEntries);
        QCOMPARE(aside.size(), 1);
        QVERIFY(QFileInfo(docs() + u'/' + aside.first()).isSymLink());
        QCOMPARE(store.keptAsideFiles().size(), 1);
    }

    // Every character of a text survives a save and a load, a leading U+FEFF included;
    // a file written with it raw is read whole too.
    void byteOrderMarksInTexts()
    {
        const QString title = QChar(0xFEFF) + QStringLiteral("Mark");
        {
            jsonLists store(docs(), defaults());
            store.recordInstalledTheme(theme(title, {}, QStringLiteral("000000")));
        }
        QCOMPARE(jsonLists(docs(), defaults()).favoritesList().last().title, title);

        writeFile(docs() + QStringLiteral("/favorites.json"),
                  "\xEF\xBB\xBF[{\"id\":\"6F1C2A3E-1111-4222-8333-444455556666\",\"title\":\"\xEF\xBB\xBFRaw\",\"imageName\":\"\"}]");
        const jsonLists raw(docs(), defaults());
        QCOMPARE(raw.favoritesList().size(), 1);
        QCOMPARE(raw.favoritesList().first().title, QChar(0xFEFF) + QStringLiteral("Raw"));
    }

    // A list longer than any screen could make is used in part; the whole file is kept
    // beside it, and loading alone rewrites nothing.
    void overlongListKeptWhole()
    {
        QDir().mkpath(docs());
        QJsonArray many;
        for (int i = 0; i < 10005; ++i)
            many.append(app(QString::number(i)).toJson());
        const QByteArray bytes = QJsonDocument(many).toJson(QJsonDocument::Compact);
        writeFile(docs() + QStringLiteral("/applist.json"), bytes);
        jsonLists store(docs(), defaults());
        QCOMPARE(store.appList().size(), 10000);
        QCOMPARE(store.appList().last().appName, QStringLiteral("9999"));
        QCOMPARE(readFile(docs() + QStringLiteral("/applist.json")), bytes);
        QCOMPARE(store.keptAsideFiles().size(), 1);
        QCOMPARE(readFile(store.keptAsideFiles().first()), bytes);
    }

    void missingDefaultGivesEmptyList()
    {
        QTemporaryDir noDefaults;
        jsonLists store(docs(), noDefaults.path());
        QVERIFY(store.appList().isEmpty());
        QCOMPARE(readFile(docs() + QStringLiteral("/applist.json")), QByteArray("[]"));
    }

    // The window's store follows the files while it is in front: a command's change (here
    // another store's), a plain atomic write over a file and a write in place all show,
    // each as one reload of that list, with no reload asked for.
    void watchedListsFollowOtherWriters()
    {
        jsonLists window(docs(), defaults());
        window.watchFiles();
        Watched apps(window.appsModel());
        Watched favourites(window.favoritesModel());
        Watched wallpaper(window.wallpaperModel());
        QSignalSpy appsChanged(&window, &jsonLists::appListChanged);
        QSignalSpy favouritesChanged(&window, &jsonLists::favoritesListChanged);
        QSignalSpy wallpaperChanged(&window, &jsonLists::wallpaperThemesChanged);

        jsonLists(docs(), defaults()).addApp(app(QStringLiteral("From export")));
        QVERIFY(appsChanged.wait(10000));
        QCOMPARE(window.appList().last().appName, QStringLiteral("From export"));
        QCOMPARE(rowNames(window.appsModel(), Qt::DisplayRole).last(), QStringLiteral("From export"));
        QCOMPARE(apps.resets.size(), 1);

        // Renamed over the old file, which the watch then follows no longer.
        const Theme written = theme(QStringLiteral("Written over"), {}, QStringLiteral("123456"));
        QVERIFY(AtomicFile::write(docs() + QStringLiteral("/favorites.json"),
                                  QJsonDocument(QJsonArray{written.toJson()}).toJson())
                    .isEmpty());
        QVERIFY(favouritesChanged.wait(10000));
        QCOMPARE(window.favoritesList(), QList<Theme>{written});
        // Then written in place: the new file is watched too.
        const Theme inPlace = theme(QStringLiteral("In place"), {}, QStringLiteral("654321"));
        writeFile(docs() + QStringLiteral("/favorites.json"), QJsonDocument(QJsonArray{inPlace.toJson()}).toJson());
        QVERIFY(favouritesChanged.wait(10000));
        QCOMPARE(window.favoritesList(), QList<Theme>{inPlace});

        jsonLists(docs(), defaults()).replaceWallpaperThemes({written, inPlace});
        QVERIFY(wallpaperChanged.wait(10000));
        QCOMPARE(window.wallpaperThemes(), (QList<Theme>{written, inPlace}));
        QCOMPARE(appsChanged.size(), 1);
        QCOMPARE(favouritesChanged.size(), 2);
        QCOMPARE(wallpaperChanged.size(), 1);
        QCOMPARE(favourites.resets.size(), 2);
        QCOMPARE(wallpaper.resets.size(), 1);
    }

    // The store's own write reaches its watch as well: it finds the file as it wrote it and
    // changes nothing, writes nothing, so the watch has nothing to come back for.
    void ownWritesAreNotReloaded()
    {
        jsonLists window(docs(), defaults());
        window.watchFiles();
        auto *watch = window.findChild<FileWatch *>();
        QVERIFY(watch);
        QSignalSpy looked(watch, &FileWatch::changed);
        Watched apps(window.appsModel());
        QSignalSpy appsChanged(&window, &jsonLists::appListChanged);
        const QString file = docs() + QStringLiteral("/applist.json");

        window.addApp(app(QStringLiteral("Mine")));
        const QByteArray saved = readFile(file);
        const ino_t savedAs = inodeOf(file);
        QVERIFY(looked.wait(10000)); // the store has looked by now: it is connected first
        QCOMPARE(appsChanged.size(), 1);
        QCOMPARE(apps.resets.size(), 0);
        QCOMPARE(readFile(file), saved);
        QCOMPARE(inodeOf(file), savedAs);
        QCOMPARE(window.appList().last().appName, QStringLiteral("Mine"));
    }

    // Names given to the lists are stored as a file would be read: one line, within bounds.
    void namesCleanedWhenRecorded()
    {
        jsonLists store(docs(), defaults());
        store.addApp(QStringLiteral(" Mail\nbox\t"), QStringLiteral("envelope.fill"), true, false);
        store.recordInstalledTheme(theme(QString::fromUtf16(u"Sun\u2028set ") + QString(80, u'x'), {},
                                         QStringLiteral("112233")));
        const QString sunset = QStringLiteral("Sun set ") + QString(52, u'x');
        QCOMPARE(store.appList().last().appName, QStringLiteral("Mail box"));
        QCOMPARE(store.favoritesList().last().title, sunset);
        jsonLists again(docs(), defaults());
        QCOMPARE(again.appList().last().appName, QStringLiteral("Mail box"));
        QCOMPARE(again.favoritesList().last().title, sunset);
        QCOMPARE(jsonLists::maxNameLength(), 60);
    }

    // A write that fails keeps the change in memory, says so in the log and replaces
    // nothing on disk. A folder where the file must go makes it fail for root too.
    void failedWriteKeepsChangeInMemory()
    {
        jsonLists store(docs(), defaults());
        const QString file = docs() + QStringLiteral("/applist.json");
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Error saving list: ")));
        store.addApp(app(QStringLiteral("X")));
        QCOMPARE(store.appList().last().appName, QStringLiteral("X"));
        QVERIFY(QFileInfo(file).isDir());
        QVERIFY(QFileInfo::exists(file + QStringLiteral("/inside")));
    }
};

QTEST_GUILESS_MAIN(TstJsonLists)
#include "tst_jsonlists.moc"
