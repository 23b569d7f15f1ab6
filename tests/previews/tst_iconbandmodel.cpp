// A band's tiles: one per symbol, in the themes taken in turn; a change of what the tiles
// show keeps them, a change of how many reloads the band.
#include "iconbandmodel.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives an IconBandModel through its setters and compares the resulting rows, roles and signals.
// Themes here differ only by title, so a title is enough to tell which theme a tile got.
class TestIconBandModel : public QObject
{
    Q_OBJECT

    static Theme named(const QString &title) { return Theme::made(title, u"FFFFFF"_s, u"2F6FED"_s); }

private slots:
    void tilesTakeThemesInTurn_data()
    {
        QTest::addColumn<QStringList>("themes");
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QStringList>("drawnIn");
        QTest::newRow("one theme for the band") << QStringList{u"Ocean"_s} << QStringList{u"a"_s, u"b"_s, u"c"_s}
                                                << QStringList{u"Ocean"_s, u"Ocean"_s, u"Ocean"_s};
        QTest::newRow("one theme a tile") << QStringList{u"A"_s, u"B"_s, u"C"_s} << QStringList{u"a"_s, u"b"_s, u"c"_s}
                                          << QStringList{u"A"_s, u"B"_s, u"C"_s};
        // The theme index wraps round: tile 2 of three takes theme 2 % 2 = 0, which is A again.
        QTest::newRow("fewer themes than tiles") << QStringList{u"A"_s, u"B"_s} << QStringList{u"a"_s, u"b"_s, u"c"_s}
                                                 << QStringList{u"A"_s, u"B"_s, u"A"_s};
        // Without a theme the row count is 0 although two symbols are set.
        QTest::newRow("no theme, no tiles") << QStringList{} << QStringList{u"a"_s, u"b"_s} << QStringList{};
        QTest::newRow("no symbols") << QStringList{u"A"_s} << QStringList{} << QStringList{};
    }

    void tilesTakeThemesInTurn()
    {
        QFETCH(QStringList, themes);
        QFETCH(QStringList, symbols);
        QFETCH(QStringList, drawnIn);
        IconBandModel band;
        // Attached while the model is still empty, so it checks the model's consistency through
        // each later change and reports a breach as a test failure.
        QAbstractItemModelTester tester(&band, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QList<Theme> list;
        for (const QString &title : themes)
            list << named(title);
        band.setThemes(list);
        band.setSymbols(symbols);
        QCOMPARE(band.rowCount(), drawnIn.size());
        QCOMPARE(band.count(), drawnIn.size());
        for (int row = 0; row < drawnIn.size(); ++row) {
            const QModelIndex at = band.index(row);
            QCOMPARE(band.data(at, IconBandModel::SymbolRole).toString(), symbols.at(row));
            const Theme theme = band.data(at, IconBandModel::ThemeRole).value<Theme>();
            QCOMPARE(theme.title, drawnIn.at(row));
            // The role data and the direct accessors must agree for each row.
            QCOMPARE(theme, band.theme(row));
            QCOMPARE(band.symbol(row), symbols.at(row));
        }
        // One past the last tile gives an empty string. In the "no theme" row this asks for symbol
        // 0 while "a" is set, so the limit is the number of tiles, not of symbols.
        QCOMPARE(band.symbol(drawnIn.size()), QString());
    }

    // A new theme redraws the tiles in place (a band keeps its slide); another number of
    // tiles is a reload.
    void changes()
    {
        IconBandModel band;
        QAbstractItemModelTester tester(&band, QAbstractItemModelTester::FailureReportingMode::QtTest);
        band.setSymbols({u"a"_s, u"b"_s});
        // The spies start after the symbols are set, so all the counts below begin at the first
        // setThemes().
        QSignalSpy reset(&band, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&band, &QAbstractItemModel::dataChanged);
        QSignalSpy counted(&band, &IconBandModel::countChanged);

        // The two symbols had no theme and so no tiles; going from 0 to 2 is a reload.
        band.setThemes({named(u"A"_s)});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(counted.size(), 1);
        QCOMPARE(band.count(), 2);

        band.setThemes({named(u"B"_s)});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(changed.size(), 1);
        // One signal spans both rows, 0 to 1, and names only the role that changed, so views can
        // leave the symbols alone.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{IconBandModel::ThemeRole});
        QCOMPARE(band.theme(1).title, u"B"_s);

        band.setSymbols({u"c"_s, u"d"_s});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int>{IconBandModel::SymbolRole});

        // From 2 tiles to 1 the band reloads again, and countChanged comes with it.
        band.setSymbols({u"c"_s});
        QCOMPARE(reset.size(), 2);
        QCOMPARE(counted.size(), 2);
        QCOMPARE(band.count(), 1);

        // The same again changes nothing.
        band.setSymbols({u"c"_s});
        // Equal values count as no change, so neither a reload nor a redraw may follow.
        band.setThemes(band.themes());
        QCOMPARE(reset.size(), 2);
        QCOMPARE(changed.size(), 2);
    }
};

QTEST_MAIN(TestIconBandModel)
#include "tst_iconbandmodel.moc"
