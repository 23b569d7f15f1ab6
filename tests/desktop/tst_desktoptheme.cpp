// The icon theme an apply writes: checked against the icon theme rules, found by Qt's and
// GTK's own lookups at every size, the entry copies it needs, the summary, a failed apply
// that leaves nothing, a crash at each step put right, and a restore that leaves nothing.
#include "desktopapps.h"
#include "desktopiconrender.h"
#include "desktopthemer.h"
#include "drawingpool.h"
#include "iconthemewriter.h"
#include "xdgfixture.h"
#include <QCryptographicHash>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSemaphore>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>
#include <thread>

namespace {

CustomApp linked(const QString &name, const QString &icon, const std::optional<QString> &entry)
{
    CustomApp a;
    a.appName = name;
    a.iconName = icon;
    a.isSystemIcon = true;
    a.desktopEntry = entry;
    return a;
}

// Every file under `root` with a digest of its bytes: equal maps, equal trees.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        out.insert(p.mid(root.size()), f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : "dir");
    }
    return out;
}

// The paths that differ between two trees, for a readable failure.
QStringList differences(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b)
{
    QStringList out;
    for (auto it = a.begin(); it != a.end(); ++it) {
        if (b.value(it.key()) != it.value())
            out << it.key();
    }
    for (auto it = b.begin(); it != b.end(); ++it) {
        if (!a.contains(it.key()))
            out << it.key();
    }
    return out;
}

struct CrashHere {};

} // namespace

class TstDesktopTheme : public QObject
{
    Q_OBJECT

    const QList<CustomApp> apps{
        linked(u"Maps"_qs, u"map.fill"_qs, u"org.gnome.Maps.desktop"_qs),
        linked(u"Firefox"_qs, u"globe.americas.fill"_qs, u"firefox.desktop"_qs),
        linked(u"Spotify"_qs, u"music.note.list"_qs, u"com.spotify.Client.desktop"_qs),
        linked(u"Snap App"_qs, u"star.fill"_qs, u"snapapp_snapapp.desktop"_qs),
        linked(u"Phone"_qs, u"phone.fill"_qs, std::nullopt),
        linked(u"Gone"_qs, u"trash.fill"_qs, u"uninstalled.desktop"_qs),
        linked(u"Twin Maps"_qs, u"map.fill"_qs, u"org.gnome.Maps.desktop"_qs),
    };
    const QStringList iconNames{u"org.gnome.Maps"_qs, u"firefox"_qs, u"com.spotify.Client"_qs,
                                u"lumora-app-snapapp_snapapp"_qs};

