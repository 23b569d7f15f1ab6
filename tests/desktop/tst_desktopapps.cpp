// This desktop's apps from their entries: which are listed, which entry of an ID wins,
// how values are read, and the icon chosen for each.
#include "desktopapps.h"
#include "iconcatalog.h"
#include "iconchoice.h"
#include "xdgfixture.h"
#include <QtTest>

// Checks how desktop entries are found, filtered, parsed and matched to icons. The listing and
// lookup tests each build their own XdgFixture and pass the environment it gives to DesktopApps,
// so entries written in one test or row never reach another. The parsing and icon tests need no
// fixture: they start from bytes or fields held in their rows. Qt Test runs a slot once for each
// row of the slot's _data partner, and QFETCH must use the column names and types declared there.
class TstDesktopApps : public QObject
{
    Q_OBJECT

    static QStringList ids(const QList<DesktopEntry> &entries)
    {
        // Keeps the order of the entries, so comparing the result checks the sorting as well as
        // which apps are listed.
        QStringList out;
        for (const DesktopEntry &e : entries)
            out << e.id;
        return out;
    }

private slots:
    void listedByTheRules_data()
    {
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("listed");
        // By name: Firefox, Legacy, Maps, My Terminal, Present Tool, Snap App, Spotify (and Kate
        // on KDE, "Not On GNOME" off GNOME).
        const QStringList common{u"firefox.desktop"_qs, u"kde4-legacy.desktop"_qs, u"org.gnome.Maps.desktop"_qs,
                                 u"org.gnome.Terminal.desktop"_qs, u"present-tool.desktop"_qs,
                                 u"snapapp_snapapp.desktop"_qs, u"com.spotify.Client.desktop"_qs};
        QTest::newRow("GNOME") << "GNOME" << common;
        QStringList kde = common;
        // Each index is a place in the name order. Kate goes in at 1, after Firefox, which moves
        // My Terminal from 3 to 4; "Not On GNOME" then belongs at 5, before Present Tool. Swapping
        // the two inserts would need other indexes.
        kde.insert(1, u"org.kde.kate.desktop"_qs);
        kde.insert(5, u"gnome-only-not.desktop"_qs);
        QTest::newRow("KDE") << "KDE" << kde;
        // The same list as for GNOME: one matching name in the colon-separated value is enough to
        // keep the "Not On GNOME" entry out.
        QStringList ubuntu = common;
        QTest::newRow("ubuntu:GNOME, any name of the list counts") << "ubuntu:GNOME" << ubuntu;
    }
    void listedByTheRules()
    {
        QFETCH(QString, desktop);
        QFETCH(QStringList, listed);
        XdgFixture f;
        QCOMPARE(ids(DesktopApps::visible(f.env(desktop))), listed);
    }

