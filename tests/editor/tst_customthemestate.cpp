#include "colors.h"
#include "customthemestate.h"
#include "legibility.h"
#include "listofthemes.h"
#include "preferences.h"
#include "userdefaults.h"
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The editor's state: its blank and remix starting values, the theme it builds, undo and
// redo back to the opening state, and the legibility measure.
class TestCustomThemeState : public QObject
{
    Q_OBJECT

    ListOfThemes m_catalogue;

    Theme catalogueTheme(const QString &title) const
    {
        const auto t = m_catalogue.find(title);
        if (!t)
            qFatal("no theme %s", qPrintable(title));
        return *t;
    }

private slots:
    void init() { QStandardPaths::setTestModeEnabled(true); }

    // Blank: empty texts and lists (never absent), the platform grey and white.
    void blankBuildsACompleteCustomTheme()
    {
        const CustomThemeState state;
        const Theme t = state.draft().build();
        QCOMPARE(t.title, QString());
        QCOMPARE(t.maskedImage, std::optional<QString>(QString()));
        QCOMPARE(t.foregroundName, std::optional<QString>(QString()));
        QCOMPARE(t.hasForeground, std::optional<bool>(false));
        QCOMPARE(t.stripeColorHexes, std::optional<QStringList>(QStringList{}));
        QCOMPARE(t.iconColor, std::optional<QString>("FFFFFF"));
        QCOMPARE(t.backgroundColor, std::optional<QString>("8E8E93"));
        QCOMPARE(t.backgroundImage, std::optional<bool>(false));
        QCOMPARE(t.isCustomTheme, std::optional<bool>(true));
        QCOMPARE(t.angle, std::optional<double>(0.0));
        QCOMPARE(t.shadow, std::optional<bool>(false));
        QCOMPARE(t.opacity, std::optional<double>(1.0));
        // The JSON form keeps the empty values as present keys.
        const QJsonObject json = t.toJson();
        QVERIFY(json.contains("maskedImage") && json.contains("foregroundName"));
    }

