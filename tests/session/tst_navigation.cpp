/*
 * Checks destinations as plain values, then the navigation stack that holds them. The first two
 * slots build destinations and compare their equality, hashes, screen names and properties. The
 * last drives one manager through pushes and pops, with signal spies recording what it announces.
 * Each slot builds its own objects, so none depends on another having run.
 */
#include "jsonlists.h"
#include "navigationmanager.h"
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TstNavigation : public QObject
{
    Q_OBJECT

private slots:
    void destinationEquality()
    {
        // Built from the same three strings, yet a and b must count as different themes, so the
        // checks for equality below reuse one object instead of making a second.
        const Theme a = Theme::made(QStringLiteral("Marble"), QStringLiteral("FFFFFF"), QStringLiteral("000000"));
        const Theme b = Theme::made(QStringLiteral("Marble"), QStringLiteral("FFFFFF"), QStringLiteral("000000"));
        QCOMPARE(Destination::themeDetail(a), Destination::themeDetail(a));
        QCOMPARE(qHash(Destination::themeDetail(a)), qHash(Destination::themeDetail(a)));
        QVERIFY(Destination::themeDetail(a) != Destination::detailedMyTheme(a));
        // Unequal values may share a hash by the usual contract; this asks for more, that the kind
        // of destination changes the hash for one and the same theme.
        QVERIFY(qHash(Destination::themeDetail(a)) != qHash(Destination::detailedMyTheme(a)));
        QVERIFY(Destination::themeDetail(a) != Destination::themeDetail(b)); // ids differ
        QCOMPARE(Destination::customTheme(), Destination::customTheme());
        QCOMPARE(Destination::categoryDetail(QStringLiteral("Solid"), {a, b}), Destination::categoryDetail(QStringLiteral("Solid"), {a, b}));
        // The order of the themes counts, not just which ones are in the list.
        QVERIFY(Destination::categoryDetail(QStringLiteral("Solid"), {a, b}) != Destination::categoryDetail(QStringLiteral("Solid"), {b, a}));
        QVERIFY(Destination::categoryDetail(QStringLiteral("Solid"), {a}) != Destination::categoryDetail(QStringLiteral("Dark"), {a}));

        // Declared before the lists so that it is destroyed after them, while their paths still
        // exist.
        QTemporaryDir dir;
        jsonLists one(dir.filePath(QStringLiteral("1")));
        jsonLists two(dir.filePath(QStringLiteral("2")));
        QCOMPARE(Destination::gallery(one.id()), Destination::gallery(one.id()));
        QVERIFY(Destination::gallery(one.id()) != Destination::gallery(two.id()));
    }

    void screensForDestinations()
    {
        const Theme t = Theme::made(QStringLiteral("Marble"), QStringLiteral("FFFFFF"), QStringLiteral("000000"));
        QCOMPARE(Destination::detailedMyTheme(t).screenName(), QStringLiteral("DetailedMyThemeView"));
        QCOMPARE(Destination::themeDetail(t).screenName(), QStringLiteral("DetailedThemeView"));
        QCOMPARE(Destination::gallery({}).screenName(), QStringLiteral("GalleryView"));
        QCOMPARE(Destination::customTheme().screenName(), QStringLiteral("CustomThemeView"));
        const Destination cat = Destination::categoryDetail(QStringLiteral("Solid"), {t});
        QCOMPARE(cat.screenName(), QStringLiteral("AllCategoryView"));
        QCOMPARE(cat.screenProperties().value(QStringLiteral("categoryName")).toString(), QStringLiteral("Solid"));
        // The layout (column widths and the like) is the screen's own.
        QCOMPARE(cat.screenProperties().keys(), (QStringList{QStringLiteral("categoryList"), QStringLiteral("categoryName")}));
        QCOMPARE(Destination::gallery({}).screenProperties().value(QStringLiteral("showXButton")).toBool(), false);
        // Equality tells themes with different ids apart, so the id has to survive the trip
        // through the variant too.
        QCOMPARE(Theme::fromVariant(Destination::themeDetail(t).screenProperties().value(QStringLiteral("theme"))), t);
    }

    void pushAndEmpty()
    {
        NavigationManager nav;
        QSignalSpy pushed(&nav, &NavigationManager::pushed);
        QSignalSpy popped(&nav, &NavigationManager::popped);
        const Theme t = Theme::made(QStringLiteral("Marble"), QStringLiteral("FFFFFF"), QStringLiteral("000000"));
        // A null gallery still takes up a level: it is the first of the three counted below.
        nav.pushGallery(nullptr);
        nav.pushThemeDetail(t);
        // Pushing the theme already on top adds a second, equal entry at index 2.
        nav.pushThemeDetail(t);
        QCOMPARE(nav.depth(), 3);
        QCOMPARE(nav.path().at(1), nav.path().at(2));
        QCOMPARE(pushed.count(), 3);
        // The signal carries the new entry's index, one less than the depth: 2 at depth 3.
        QCOMPARE(pushed.last().first().toInt(), 2);

        nav.pop();
        QCOMPARE(nav.depth(), 2);
        // Here the number is the depth left, which is also the index of the lowest entry removed:
        // 2 after one pop from 3, 0 after popping to the root.
        QCOMPARE(popped.last().first().toInt(), 2);

        nav.popToRoot();
        QCOMPARE(nav.depth(), 0);
        QCOMPARE(popped.last().first().toInt(), 0);
        const int signalsBefore = int(popped.count());
        nav.pop(); // nothing to pop
        nav.popToRoot();
        QCOMPARE(popped.count(), signalsBefore);

    }
};

QTEST_GUILESS_MAIN(TstNavigation)
#include "tst_navigation.moc"
