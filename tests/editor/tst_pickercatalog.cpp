#include "listofthemes.h"
#include "pickercatalog.h"
#include <QTest>

// The pickers' rows come from the catalogue less the deny lists, which hide a picture
// by its name or everything a theme brings by its title.
class TestPickerCatalog : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheScreenOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("titles");
        const QStringList seven = {"Nature", "Abstract", "Floral", "Retro Waves", "Gradients", "Glitter", "Pride"};
        QTest::newRow("background") << int(PickerCatalog::Background) << seven;
        QTest::newRow("symbol") << int(PickerCatalog::Symbol) << seven;
        QTest::newRow("foreground") << int(PickerCatalog::Foreground) << QStringList{"Floral", "Hand-Drawn"};
    }
    void rowsFollowTheScreenOrder()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, titles);
        const ListOfThemes catalogue;
        const PickerCatalog picker(&catalogue);
        QStringList shown;
        for (const QVariant &row : picker.rows(PickerCatalog::Kind(kind)))
            shown << row.toMap().value("title").toString();
        QCOMPARE(shown, titles);
    }

    void tilesOfACategory_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("expected"); // empty: only the count is checked
        QTest::addColumn<int>("count");
        QTest::newRow("background Pride: the (Alt) themes hidden")
            << int(PickerCatalog::Background) << "PrideThemes" << QStringList{"Stonewall", "pridegradient"} << 2;
        QTest::newRow("background Gradients") << int(PickerCatalog::Background) << "GradientThemes" << QStringList{} << 12;
        QTest::newRow("symbol Gradients") << int(PickerCatalog::Symbol) << "GradientThemes" << QStringList{} << 14;
    }
    void tilesOfACategory()
    {
        QFETCH(int, kind);
        QFETCH(QString, list);
        QFETCH(QStringList, expected);
        QFETCH(int, count);
        const ListOfThemes catalogue;
        const QStringList tiles = PickerCatalog::tiles(PickerCatalog::Kind(kind), catalogue.list(list));
        QCOMPARE(tiles.size(), count);
        if (!expected.isEmpty())
            QCOMPARE(tiles, expected);
    }

    // The symbol picker offers the two mask pictures the background picker hides.
    void gradientsDifferByTheTwoMasks()
    {
        const ListOfThemes catalogue;
        const QList<Theme> &gradients = catalogue.list("GradientThemes");
        QStringList symbol = PickerCatalog::tiles(PickerCatalog::Symbol, gradients);
        for (const QString &name : PickerCatalog::tiles(PickerCatalog::Background, gradients))
            symbol.removeOne(name);
        symbol.sort();
        QCOMPARE(symbol, (QStringList{"Celestial Whisper", "Radiant Nebula"}));
    }

    // Order within a theme and the two deny rules, on a fixture of our own.
    void denyRules()
    {
        auto theme = [](const QString &title, const QString &image, std::optional<QString> mask) {
            Theme t = Theme::made(title, "FFFFFF", "000000");
            t.imageName = image;
            t.backgroundImage = !image.isEmpty();
            t.maskedImage = mask;
            return t;
        };
        const QList<Theme> themes = {
            theme("Plain", "", std::nullopt),           // nothing to offer
            theme("Both", "Leaves", QString("Bark")),   // picture, then mask
            theme("Sunrise", "Dawn", QString("Dusk")),  // denied by title (background and symbol)
            theme("Other", "Dark Marble", std::nullopt), // denied by picture name
            theme("Twice", "Leaves", std::nullopt),     // offered again
        };
        QCOMPARE(PickerCatalog::tiles(PickerCatalog::Background, themes), (QStringList{"Leaves", "Bark", "Leaves"}));
        QCOMPARE(PickerCatalog::tiles(PickerCatalog::Symbol, themes), (QStringList{"Leaves", "Bark", "Leaves"}));
        Theme fg = Theme::made("Fg", "FFFFFF", "000000");
        fg.hasForeground = true;
        fg.foregroundName = "DrawnVines";
        QCOMPARE(PickerCatalog::tiles(PickerCatalog::Foreground, themes + QList<Theme>{fg}), QStringList{"DrawnVines"});
    }
};

QTEST_GUILESS_MAIN(TestPickerCatalog)
#include "tst_pickercatalog.moc"