    void whyNotListed_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("why");
        QTest::newRow("Hidden") << "secret.desktop" << "hidden";
        QTest::newRow("NoDisplay") << "menuless.desktop" << "not shown in menus";
        // This row and the next rest on the desktop f.env() uses by default: it must be one that
        // Kate's entry does not name and that the other entry excludes.
        QTest::newRow("OnlyShowIn") << "org.kde.kate.desktop" << "only for other desktops";
        QTest::newRow("NotShowIn") << "gnome-only-not.desktop" << "not for this desktop";
        QTest::newRow("TryExec") << "missing-tool.desktop" << "its program is not installed";
        // The lookup has to stop at the hiding entry; going on to another entry of the same ID
        // would bring the app back.
        QTest::newRow("hidden by the user's entry") << "removed.desktop" << "hidden";
        QTest::newRow("a link") << "website.desktop" << "not an application";
    }
    void whyNotListed()
    {
        QFETCH(QString, id);
        QFETCH(QString, why);
        XdgFixture f;
        // find() must return entries that are not listed too, since shown() is what judges them
        // and gives the reason.
        const auto e = DesktopApps::find(f.env(), id);
        QVERIFY(e);
        QString reason;
        QVERIFY(!DesktopApps::shown(*e, f.env(), &reason));
        QCOMPARE(reason, why);
    }

    void firstEntryOfAnIdWins()
    {
        XdgFixture f;
        const auto terminal = DesktopApps::find(f.env(), u"org.gnome.Terminal.desktop"_qs);
        QVERIFY(terminal);
        QCOMPARE(terminal->name, u"My Terminal"_qs);
        QVERIFY(terminal->path.startsWith(f.home()));
        // Our own copy of an entry is passed over: the app is seen as its entry has it.
        f.entry(f.home(), u"firefox.desktop"_qs, "Name=Firefox\nIcon=lumora-app-firefox\nX-Lumora-Copy=true\n");
        const auto firefox = DesktopApps::find(f.env(), u"firefox.desktop"_qs);
        QVERIFY(firefox);
        QCOMPARE(firefox->icon, u"firefox"_qs);
        // The path shows that the entry really came from the system folder, which the icon name
        // alone would not.
        QVERIFY(firefox->path.startsWith(f.system()));
        // A second data folder's entry of an ID the first has is not seen.
        f.entry(f.flatpak(), u"org.gnome.Maps.desktop"_qs, "Name=Flatpak Maps\nIcon=x\n");
        // The entry just written to the Flatpak folder is expected back, so it takes the ID from
        // the Maps entry the fixture started with.
        QCOMPARE(DesktopApps::find(f.env(), u"org.gnome.Maps.desktop"_qs)->name, u"Flatpak Maps"_qs);
    }

    void valuesAreUnescaped_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("keywords");
        QTest::newRow("escapes") << QByteArray("Name=A\\sB\\\\C\nKeywords=one;two\\;three;\n") << "A B\\C"
                                 << QStringList{"one", "two;three"};
        QTest::newRow("last list item without ;") << QByteArray("Name=N\nKeywords=a;b\n") << "N" << QStringList{"a", "b"};
        QTest::newRow("localised keys do not replace the plain one")
            << QByteArray("Name=Files\nName[de]=Dateien\nKeywords[de]=ordner;\n") << "Files" << QStringList{};
        // The header put before each body opens the app's group; the second header here ends it,
        // so the later Name and Keywords must be ignored.
        QTest::newRow("an action's group does not change the app")
            << QByteArray("Name=App\n[Desktop Action x]\nName=Action\nKeywords=k;\n") << "App" << QStringList{};
        QTest::newRow("spaces round the =") << QByteArray("Name = Spaced \n") << "Spaced" << QStringList{};
    }
    void valuesAreUnescaped()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, name);
        QFETCH(QStringList, keywords);
        // The group header is added here, so rows hold only what follows it.
        const auto e = DesktopEntry::parse("[Desktop Entry]\n" + body, {}, {});
        QVERIFY(e);
        QCOMPARE(e->name, name);
        QCOMPARE(e->keywords, keywords);
        // Keys outside a [Desktop Entry] group make no entry at all, rather than one with empty
        // fields.
        QVERIFY(!DesktopEntry::parse("Name=No group\n", {}, {}));
    }

    void iconChosen_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("categories");
        QTest::addColumn<QString>("keywords");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("isSystem");
        // Brand marks, by the ID's last part, another part or the name.
        QTest::newRow("firefox by ID") << "org.mozilla.firefox.desktop" << "Firefox Web Browser" << "Network;WebBrowser;" << "" << "firefox" << false;
        // The ID is split at hyphens as well as dots: this one gives google and chrome, and the
        // last part is preferred.
        QTest::newRow("chrome over google") << "google-chrome.desktop" << "Google Chrome" << "WebBrowser;" << "" << "chrome" << false;
        // The last part, Client, gives no mark, so the choice has to go on to the other parts or
        // the name.
        QTest::newRow("spotify from a Flatpak ID") << "com.spotify.Client.desktop" << "Spotify" << "Audio;" << "" << "spotify" << false;
        QTest::newRow("steam by name") << "valve-steam.desktop" << "Steam" << "Game;" << "" << "steam" << false;
        QTest::newRow("a short part names nothing") << "org.x.viewer.desktop" << "Image Viewer" << "Graphics;Viewer;" << "" << "photo.fill" << true;
        // Symbols by category, then by keyword or name.
        QTest::newRow("browser") << "org.gnome.Epiphany.desktop" << "Web" << "GNOME;GTK;Network;WebBrowser;" << "" << "globe.americas.fill" << true;
        // This row and the next both carry AudioVideo and Player, so the narrower Audio or Video
        // has to decide.
        QTest::newRow("audio player") << "org.gnome.Rhythmbox3.desktop" << "Rhythmbox" << "GNOME;GTK;AudioVideo;Audio;Player;" << "" << "music.note.list" << true;
        QTest::newRow("video player") << "org.gnome.Totem.desktop" << "Videos" << "GTK;GNOME;AudioVideo;Player;Video;" << "" << "film" << true;
        QTest::newRow("settings") << "gnome-control-center.desktop" << "Settings" << "GNOME;GTK;Settings;" << "" << "gearshape.fill" << true;
        // System comes first in the entry yet must not win: the order of the categories there does
        // not settle the choice.
        QTest::newRow("terminal before system") << "xterm.desktop" << "XTerm" << "System;TerminalEmulator;" << "" << "terminal.fill" << true;
        QTest::newRow("mail") << "org.gnome.Evolution.desktop" << "Evolution" << "GNOME;GTK;Office;Email;" << "" << "envelope.fill" << true;
        QTest::newRow("text editor") << "org.gnome.TextEditor.desktop" << "Text Editor" << "GNOME;GTK;Utility;TextEditor;" << "" << "doc.text.fill" << true;
        // Utility alone settles no symbol, which leaves the keyword or the name to do it.
        QTest::newRow("weather by keyword") << "org.gnome.Weather.desktop" << "Weather" << "GNOME;GTK;Utility;" << "forecast;" << "cloud.sun.fill" << true;
        QTest::newRow("nothing said") << "mystery.desktop" << "Mystery" << "" << "" << IconChoices::fallbackSymbol << true;
    }
    void iconChosen()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, categories);
        QFETCH(QString, keywords);
        QFETCH(QString, icon);
        QFETCH(bool, isSystem);
        DesktopEntry e;
        e.id = id;
        e.name = name;
        e.categories = DesktopEntry::splitList(categories);
        e.keywords = DesktopEntry::splitList(keywords);
        QList<Icon> library;
        // Flattens the catalog's sections into the single list that choose() takes.
        for (const IconCatalog::Section &s : IconCatalog::build())
            library << s.icons;
        const IconChoice chosen = IconChoices::choose(e, library);
        QCOMPARE(chosen.iconName, icon);
        // Tells a symbol from a brand mark, which the icon's name alone does not say.
        QCOMPARE(chosen.isSystemIcon, isSystem);
    }
};

// Runs on a QCoreApplication, so code reached from these tests must not need a GUI application.
// The .moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstDesktopApps)
#include "tst_desktopapps.moc"