    static DesktopThemer::Renderer renderer(const std::shared_ptr<DesktopIconRender> &r)
    {
        return [r](const CustomApp &a, int px) { return r->png(a, px); };
    }
    static std::shared_ptr<DesktopIconRender> realRender()
    {
        Theme t = Theme::made(u"Ocean"_qs, u"FFFFFF"_qs, u"1E5AA8"_qs);
        return std::make_shared<DesktopIconRender>(t, RenderContext{});
    }
    static QString stateFile(const XdgFixture &f) { return f.dir.filePath(u"data/desktopIconTheme.json"_qs); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // On one core the drawing pool has one thread. An apply that runs on that thread itself
    // (as work handed to the pool would) and draws on the same pool must still finish.
    void appliesOnOneDrawingThread_data()
    {
        QTest::addColumn<bool>("onThePool");
        QTest::newRow("from its own thread") << false;
        QTest::newRow("from the pool's only thread") << true;
    }

    void appliesOnOneDrawingThread()
    {
        QFETCH(bool, onThePool);
        QThreadPool *pool = DrawingPool::shared();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        const auto restore = qScopeGuard([&] { pool->setMaxThreadCount(threads); });
        XdgFixture f;
        const XdgEnvironment env = f.env(u"Unknown"_qs);
        DesktopThemer themer(env, stateFile(f));
        std::atomic_bool done = false;
        DesktopThemer::Outcome o;
        const auto apply = [&] {
            o = themer.apply(u"Ocean"_qs, apps, renderer(realRender()));
            done = true;
        };
        std::thread own;
        if (onThePool)
            pool->start(apply);
        else
            own = std::thread(apply);
        // Polled: waiting for the pool's work through a future would take the work over.
        const bool finished = QTest::qWaitFor([&] { return done.load(); }, 60000);
        if (own.joinable())
            finished ? own.join() : own.detach();
        QVERIFY(finished);
        QVERIFY2(o.ok, qPrintable(o.error));
        QCOMPARE(o.themed, 4);
        pool->waitForDone();
    }

    void themeFollowsTheRulesAndIsFound()
    {
        XdgFixture f;
        const XdgEnvironment env = f.env(u"Unknown"_qs);
        DesktopThemer themer(env, stateFile(f));
        const DesktopThemer::Outcome o = themer.apply(u"Ocean"_qs, apps, renderer(realRender()));
        QVERIFY2(o.ok, qPrintable(o.error));
        QCOMPARE(o.themed, 4);
        QCOMPARE(o.skipped.size(), 3);
        QCOMPARE(o.skipped.at(0).reason, u"not linked to an app on this desktop"_qs);
        QVERIFY(o.skipped.at(1).reason.contains(u"not installed"));
        QVERIFY(o.skipped.at(2).reason.contains(u"same icon as Maps"));
        QVERIFY(o.advice.contains(u"Lumora – Ocean"));
        QVERIFY(o.bytesWritten > 0);

        // index.theme: every directory listed has its group, with a size, scale, type and
        // context, and holds every icon at exactly its pixel size.
        const QString root = env.iconsHome() + u'/' + o.themeName;
        QSettings index(root + u"/index.theme"_qs, QSettings::IniFormat);
        index.beginGroup(u"Icon Theme"_qs);
        QCOMPARE(index.value(u"Name"_qs).toString(), u"Lumora – Ocean"_qs);
        QCOMPARE(index.value(u"Inherits"_qs).toString(), u"hicolor"_qs);
        const QStringList dirs = index.value(u"Directories"_qs).toStringList();
        index.endGroup();
        QCOMPARE(dirs.size(), IconThemeWriter::sizes().size());
        for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
            QVERIFY(dirs.contains(u"%1x%1/apps"_qs.arg(size)));
            QVERIFY(dirs.contains(u"%1x%1@2/apps"_qs.arg(size)));
        }
        QStringList files;
        for (const QString &d : dirs) {
            index.beginGroup(d);
            const int size = index.value(u"Size"_qs).toInt();
            const int scale = index.value(u"Scale"_qs, 1).toInt();
            QVERIFY2(size > 0 && (scale == 1 || scale == 2), qPrintable(d));
            QCOMPARE(index.value(u"Type"_qs).toString(), u"Fixed"_qs);
            QCOMPARE(index.value(u"Context"_qs).toString(), u"Applications"_qs);
            index.endGroup();
            for (const QString &name : iconNames) {
                const QImage picture(root + u'/' + d + u'/' + name + u".png"_qs);
                QVERIFY2(!picture.isNull(), qPrintable(d + u'/' + name));
                QCOMPARE(picture.size(), QSize(size * scale, size * scale));
                files << d + u'/' + name + u".png"_qs;
            }
        }
        // Nothing else, no cache that could go stale, and nothing left aside.
        QStringList found;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next().mid(root.size() + 1);
        found.removeOne(u"index.theme"_qs);
        found.sort();
        files.sort();
        QCOMPARE(found, files);
        QCOMPARE(QDir(env.iconsHome()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{o.themeName});

        // Qt's lookup: every name at every size and scale gives our file's pixels.
        QIcon::setThemeSearchPaths({env.iconsHome()});
        QIcon::setThemeName(o.themeName);
        for (const QString &name : iconNames) {
            QVERIFY2(QIcon::hasThemeIcon(name), qPrintable(name));
            const QIcon icon = QIcon::fromTheme(name);
            for (const IconThemeWriter::Size &s : IconThemeWriter::sizes()) {
                const QImage got = icon.pixmap(QSize(s.size, s.size), qreal(s.scale)).toImage();
                const QImage want = QImage(root + u'/' + s.folder() + u'/' + name + u".png"_qs);
                QCOMPARE(got.size(), want.size());
                QVERIFY2(got.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             == want.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                         qPrintable(u"%1 at %2@%3"_qs.arg(name).arg(s.size).arg(s.scale)));
            }
        }

        // GTK's lookup, through its own library.
        if (QProcess::execute(u"/usr/bin/python3"_qs, {u"-c"_qs, u"import gi; gi.require_version('Gtk', '3.0')"_qs}) != 0)
            QSKIP("GTK's Python bindings are not installed (python3-gi, gir1.2-gtk-3.0)");
        QByteArray asks;
        QStringList expected;
        for (const QString &name : iconNames) {
            for (const IconThemeWriter::Size &s : IconThemeWriter::sizes()) {
                asks += u"%1 %2 %3\n"_qs.arg(name).arg(s.size).arg(s.scale).toUtf8();
                expected << root + u'/' + s.folder() + u'/' + name + u".png"_qs;
            }
        }
        QProcess gtk;
        gtk.start(u"/usr/bin/python3"_qs, {QStringLiteral(GTK_LOOKUP), env.iconsHome(), o.themeName});
        gtk.write(asks);
        gtk.closeWriteChannel();
        QVERIFY(gtk.waitForFinished(60000));
        QCOMPARE(gtk.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(gtk.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), expected);
    }

    // An entry whose icon is a file gets a copy of ours naming our icon, marked; nothing
    // else of the entry changes, and listing the apps still sees the original.
    void iconByPathGetsAMarkedCopy()
    {
        XdgFixture f;
        const XdgEnvironment env = f.env(u"Unknown"_qs);
        DesktopThemer themer(env, stateFile(f));
        QVERIFY(themer.apply(u"Ocean"_qs, apps, renderer(realRender())).ok);
        QCOMPARE(QDir(env.applicationsHome()).entryList(QDir::Files).size(), 3); // the copy and the fixture's two
        const auto copy = DesktopEntry::read(env.applicationsHome() + u"/snapapp_snapapp.desktop"_qs, {});
        QVERIFY(copy && copy->ours);
        QCOMPARE(copy->icon, u"lumora-app-snapapp_snapapp"_qs);
        QFile text(env.applicationsHome() + u"/snapapp_snapapp.desktop"_qs);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QByteArray body = text.readAll();
        QVERIFY(body.contains("Exec=snapapp\n"));
        QVERIFY(body.contains("Icon=/snap/snapapp/current/new.png")); // the action's own
        QCOMPARE(DesktopApps::find(env, u"snapapp_snapapp.desktop"_qs)->icon, u"/snap/snapapp/current/meta/gui/icon.png"_qs);

        // The user's own entry with an icon file is theirs: not copied over.
        f.entry(f.home(), u"own-snap.desktop"_qs, "Name=Own\nIcon=/opt/own/icon.png\n");
        QList<CustomApp> withOwn = apps;
        withOwn << linked(u"Own"_qs, u"star.fill"_qs, u"own-snap.desktop"_qs);
        const DesktopThemer::Outcome o = themer.apply(u"Again"_qs, withOwn, renderer(realRender()));
        QVERIFY(o.ok);
        QVERIFY(o.skipped.last().reason.contains(u"user's own entry"));
        QVERIFY(!DesktopEntry::read(env.applicationsHome() + u"/own-snap.desktop"_qs, {})->ours);
    }

    // A picture that cannot be drawn fails the apply whole: nothing is left anywhere, the
    // folders made on the way included, up to a data folder that was not there yet.
    void failedApplyLeavesNothing_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::newRow("data folder there") << QString();
        QTest::newRow("no data folder yet") << u"fresh/.local/share"_qs;
    }
    void failedApplyLeavesNothing()
    {
        QFETCH(QString, dataHome);
        XdgFixture f;
        XdgEnvironment env = f.env(u"Unknown"_qs);
        if (!dataHome.isEmpty())
            env.dataHome = f.dir.filePath(dataHome);
        const auto before = tree(f.dir.path());
        DesktopThemer themer(env, stateFile(f));
        const auto real = realRender();
        const DesktopThemer::Outcome o = themer.apply(u"Ocean"_qs, apps, [real](const CustomApp &a, int px) {
            return a.appName == u"Spotify" && px == 64 ? QByteArray() : real->png(a, px);
        });
        QVERIFY(!o.ok);
        QVERIFY(o.error.contains(u"Spotify"));
        // Not even the icons folder made on the way.
        QVERIFY(!QFileInfo::exists(env.iconsHome()));
        QCOMPARE(differences(tree(f.dir.path()), before), QStringList());
        QVERIFY(!themer.applied());
    }

