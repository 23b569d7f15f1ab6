// Saved lists survive being killed at any moment: a child process saves all three lists
// in a loop through the store and is killed with SIGKILL, again and again; afterwards
// every list file must read as one whole version, never a damaged or empty file.
// LUMORA_KILLS sets how many kills (LUMORA_KILL_SEED makes a run repeatable).
#include "jsonlists.h"
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

namespace {

constexpr int wallpaperCount = 120; // large enough that a write takes a while
constexpr int appCount = 100;
constexpr int favouriteTitles = 40;
const char *childFlag = "--save-in-a-loop";

QList<Theme> wallpaperGeneration(int generation)
{
    QList<Theme> out;
    for (int i = 0; i < wallpaperCount; ++i)
        out << Theme::made(QStringLiteral("Generation %1 #%2").arg(generation).arg(i), QStringLiteral("FFFFFF"),
                           QStringLiteral("123456"));
    return out;
}

// The generation a wallpaper list was written as; -1 when it is not one whole generation.
int generationOf(const QList<Theme> &themes)
{
    static const QRegularExpression title(QStringLiteral("^Generation (\\d+) #(\\d+)$"));
    if (themes.size() != wallpaperCount)
        return -1;
    int generation = -1;
    for (int i = 0; i < themes.size(); ++i) {
        const auto m = title.match(themes.at(i).title);
        if (!m.hasMatch() || m.captured(2).toInt() != i || (i > 0 && m.captured(1).toInt() != generation))
            return -1;
        generation = m.captured(1).toInt();
    }
    return generation;
}

// The child: keeps changing every list through the store's own operations until killed.
int saveInALoop(const QString &dir)
{
    jsonLists store(dir);
    int generation = generationOf(store.wallpaperThemes());
    if (generation < 0)
        return 2;
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        ++generation;
        store.replaceWallpaperThemes(wallpaperGeneration(generation));
        store.moveApps({0}, int(store.appList().size()));
        store.recordInstalledTheme(Theme::made(QStringLiteral("Favourite %1").arg(generation % favouriteTitles),
                                               QStringLiteral("FFFFFF"), QStringLiteral("000000")));
    }
}

template<typename Record>
std::optional<QList<Record>> readList(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray() || doc.array().isEmpty())
        return std::nullopt;
    QList<Record> out;
    for (const QJsonValue &v : doc.array()) {
        const auto rec = Record::fromJson(v.toObject());
        if (!rec)
            return std::nullopt;
        out << *rec;
    }
    return out;
}

// The app list is only ever rotated: every version holds the same apps in turn.
bool isRotation(const QList<CustomApp> &apps)
{
    if (apps.size() != appCount)
        return false;
    const int first = apps.first().appName.mid(4).toInt();
    for (int i = 0; i < apps.size(); ++i) {
        if (apps.at(i).appName != QStringLiteral("App %1").arg((first + i) % appCount))
            return false;
    }
    return true;
}

bool isFavouriteList(const QList<Theme> &themes)
{
    QSet<QString> titles;
    for (const Theme &t : themes) {
        if (!t.title.startsWith(QStringLiteral("Favourite ")) || titles.contains(t.title))
            return false;
        titles.insert(t.title);
    }
    return !themes.isEmpty() && themes.size() <= favouriteTitles;
}

} // namespace

class tst_crashsafety : public QObject
{
    Q_OBJECT

private slots:
    void killedWhileSaving()
    {
        const int kills = qEnvironmentVariableIsSet("LUMORA_KILLS") ? qEnvironmentVariableIntValue("LUMORA_KILLS") : 25;
        const quint32 seed = qEnvironmentVariableIsSet("LUMORA_KILL_SEED")
            ? quint32(qEnvironmentVariableIntValue("LUMORA_KILL_SEED")) : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        QTemporaryDir tmp;
        const QString dir = tmp.path();
        {
            // Generation 0: every list holds something, so "empty" can only mean damage.
            jsonLists store(dir);
            store.replaceWallpaperThemes(wallpaperGeneration(0));
            QJsonArray apps;
            for (int i = 0; i < appCount; ++i)
                apps << CustomApp{QUuid::createUuid(), QStringLiteral("phone.fill"), true, QStringLiteral("App %1").arg(i), {}, {}}.toJson();
            QVERIFY(store.saveList(apps, jsonLists::appListFile));
            store.recordInstalledTheme(Theme::made(QStringLiteral("Favourite 0"), QStringLiteral("FFFFFF"), QStringLiteral("000000")));
        }

        int damaged = 0;
        int generation = 0;
        int runs = 0;
        for (; runs < kills; ++runs) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag), dir});
            QVERIFY2(child.waitForReadyRead(20000), qPrintable(child.readAllStandardError()));
            QCOMPARE(child.readLine().trimmed(), QByteArray("saving"));
            // Anywhere from the first write to a few saves in: inside writes and commits alike.
            QThread::usleep(random.bounded(100000));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            const auto wallpaper = readList<Theme>(QDir(dir).filePath(QStringLiteral("wallpaperThemes.json")));
            const auto apps = readList<CustomApp>(QDir(dir).filePath(QStringLiteral("applist.json")));
            const auto favourites = readList<Theme>(QDir(dir).filePath(QStringLiteral("favorites.json")));
            const int now = wallpaper ? generationOf(*wallpaper) : -1;
            // A version may be the one before the kill or a newer one, never an older one.
            damaged += int(now < generation) + int(!apps || !isRotation(*apps)) + int(!favourites || !isFavouriteList(*favourites));
            generation = qMax(generation, now);
            if (damaged > 0) { // the next child would only set the damage aside
                ++runs;
                break;
            }
        }
        // Half-written temporary files of killed saves stay behind; they are not lists.
        const QStringList lists{QStringLiteral("favorites.json"), QStringLiteral("applist.json"),
                                QStringLiteral("wallpaperThemes.json")};
        const qsizetype leftovers = QDir(dir).entryList(QDir::Files).size() - lists.size();
        qInfo("kill -9 during %d runs of saves (%d wallpaper saves completed, seed %u): %d damaged files, "
              "%lld temporary files left", runs, generation, seed, damaged, qlonglong(leftovers));
        QCOMPARE(damaged, 0);
        // The store itself finds nothing to set aside.
        jsonLists store(dir);
        QVERIFY(store.keptAsideFiles().isEmpty());
        QCOMPARE(generationOf(store.wallpaperThemes()), generation);
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], childFlag) == 0) {
        QCoreApplication app(argc, argv);
        return saveInALoop(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    tst_crashsafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashsafety.moc"
