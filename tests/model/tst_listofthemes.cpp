// The built-in theme catalogue: list order and sizes, exact entries, defaults of themes
// made in code, featured copies, and fresh identifiers per build.
#include "listofthemes.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

using namespace Qt::StringLiterals;

// Pins a catalogue of themes to literal expected values, so changing an entry, its position or a
// list length means changing the numbers here too. Each test builds its own ListOfThemes and
// shares no state with the others, so they can run in any order. Where a slot has a twin ending in
// _data, Qt Test calls the twin first to fill a table, then runs the slot once per row.
// Identifiers differ between builds, so comparisons against literals or a second build go through
// withoutId(), while comparisons within one catalogue can use Theme's own equality.
class TstListOfThemes : public QObject
{
    Q_OBJECT

private:
    // Goes through the JSON form so that one comparison covers each key toJson() writes, including
    // whether an optional key is present. The id has to go because two builds never agree on it.
    static QJsonObject withoutId(const Theme &t)
    {
        QJsonObject o = t.toJson();
        o.remove(u"id"_s);
        return o;
    }

private slots:
    void listsInOrder()
    {
        const ListOfThemes c;
        // The comparison is ordered, so moving a list fails just as adding or dropping one does.
        const QStringList expected{u"FeaturedThemes"_s, u"DarkModeThemes"_s, u"GradientThemes"_s,
                                   u"NatureThemes"_s,   u"SolidThemes"_s,    u"DrawnThemes"_s,
                                   u"FloralThemes"_s,   u"AbstractThemes"_s, u"DuotoneThemes"_s,
                                   u"LiquidThemes"_s,   u"StripedThemes"_s,  u"GlitterThemes"_s,
                                   u"PrideThemes"_s};
        QCOMPARE(c.listNames(), expected);
        // The total is the sum of the counts in listSizesAndEnds_data(): 13 featured copies plus
        // 248 in the other twelve lists. Adding a theme therefore means changing both places.
        QCOMPARE(c.allThemes().size(), 261);
        // An unknown name must yield an empty list; qmlFaces() checks the matching rule for
        // models.
        QVERIFY(c.list(u"NoSuchThemes"_s).isEmpty());
    }

    void listSizesAndEnds_data()
    {
        // Values streamed into a row fill these columns in this order, and QFETCH later looks them
        // up by the same name and type, so a renamed or retyped column must change in both slots.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("featured") << u"FeaturedThemes"_s << u"Featured"_s << 13 << u"Dark Marble"_s << u"Dark Gold Bokeh"_s;
        QTest::newRow("dark") << u"DarkModeThemes"_s << u"Dark Mode"_s << 9 << u"Dark Mist"_s << u"Dark Dreamweb"_s;
        QTest::newRow("gradient") << u"GradientThemes"_s << u"Gradients"_s << 15 << u"Blurred Light"_s << u"Influenza"_s;
        QTest::newRow("nature") << u"NatureThemes"_s << u"Nature"_s << 18 << u"Neon Sky"_s << u"Jellyfish"_s;
        QTest::newRow("solid") << u"SolidThemes"_s << u"Solid Colors"_s << 97 << u"Razzmatazz"_s << u"Onyx"_s;
        QTest::newRow("drawn") << u"DrawnThemes"_s << u"Hand-Drawn"_s << 7 << u"Sprout"_s << u"Sapling"_s;
        QTest::newRow("floral") << u"FloralThemes"_s << u"Floral"_s << 15 << u"Blue Daisies"_s << u"Cream-Colored Poppy"_s;
        QTest::newRow("abstract") << u"AbstractThemes"_s << u"Abstract"_s << 23 << u"Marble"_s << u"Orange Silk"_s;
        QTest::newRow("duotone") << u"DuotoneThemes"_s << u"Duotone"_s << 39 << u"Vintage"_s << u"Frog Green"_s;
        // The key and the displayed title are independent: LiquidThemes is shown as "Retro Waves",
        // so neither can be worked out from the other.
        QTest::newRow("liquid") << u"LiquidThemes"_s << u"Retro Waves"_s << 7 << u"Verdant Checkerboard"_s << u"Vintage Dream"_s;
        QTest::newRow("striped") << u"StripedThemes"_s << u"Stripes"_s << 8 << u"Six Colors"_s << u"Watch"_s;
        QTest::newRow("glitter") << u"GlitterThemes"_s << u"Glitter"_s << 5 << u"Pink Salt"_s << u"Purple Glitter Bokeh"_s;
        QTest::newRow("pride") << u"PrideThemes"_s << u"Pride"_s << 5 << u"Stonewall"_s << u"Transgender Pride"_s;
    }
    void listSizesAndEnds()
    {
        QFETCH(QString, list);
        QFETCH(QString, title);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const ListOfThemes c;
        QCOMPARE(c.titleOf(list), title);
        // The same title must come out of the name-to-title map, whose values are variants and so
        // need converting before the comparison.
        QCOMPARE(c.titles().value(list).toString(), title);
        const QList<Theme> &themes = c.list(list);
        // Must come before first() and last(), which require a non-empty list. A failed QCOMPARE
        // returns from the slot, so they are not reached with a wrong size.
        QCOMPARE(themes.size(), count);
        QCOMPARE(themes.first().title, first);
        QCOMPARE(themes.last().title, last);
        const ThemeListModel *model = c.model(list);
        QCOMPARE(model->count(), count);
        // Rows count from zero, so the 13 featured themes end at row 12. Reading that row through
        // TitleRole shows that the model keeps the order of the list.
        QCOMPARE(model->data(model->index(count - 1), ThemeListModel::TitleRole).toString(), last);
        QCOMPARE(c.model(list), model); // one model per list, not one per read
    }