    // The window's apply and a command's restore at once: the second waits for the first
    // and never runs inside it; a holder that died loses the lock to the next one.
    void oneAtATime()
    {
        XdgFixture f;
        const XdgEnvironment env = f.env(u"Unknown"_qs);
        QSemaphore held, release;
        DesktopThemer first(env, stateFile(f));
        first.setGate([&](DesktopThemer::Step s) {
            if (s == DesktopThemer::Step::Written) {
                held.release();
                release.acquire();
            }
        });
        QFuture<DesktopThemer::Outcome> applying =
            QtConcurrent::run([&] { return first.apply(u"Ocean"_qs, apps, renderer(realRender())); });
        held.acquire();

        // Written but not switched: a restore now would find a journal it must not finish.
        DesktopThemer second(env, stateFile(f));
        second.setLockWait(0);
        const DesktopThemer::Outcome refused = second.restore();
        QVERIFY(!refused.ok);
        QVERIFY2(refused.error.contains(u"still running"), qPrintable(refused.error));
        QVERIFY(second.recover().contains(u"still running"));
        QVERIFY(!second.applied()); // the journal is untouched: the apply is not done yet

        release.release();
        QVERIFY(applying.result().ok);
        QVERIFY(second.applied());
        QVERIFY(second.restore().ok);
        QVERIFY(!second.applied());
    }