    void remix_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("maskAbsent");
        QTest::addColumn<bool>("foregroundAbsent");
        QTest::newRow("Vines: colours and foreground") << "Vines" << true << false;
        QTest::newRow("Dark Marble: picture and fill") << "Dark Marble" << false << true;
        QTest::newRow("Vintage Horizon: stripes and shadow") << "Vintage Horizon" << true << true;
    }
    // A remix carries the starting theme's values under a new name and a new id; what the
    // theme leaves absent stays absent.
    void remix()
    {
        QFETCH(QString, title);
        QFETCH(bool, maskAbsent);
        QFETCH(bool, foregroundAbsent);
        const Theme start = catalogueTheme(title);
        CustomThemeState state;
        state.setStartingTheme(start);
        QVERIFY(!state.canUndo());
        QCOMPARE(state.customThemeName(), title + " Remix");
        const Theme built = state.draft().build();
        QCOMPARE(built.title, title + " Remix");
        QVERIFY(built.id != start.id);
        QCOMPARE(built.isCustomTheme, std::optional<bool>(true));
        // Colours come back as six upper-case digits.
        QCOMPARE(built.iconColor, std::optional<QString>(start.iconColor->toUpper()));
        QCOMPARE(built.backgroundColor, std::optional<QString>(start.backgroundColor->toUpper()));
        QCOMPARE(built.backgroundImage, start.backgroundImage);
        QCOMPARE(built.imageName, start.imageName);
        QCOMPARE(built.stripeColorHexes, start.stripeColorHexes);
        QCOMPARE(built.shadow, start.shadow);
        QCOMPARE(built.opacity, start.opacity);
        QCOMPARE(built.hasForeground, start.hasForeground);
        QCOMPARE(!built.maskedImage.has_value(), maskAbsent);
        QCOMPARE(!built.foregroundName.has_value(), foregroundAbsent);
        QCOMPARE(built.maskedImage, start.maskedImage);
        QCOMPARE(built.foregroundName, start.foregroundName);
        // Each build is a new theme.
        QVERIFY(state.draft().build().id != built.id);
        QVERIFY(state.theme().id != state.theme().id);
    }

    void vinesValues()
    {
        CustomThemeState state;
        state.setStartingTheme(catalogueTheme("Vines"));
        const Theme built = state.draft().build();
        QCOMPARE(built.iconColor, std::optional<QString>("553D34"));
        QCOMPARE(built.backgroundColor, std::optional<QString>("F1D0A4"));
        QCOMPARE(built.foregroundName, std::optional<QString>("DrawnVines"));
        QCOMPARE(built.hasForeground, std::optional<bool>(true));
    }

    // Five stripes: changing the third changes only the third; the count never changes.
    void stripeChangesOneEntry()
    {
        const Theme start = catalogueTheme("Vintage Horizon");
        QCOMPARE(start.stripeColorHexes->size(), 5);
        CustomThemeState state;
        state.setStartingTheme(start);
        state.setStripeColor(2, QColor("#123456"));
        state.setStripeColor(7, QColor("#654321")); // no such row
        QStringList expected = *start.stripeColorHexes;
        expected[2] = "123456";
        QCOMPARE(state.draft().build().stripeColorHexes, std::optional<QStringList>(expected));
        // A colour that cannot be written becomes white.
        state.setStripeColor(0, QColor());
        QCOMPARE(state.draft().stripeHexes->at(0), QString("#FFFFFF"));
        QCOMPARE(state.draft().stripeHexes->size(), 5);
    }

    void pickerFollowUps()
    {
        CustomThemeState state;
        state.setShadow(true);
        state.chooseMask("Celestial Whisper");
        QVERIFY(state.hasMask());
        QVERIFY(!state.shadow());
        state.setShadow(true);
        state.chooseMask("");
        QCOMPARE(state.maskedImage(), QVariant(QString()));
        QVERIFY(!state.shadow());

        const QColor before = state.backgroundColor();
        state.chooseBackground("Stonewall");
        QVERIFY(state.backgroundImage());
        state.chooseBackground("");
        QVERIFY(!state.backgroundImage());
        QCOMPARE(state.imageName(), QString());
        QCOMPARE(state.backgroundColor(), before);

        state.chooseForeground("DrawnVines");
        QCOMPARE(state.hasForeground(), QVariant(true));
        state.chooseForeground("");
        QCOMPARE(state.hasForeground(), QVariant(false));
        QCOMPARE(state.foregroundName(), QVariant(QString()));
    }

    // Every change can be undone back to the opening state and redone; continuous
    // changes of one field are one step; a new change after undo drops the redo steps.
    void undoAndRedo()
    {
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath("defaults.json"));
        preferences prefs(&defaults);
        prefs.setIconSize(100);
        CustomThemeState state;
        state.setPreferences(&prefs);
        state.setStartingTheme(catalogueTheme("Vines"));
        const CustomThemeDraft opening = state.draft();

        for (const char *typed : {"M", "My", "My T"})
            state.setCustomThemeName(typed); // typing: one step
        state.endMerge();
        for (double v : {0.9, 0.8, 0.7})
            state.setOpacity(v); // one drag: one step
        state.endMerge();
        state.setIconSize(110);
        state.setIconSize(112);
        state.chooseBackground("Stonewall");
        state.chooseMask("Celestial Whisper");
        state.setIconColor(Qt::red);
        QCOMPARE(prefs.iconSize(), 112.0);
        const CustomThemeDraft last = state.draft();

        int steps = 0;
        while (state.canUndo()) {
            state.undo();
            ++steps;
        }
        QCOMPARE(steps, 6);
        QVERIFY(state.draft() == opening);
        QCOMPARE(prefs.iconSize(), 100.0); // the shared size goes back too
        QCOMPARE(state.customThemeName(), QString("Vines Remix"));

        while (state.canRedo())
            state.redo();
        QVERIFY(state.draft() == last);
        QCOMPARE(prefs.iconSize(), 112.0);

        state.undo();
        state.setShadow(true);
        QVERIFY(!state.canRedo());
        // A change to the same value is no step.
        state.undo();
        const int before = int(state.canUndo());
        state.setOpacity(state.opacity());
        QCOMPARE(int(state.canUndo()), before);
    }

    void legibility_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("background"); // a colour, or "layer:RRGGBB" for a picture of that colour
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("low");
        QTest::newRow("white on white") << "FFFFFF" << "FFFFFF" << 1.0 << true;
        QTest::newRow("white on black") << "FFFFFF" << "000000" << 1.0 << false;
        QTest::newRow("grey on grey") << "8E8E93" << "777777" << 1.0 << true;
        QTest::newRow("black on a white picture") << "000000" << "layer:FFFFFF" << 1.0 << false;
        QTest::newRow("white on a white picture") << "FFFFFF" << "layer:FFFFFF" << 1.0 << true;
        // The background colour says black, but the picture drawn over it is what counts.
        QTest::newRow("white on a light picture over black") << "FFFFFF" << "layer:F0F0F0" << 1.0 << true;
        // Faded to half, white on black still reads; on mid grey it does not.
        QTest::newRow("half white on black") << "FFFFFF" << "000000" << 0.5 << false;
        QTest::newRow("half white on grey") << "FFFFFF" << "909090" << 0.5 << true;
    }
    void legibility()
    {
        QFETCH(QString, icon);
        QFETCH(QString, background);
        QFETCH(double, opacity);
        QFETCH(bool, low);
        QTemporaryDir dir;
        RenderContext ctx;
        ctx.customLayersDir = dir.path();
        Theme t = Theme::made("T", icon, "000000");
        t.opacity = opacity;
        if (background.startsWith("layer:")) {
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(QColor("#" + background.mid(6)));
            QVERIFY(picture.save(dir.filePath("layer.jpg"), "JPEG", 100));
            t.backgroundImage = true;
            t.imageName = "layer.jpg";
        } else {
            t.backgroundColor = background;
        }
        const double ratio = Legibility::contrastRatio(t, ctx);
        QVERIFY2(ratio >= 1.0 && ratio <= 21.0, qPrintable(QString::number(ratio)));
        QCOMPARE(ratio < Legibility::minimumRatio, low);

        // The state measures the same and says so.
        CustomThemeState state;
        state.setRenderContext(ctx);
        state.setIconColor(colorFromHex(icon));
        state.setOpacity(opacity);
        if (t.usesBackgroundImage())
            state.chooseBackground(t.imageName);
        else
            state.setBackgroundColor(colorFromHex(background));
        // Measured a moment after the last change, however long that takes here.
        QTRY_VERIFY_WITH_TIMEOUT(state.contrastRatio() > 0, 20000);
        QCOMPARE(state.lowContrast(), low);
    }
};

QTEST_MAIN(TestCustomThemeState)
#include "tst_customthemestate.moc"
