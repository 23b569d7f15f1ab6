// The icon library's catalogue: rows, kinds, display names and the search.
#include "iconcatalog.h"
#include "iconsearchmodel.h"
#include <QAbstractItemModelTester>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

// Checks the icon catalogue at three levels: its fixed contents, the text search, and the item
// models that views read. Most tests build their own catalogue and compare names in order, so a
// reordered library fails just as a missing icon does. The search runs both through the catalogue
// and through the filter model, and the two must agree. The last tests rebuild the catalogue while
// testers and signal spies are attached, since identifiers must change while the models stay in
// place.
class TstIconCatalog : public QObject
{
    Q_OBJECT

private:
    // Keeps the order of the icons, so comparing two results also compares their order.
    static QStringList names(const QList<Icon> &icons)
    {
        QStringList out;
        for (const Icon &i : icons)
            out << i.iconName;
        return out;
    }

private slots:
    // The symbol and asset counts over all ten rows add up to 184, the total checked in
    // namesUniqueAndCaseSensitive(). Adding an icon means changing its row here and that total; in
    // the first section it also changes the 21 (6 + 15) in modelsFollowRebuild(), and a display
    // name with a space changes the 151 in singleSpaceFindsMultiWordNames().
    void rows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("symbols");
        QTest::addColumn<int>("assets");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("communication") << 0 << u"CommunicationIcons"_s << u"Communication"_s << 6 << 15 << u"message.fill"_s << u"Bluesky"_s;
        QTest::newRow("entertainment") << 1 << u"EntertainmentIcons"_s << u"Entertainment"_s << 11 << 14 << u"film"_s << u"playstation.logo"_s;
        QTest::newRow("lifestyle") << 2 << u"LifestyleIcons"_s << u"Lifestyle"_s << 9 << 12 << u"chatgpt"_s << u"suitcase.rolling.fill"_s;
        QTest::newRow("shopping") << 3 << u"ShoppingIcons"_s << u"Shopping & Food"_s << 12 << 11 << u"appstore"_s << u"etsy"_s;
        QTest::newRow("camera") << 4 << u"CameraAndPhotoIcons"_s << u"Camera & Photo"_s << 5 << 2 << u"camera.fill"_s << u"capcut"_s;
        QTest::newRow("weather") << 5 << u"WeatherIcons"_s << u"Weather"_s << 11 << 0 << u"cloud.sun.fill"_s << u"hurricane"_s;
        QTest::newRow("reading") << 6 << u"ReadingIcons"_s << u"Notes & Education"_s << 23 << 6 << u"pencil"_s << u"craft"_s;
        QTest::newRow("utility") << 7 << u"UtilityIcons"_s << u"Utility"_s << 15 << 5 << u"square.2.layers.3d.bottom.filled"_s << u"ProtonVPN"_s;
        QTest::newRow("transport") << 8 << u"TransportationIcons"_s << u"Transportation"_s << 8 << 0 << u"map.fill"_s << u"bolt.car.fill"_s;
        QTest::newRow("other") << 9 << u"OtherIcons"_s << u"Other"_s << 19 << 0 << u"globe.americas.fill"_s << u"tree.fill"_s;
    }
    void rows()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, symbols);
        QFETCH(int, assets);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const IconCatalog c;
        // Ends the test on a wrong section count before at(row) is reached, as the data rows index
        // up to 9.
        QCOMPARE(c.sections().size(), 10);
        const IconCatalog::Section &s = c.sections().at(row);
        QCOMPARE(s.name, name);
        QCOMPARE(s.title, title);
        int sym = 0;
        for (const Icon &i : s.icons)
            sym += i.isSystemIcon ? 1 : 0;
        QCOMPARE(sym, symbols);
        // Assets are whatever is not a system icon: the camera section holds 7 icons, of which 5
        // are symbols, leaving 2.
        QCOMPARE(int(s.icons.size()) - sym, assets);
        QCOMPARE(s.icons.first().iconName, first);
        QCOMPARE(s.icons.last().iconName, last);
    }

    // Pairs an icon name with the display name that the search reads. Several differ in more than
    // case or punctuation, such as "paintbrush.fill" and "Customizer Lumora", so one cannot be
    // derived from the other.
    void entries_data()
    {
        QTest::addColumn<QString>("iconName");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<bool>("isSystemIcon");
        QTest::newRow("snapchat") << u"snapchat"_s << u"Snapchat Photo Camera"_s << false;
        QTest::newRow("Signal") << u"Signal"_s << u"Signal Messenger"_s << false;
        QTest::newRow("bluesky") << u"Bluesky"_s << u"Blue Sky"_s << false;
        QTest::newRow("facebook") << u"facebook"_s << u"Facebook Social"_s << false;
        QTest::newRow("xbox") << u"xbox.logo"_s << u"Xbox Console Gaming"_s << true;
        QTest::newRow("wallet asset") << u"wallet"_s << u"Apple Wallet"_s << false;
        QTest::newRow("wallet pass") << u"wallet.pass.fill"_s << u"Wallet Pass"_s << true;
        QTest::newRow("freeform") << u"Freeform"_s << u"Freeform Notes"_s << false;
        QTest::newRow("takeout") << u"takeoutbag.and.cup.and.straw.fill"_s << u"Grub Takeout Takeaway Togo Delivery"_s << true;
        QTest::newRow("paintbrush") << u"paintbrush.fill"_s << u"Customizer Lumora"_s << true;
        QTest::newRow("calculator") << u"calculator"_s << u"Calculator"_s << false;
        QTest::newRow("proton") << u"ProtonVPN"_s << u"Proton VPN"_s << false;
    }
    void entries()
    {
        QFETCH(QString, iconName);
        QFETCH(QString, displayName);
        QFETCH(bool, isSystemIcon);
        const IconCatalog c;
        const QList<Icon> all = c.allIcons();
        // The match is exact and case-sensitive, so "wallet" does not stop at "wallet.pass.fill".
        // It takes the first hit, which is enough because icon names are unique.
        const auto it = std::find_if(all.begin(), all.end(), [&](const Icon &i) { return i.iconName == iconName; });
        QVERIFY(it != all.end());
        QCOMPARE(it->displayName, displayName);
        QCOMPARE(it->isSystemIcon, isSystemIcon);
    }

    void namesUniqueAndCaseSensitive()
    {
        const IconCatalog c;
        const QStringList all = names(c.allIcons());
        QCOMPARE(all.size(), 184);
        QCOMPARE(c.count(), 184);
        // A set drops duplicates, so an equal size proves that no two icons share a name. Names
        // differing only in case would count as two here, hence the separate checks for "Signal"
        // and "signal".
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 184);
        QVERIFY(all.contains(u"Signal"_s));
        QVERIFY(!all.contains(u"signal"_s));
        // "facebook" has one search word after its name.
        const QList<Icon> fb = IconCatalog::search(c.allIcons(), u"Facebook "_s);
        // Comparing the whole list first also guarantees that fb.first() below has an element.
        QCOMPARE(names(fb), QStringList{u"facebook"_s});
        // "Facebook Social" splits at its one space into two words.
        QCOMPARE(fb.first().displayName.split(u' ').size(), 2);
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("storm") << u"storm"_s
                               << QStringList{u"cloud.bolt.rain.fill"_s, u"tornado"_s, u"bolt.fill"_s, u"hurricane"_s};
        QTest::newRow("MAIL") << u"MAIL"_s << QStringList{u"envelope.fill"_s, u"paperplane.fill"_s, u"gmail"_s};
        QTest::newRow("Gear") << u"Gear"_s << QStringList{u"gear"_s, u"gearshape.fill"_s};
        QTest::newRow("bird") << u"bird"_s << QStringList{u"bird.fill"_s, u"tree.fill"_s};
        // Many icon names contain "fill", yet nothing is found, because only display names are
        // matched.
        QTest::newRow("icon names are not searched") << u"fill"_s << QStringList{};
        // The text is matched as one piece, not word by word: "e sky" is found inside "Blue Sky",
        // ignoring case.
        QTest::newRow("substring across words") << u"e sky"_s << QStringList{u"Bluesky"_s};
        // Both spaces count, so the word must stand inside a display name with others on either
        // side. That leaves one of the four icons that plain "storm" finds.
        QTest::newRow("not trimmed") << u" storm "_s << QStringList{u"cloud.bolt.rain.fill"_s};
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        const IconCatalog c;
        QCOMPARE(names(c.search(text)), expected);
        // The screen's search: a filter over every icon, in library order.
        IconSearchModel results;
        // Attached before the source and the text are set, so the signals sent by both changes are
        // checked and a broken one fails the test.
        QAbstractItemModelTester tester(&results, QAbstractItemModelTester::FailureReportingMode::QtTest);
        results.setSourceModel(c.allIconsModel());
        results.setText(text);
        QStringList shown;
        // Reads the rows through index and role as a view would, so the filter's row mapping is
        // tested along with its matching.
        for (int row = 0; row < results.rowCount(); ++row)
            shown << results.index(row, 0).data(IconListModel::IconNameRole).toString();
        QCOMPARE(shown, expected);
        QCOMPARE(results.count(), expected.size());
    }

    void singleSpaceFindsMultiWordNames()
    {
        const IconCatalog c;
        const QList<Icon> found = c.search(u" "_s);
        // A lone space is a search text like any other, not an empty one. The other 33 of the 184
        // icons have one-word display names, such as "Calculator".
        QCOMPARE(found.size(), 151);
        for (const Icon &i : found)
            QVERIFY(i.displayName.contains(u' '));
    }

    void rebuildMakesFreshIdentifiers()
    {
        IconCatalog c;
        QSignalSpy spy(&c, &IconCatalog::rebuilt);
        // A copy taken before the rebuild, as the old identifiers are needed for the comparison
        // below.
        const QList<Icon> before = c.allIcons();
        c.rebuild();
        const QList<Icon> after = c.allIcons();
        QCOMPARE(spy.size(), 1);
        // Must come before the loop, which uses the same index in both lists.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            QVERIFY(before[i].id != after[i].id);
            QCOMPARE(after[i].iconName, before[i].iconName);
        }
    }

    // The rows' models follow a rebuild, keeping their places; the search follows too.
    void modelsFollowRebuild()
    {
        IconCatalog c;
        IconSectionModel *sections = c.sectionsModel();
        QAbstractItemModelTester sectionTester(sections, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(sections->rowCount(), 10);
        const QModelIndex first = sections->index(0);
        QCOMPARE(first.data(IconSectionModel::TitleRole).toString(), u"Communication"_s);
        // The role hands out a plain QObject pointer; the cast gives null if it is not an icon
        // list, and the check below stops the test before it is used.
        auto *icons = qobject_cast<IconListModel *>(first.data(IconSectionModel::IconsRole).value<QObject *>());
        QVERIFY(icons);
        QAbstractItemModelTester iconTester(icons, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(icons->rowCount(), 21);
        const QString idBefore = icons->index(0).data(IconListModel::IconIdRole).toString();

        IconSearchModel results;
        QAbstractItemModelTester searchTester(&results, QAbstractItemModelTester::FailureReportingMode::QtTest);
        results.setSourceModel(c.allIconsModel());
        results.setText(u"storm"_s);
        QCOMPARE(results.count(), 4);

        c.rebuild();
        QCOMPARE(sections->rowCount(), 10);
        // The same model object must serve the section after a rebuild, or a view holding the old
        // pointer would no longer follow the catalogue.
        QCOMPARE(sections->index(0).data(IconSectionModel::IconsRole).value<QObject *>(), icons);
        QCOMPARE(icons->rowCount(), 21);
        QVERIFY(icons->index(0).data(IconListModel::IconIdRole).toString() != idBefore);
        // The search text was set before the rebuild and is not set again, so the filter has to
        // keep it and apply it to the rebuilt icons.
        QCOMPARE(results.count(), 4);
        QCOMPARE(c.allIconsModel()->count(), c.count());
    }

    // The library rebuilds on every opening: the views keep their delegates (no reset)
    // and learn only the new identifiers; a list that differs is reset as a whole.
    void rebuildChangesOnlyIdentifiers()
    {
        IconCatalog c;
        auto *icons = qobject_cast<IconListModel *>(c.sectionsModel()->index(0).data(IconSectionModel::IconsRole).value<QObject *>());
        QVERIFY(icons);
        QAbstractItemModelTester tester(icons, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(icons, &QAbstractItemModel::modelReset);
        QSignalSpy changes(icons, &QAbstractItemModel::dataChanged);
        QSignalSpy allResets(c.allIconsModel(), &QAbstractItemModel::modelReset);
        c.rebuild();
        QCOMPARE(resets.size(), 0);
        QCOMPARE(allResets.size(), 0);
        // One signal has to cover the whole section, from row 0 to the last row (20 for 21 icons),
        // rather than one signal per icon.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changes.at(0).at(1).toModelIndex().row(), icons->rowCount() - 1);
        // The role list names the identifier alone, so views need not read names or pictures
        // again.
        QCOMPARE(changes.at(0).at(2).value<QList<int>>(), QList<int>{IconListModel::IconIdRole});

        // A shorter list, 20 icons instead of 21, cannot be passed off as new identifiers, so it
        // must cause the first reset.
        QList<Icon> fewer = icons->icons();
        fewer.removeLast();
        icons->setIcons(fewer);
        QCOMPARE(resets.size(), 1);
        // Same length and same icon names, but one display name differs: comparing sizes or icon
        // names alone would miss this, and the second reset shows that display names are compared
        // too.
        QList<Icon> renamed = fewer;
        renamed.first().displayName = u"Something else"_s;
        icons->setIcons(renamed);
        QCOMPARE(resets.size(), 2);
        QCOMPARE(icons->index(0).data(IconListModel::DisplayNameRole).toString(), u"Something else"_s);
    }
};

// Runs with a core application only; the models are tested without any window or display.
QTEST_GUILESS_MAIN(TstIconCatalog)
#include "tst_iconcatalog.moc"