    // Whole records, compared as JSON without the identifier.
    void exactEntries_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("index");
        QTest::addColumn<QJsonObject>("expected");
        // Holds the values a theme has when its definition sets nothing else. The keys maskedImage
        // and foregroundName are left out on purpose: toJson() must omit them when unset, since an
        // extra key would make the objects unequal.
        const QJsonObject base{{u"iconColor"_s, u"FFFFFF"_s},     {u"backgroundColor"_s, u"FFFFFF"_s},
                               {u"backgroundImage"_s, false},     {u"imageName"_s, u""_s},
                               {u"isCustomTheme"_s, false},       {u"hasForeground"_s, false},
                               {u"stripeColorHexes"_s, QJsonArray{}}, {u"angle"_s, 0},
                               {u"shadow"_s, false},              {u"opacity"_s, 1}};
        // Starts from a copy of base, so rows cannot affect each other. insert() replaces a key
        // that is already there and adds one that is not, so a row lists just its differences from
        // the defaults.
        auto with = [&](const QString &title, const QJsonObject &changes) {
            QJsonObject o = base;
            o.insert(u"title"_s, title);
            for (auto it = changes.begin(); it != changes.end(); ++it)
                o.insert(it.key(), it.value());
            return o;
        };
        QTest::newRow("featured dark marble")
            << u"FeaturedThemes"_s << 0
            << with(u"Dark Marble"_s, {{u"backgroundImage"_s, true}, {u"imageName"_s, u"BlackMarble"_s},
                                       {u"maskedImage"_s, u"WhiteMarble"_s}});
        QTest::newRow("vines foreground")
            << u"DrawnThemes"_s << 2
            << with(u"Vines"_s, {{u"iconColor"_s, u"553d34"_s}, {u"backgroundColor"_s, u"f1d0a4"_s},
                                 {u"hasForeground"_s, true}, {u"foregroundName"_s, u"DrawnVines"_s}});
        // Colours are compared as text, so "ffffff" differs from the default "FFFFFF" and has to
        // be spelled out although it is the same colour.
        QTest::newRow("doodle keeps lower-case white")
            << u"DrawnThemes"_s << 5
            << with(u"Blue Flower Doodle"_s, {{u"iconColor"_s, u"308AB1"_s}, {u"backgroundColor"_s, u"ffffff"_s},
                                              {u"hasForeground"_s, true}, {u"foregroundName"_s, u"BlueFlowers"_s}});
        // A mask can be used without a picture: backgroundImage stays false and imageName stays
        // empty, while maskedImage is added next to a changed background colour.
        QTest::newRow("stealth fill on colour")
            << u"DarkModeThemes"_s << 3
            << with(u"Stealth"_s, {{u"backgroundColor"_s, u"1C1C1C"_s}, {u"maskedImage"_s, u"GreyGradient"_s}});
        QTest::newRow("watercolor glyph on picture")
            << u"FloralThemes"_s << 5
            << with(u"Japanese Watercolor"_s, {{u"iconColor"_s, u"BF6071"_s}, {u"backgroundImage"_s, true},
                                               {u"imageName"_s, u"Japanese Watercolor"_s}});
        // Index 14 is the last of the 15 floral themes, the same entry listSizesAndEnds_data()
        // names as the end of that list. The background colour is not listed, so it must equal the
        // default.
        QTest::newRow("poppy on default white")
            << u"FloralThemes"_s << 14
            << with(u"Cream-Colored Poppy"_s, {{u"iconColor"_s, u"F5B78E"_s}, {u"hasForeground"_s, true},
                                               {u"foregroundName"_s, u"Poppy"_s}});
        QTest::newRow("rocky shadow")
            << u"NatureThemes"_s << 12
            << with(u"Rocky Mountain Shadow"_s, {{u"backgroundImage"_s, true}, {u"imageName"_s, u"RockyShadow"_s},
                                                 {u"shadow"_s, true}});
        QTest::newRow("stormy clouds")
            << u"SolidThemes"_s << 17
            << with(u"Stormy Clouds"_s, {{u"iconColor"_s, u"FFFFFA"_s}, {u"backgroundColor"_s, u"A1A194"_s}});
        QTest::newRow("monochrome")
            << u"DuotoneThemes"_s << 31 << with(u"Monochrome"_s, {{u"iconColor"_s, u"000000"_s}});
        QTest::newRow("time dune")
            << u"AbstractThemes"_s << 5
            << with(u"Time Dune"_s, {{u"backgroundImage"_s, true}, {u"imageName"_s, u"Black Sand"_s},
                                     {u"maskedImage"_s, u"Time"_s}});
        // Array comparison takes in order, length and repeats, so all seven alternating stripes
        // are written out.
        QTest::newRow("ahoy stripes")
            << u"StripedThemes"_s << 5
            << with(u"Ahoy!"_s, {{u"stripeColorHexes"_s, QJsonArray{u"0086c4"_s, u"ffffff"_s, u"0086c4"_s,
                                                                    u"ffffff"_s, u"0086c4"_s, u"ffffff"_s,
                                                                    u"0086c4"_s}},
                                 {u"shadow"_s, true}});
        // No shadow is listed, so the default false is required here, unlike in the "ahoy stripes"
        // row.
        QTest::newRow("six colors, no shadow")
            << u"StripedThemes"_s << 0
            << with(u"Six Colors"_s, {{u"stripeColorHexes"_s, QJsonArray{u"74c25c"_s, u"fdc333"_s, u"f99427"_s,
                                                                         u"e7514f"_s, u"a856a9"_s, u"25afe3"_s}}});
        QTest::newRow("verdant checkerboard")
            << u"LiquidThemes"_s << 0
            << with(u"Verdant Checkerboard"_s, {{u"iconColor"_s, u"294C28"_s}, {u"backgroundImage"_s, true},
                                                {u"imageName"_s, u"VerdantChessboard"_s}});
        QTest::newRow("stonewall alt")
            << u"PrideThemes"_s << 1 << with(u"Stonewall (Alt)"_s, {{u"maskedImage"_s, u"Stonewall"_s}});
        QTest::newRow("trans stripes")
            << u"PrideThemes"_s << 4
            << with(u"Transgender Pride"_s,
                    {{u"stripeColorHexes"_s,
                      QJsonArray{u"5ad0fa"_s, u"f5abba"_s, u"ffffff"_s, u"f5abba"_s, u"5ad0fa"_s}},
                     {u"shadow"_s, true}});
    }
    void exactEntries()
    {
        QFETCH(QString, list);
        QFETCH(int, index);
        QFETCH(QJsonObject, expected);
        const ListOfThemes c;
        // at() needs an index inside the list, so a row must be renumbered when a theme is
        // inserted ahead of it.
        QCOMPARE(withoutId(c.list(list).at(index)), expected);
    }

    void everyThemeSetsItsOptionalFields()
    {
        const ListOfThemes c;
        for (const Theme &t : c.allThemes()) {
            // Tests whether each optional holds a value, not what the value is, so a stored false
            // or 0 passes. It has to run before the dereferences below. foregroundName and
            // maskedImage are absent because they may be unset.
            QVERIFY2(t.iconColor && t.backgroundColor && t.backgroundImage && t.isCustomTheme && t.hasForeground
                         && t.stripeColorHexes && t.angle && t.shadow && t.opacity,
                     qPrintable(t.title));
            QCOMPARE(*t.angle, 0.0);
            QCOMPARE(*t.opacity, 1.0);
            QVERIFY(!*t.isCustomTheme);
            // A foreground name is there exactly when a foreground is used; a picture name
            // exactly when the background is a picture; a fill is never an empty text.
            QCOMPARE(t.foregroundName.has_value(), *t.hasForeground);
            QCOMPARE(!t.imageName.isEmpty(), *t.backgroundImage);
            // An unset mask passes through the first half; the text is examined just when a mask
            // exists.
            QVERIFY(!t.maskedImage || !t.maskedImage->isEmpty());
            QVERIFY(!t.title.isEmpty());
        }
    }

    // A title need not be unique within a list. Both entries named "Sea Green" are collected in
    // list order, so dropping one, swapping them or changing the letter case of a colour fails.
    void twoSeaGreensInOrder()
    {
        const ListOfThemes c;
        QStringList colours;
        for (const Theme &t : c.list(u"SolidThemes"_s))
            if (t.title == u"Sea Green")
                colours << *t.backgroundColor;
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(colours, (QStringList{u"3cb371"_s, u"2E8B57"_s}));
    }

    void featuredAreCopiesOfCategoryThemes_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("home");
        // Has one row for each of the 13 featured themes, so a new one needs a row here as well as
        // a new count. The titles are plain character strings because newRow() takes one as the
        // row name.
        for (const auto &[title, home] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"Dark Marble", "AbstractThemes"},     {"Marble", "AbstractThemes"},
                 {"Vines", "DrawnThemes"},              {"Strawberry", "DrawnThemes"},
                 {"Dark Lavender", "DarkModeThemes"},   {"Dark Sunrise", "DarkModeThemes"},
                 {"Black Sand", "NatureThemes"},        {"Blurred Light", "GradientThemes"},
                 {"Pink Ranunculus", "FloralThemes"},   {"Pixie", "DuotoneThemes"},
                 {"Oceanic Serenity", "DuotoneThemes"}, {"Vintage", "DuotoneThemes"},
                 {"Dark Gold Bokeh", "GlitterThemes"}})
            QTest::newRow(title) << QString::fromUtf8(title) << QString::fromUtf8(home);
    }
    void featuredAreCopiesOfCategoryThemes()
    {
        QFETCH(QString, title);
        QFETCH(QString, home);
        const ListOfThemes c;
        // The list name matters because the title occurs in both lists.
        const auto featured = c.find(title, u"FeaturedThemes"_s);
        const auto original = c.find(title, home);
        QVERIFY(featured && original);
        QVERIFY(featured->id != original->id);
        // Equality takes the identifier into account: the two differ here, yet compare equal below
        // once a copy is given the original's id. That also proves the id is their sole difference
        // as far as equality can see.
        QVERIFY(!(*featured == *original));
        Theme sameId = *featured;
        sameId.id = original->id;
        QCOMPARE(sameId, *original);
    }

    void freshIdentifiersPerBuild()
    {
        const ListOfThemes a, b;
        const QList<Theme> ta = a.allThemes(), tb = b.allThemes();
        QSet<QUuid> ids;
        for (int i = 0; i < ta.size(); ++i) {
            // Compares the same position in both builds, which relies on them having equal length
            // and order.
            QVERIFY(ta[i].id != tb[i].id);
            QCOMPARE(withoutId(ta[i]), withoutId(tb[i]));
            ids << ta[i].id << tb[i].id;
        }
        // A set drops duplicates, so 522 entries mean that no identifier repeats within a build,
        // featured copies included, or between the two builds.
        QCOMPARE(ids.size(), 2 * 261);
    }

    void qmlFaces()
    {
        const ListOfThemes c;
        const Theme ahoy = c.themeNamed(u"Ahoy!"_s).value<Theme>();
        QCOMPARE(ahoy.title, u"Ahoy!"_s);
        QCOMPARE(ahoy.stripeColorHexesList().size(), 7);
        // A title that is not found gives an invalid variant, which is how a caller can tell a
        // miss from a theme.
        QVERIFY(!c.themeNamed(u"No such theme"_s).isValid());
        // A theme read back from its QML form is the same record.
        const auto back = Theme::fromVariant(c.model(u"PrideThemes"_s)->get(4));
        // Guards the dereference below, as fromVariant() can come back without a theme.
        QVERIFY(back);
        // Since equality includes the identifier, the QML form must carry the id along with the
        // visible fields.
        QCOMPARE(*back, c.list(u"PrideThemes"_s).at(4));
        // An unknown name still gives a usable model with no rows, so count() can be called
        // without a null check.
        QCOMPARE(c.model(u"NoSuchThemes"_s)->count(), 0);
    }

    void pictureNamesAreDistinctAndComplete()
    {
        const ListOfThemes c;
        const QStringList names = c.pictureNames();
        // The set collapses repeats, so equal sizes mean that no name is listed twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        // The sample reaches beyond background pictures: exactEntries_data() has "Poppy" as a
        // foreground and "GreyGradient" as a mask, so names must be gathered from those fields
        // too.
        for (const QString &n : {u"DarkMode"_s, u"Strawberry Air"_s, u"Retro Stems"_s, u"Poppy"_s, u"GreyGradient"_s,
                                 u"pridegradient"_s})
            QVERIFY2(names.contains(n), qPrintable(n));
        // Themes without a picture have an empty imageName, which must not end up in the result.
        QVERIFY(!names.contains(QString()));
    }
};

// Generates a main() with a QCoreApplication, so the tests run without a display. The .moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstListOfThemes)
#include "tst_listofthemes.moc"