    void deadHolderLosesTheLock()
    {
        XdgFixture f;
        const XdgEnvironment env = f.env(u"Unknown"_qs);
        QDir().mkpath(QFileInfo(stateFile(f)).absolutePath());
        // A lock file as a killed process leaves it: its holder's ID names no process (no
        // process ID reaches the system's limit).
        QFile max(u"/proc/sys/kernel/pid_max"_qs);
        QVERIFY(max.open(QIODevice::ReadOnly));
        const qint64 deadPid = max.readAll().trimmed().toLongLong();
        QVERIFY(deadPid > 0);
        QFile lock(stateFile(f) + u".lock"_qs);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n"
                   + QSysInfo::machineHostName().toUtf8() + "\n");
        lock.close();
        DesktopThemer themer(env, stateFile(f));
        themer.setLockWait(0);
        const DesktopThemer::Outcome o = themer.apply(u"Ocean"_qs, apps, renderer(realRender()));
        QVERIFY2(o.ok, qPrintable(o.error));
        QVERIFY(!QFileInfo::exists(stateFile(f) + u".lock"_qs));
    }

    // A crash at each step of an apply (here an exception out of the hold), then a start:
    // a theme in place is finished, one that is not is undone; either way the record and
    // the folders agree and a restore leaves the tree as it was.
    void crashAtEachStepIsPutRight_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("themeAfter");
        QTest::newRow("journal written") << int(DesktopThemer::Step::Journal) << false;
        QTest::newRow("theme in place") << int(DesktopThemer::Step::Written) << true;
        QTest::newRow("restore begun") << int(DesktopThemer::Step::Restoring) << false;
    }
    void crashAtEachStepIsPutRight()
    {
        QFETCH(int, step);
        QFETCH(bool, themeAfter);
        XdgFixture f;
        const XdgEnvironment env = f.env(u"Unknown"_qs);
        QDir().mkpath(env.iconsHome());
        QDir().mkpath(env.applicationsHome());
        const auto before = tree(f.dir.path());
        {
            DesktopThemer themer(env, stateFile(f));
            themer.setGate([step](DesktopThemer::Step s) {
                if (int(s) == step)
                    throw CrashHere{};
            });
            bool crashed = false;
            try {
                (void)themer.apply(u"Ocean"_qs, apps, renderer(realRender()));
                (void)themer.restore();
            } catch (const CrashHere &) {
                crashed = true;
            }
            QVERIFY(crashed);
        }
        DesktopThemer next(env, stateFile(f));
        QCOMPARE(next.recover(), QString());
        QCOMPARE(next.applied(), themeAfter);
        const QStringList themes = QDir(env.iconsHome()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(themes.size(), themeAfter ? 1 : 0);
        if (themeAfter)
            QVERIFY(QFileInfo::exists(env.iconsHome() + u'/' + themes.constFirst() + u"/index.theme"_qs));
        QVERIFY(next.restore().ok);
        QCOMPARE(differences(tree(f.dir.path()), before), QStringList());
    }
};

QTEST_MAIN(TstDesktopTheme)
#include "tst_desktoptheme.moc"
