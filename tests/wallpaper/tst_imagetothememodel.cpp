/*
 * Checks how a palette becomes a list of wallpaper themes, first alone and then starting from a
 * picture file. The first two tests pass made-up palettes straight to themesFor, so they involve
 * no decoding or waiting. The other two call generate, wait for a signal and then look at both the
 * list in memory and the saved JSON. The model works on the fixture's lists through a pointer, so
 * the fixture is declared first and destroyed last.
 */
#include "imagetothememodel.h"
#include "wallpaperfixture.h"

using R = Palette::Role;

namespace {
// Roles not passed in get no swatch, which is how a test makes an incomplete palette.
Palette paletteWith(const QList<R> &roles)
{
    // A distinct colour per role, so that each theme shows which swatches it took.
    const QList<QColor> colours{{230, 30, 40}, {140, 120, 110}, {20, 40, 120}, {60, 55, 45}, {250, 200, 120}, {215, 205, 195}};
    Palette p;
    // The role's enum value is the index into the colours, so a role's colour is the same
    // whichever other roles are present.
    for (R role : roles)
        p.swatches[role] = Palette::Swatch{colours.at(role), 10};
    return p;
}
// Goes through the palette's own hex so that expected values have its exact format. The
// dereference holds because the role was just given a swatch.
QString hex(R role) { return *paletteWith({role}).hex(role); }

QStringList titles(const QList<Theme> &themes)
{
    QStringList out;
    for (const Theme &t : themes)
        out << t.title;
    return out;
}
} // namespace

class TestImageToThemeModel : public QObject
{
    Q_OBJECT
private slots:
    void themesFollowTheSwatches_data()
    {
        QTest::addColumn<QList<R>>("roles");
        QTest::addColumn<QStringList>("titles");
        const QList<R> all{R::Vibrant, R::Muted, R::DarkVibrant, R::DarkMuted, R::LightVibrant, R::LightMuted};
        // Six roles give five themes: Vibrant makes one, Muted none, and the other four form two
        // pairs that make two each.
        QTest::newRow("all six") << all
                                 << QStringList{"Wallpaper Solid", "Wallpaper Light Duo", "Wallpaper Dark Duo",
                                                "Wallpaper Muted", "Wallpaper Light Muted"};
        QTest::newRow("vibrant and muted") << QList<R>{R::Vibrant, R::Muted} << QStringList{"Wallpaper Solid"};
        QTest::newRow("muted only: the muted swatch is never used") << QList<R>{R::Muted} << QStringList{};
        // One pair gives two themes because each colour serves once as background and once as icon
        // colour.
        QTest::newRow("light vibrant and dark muted")
            << QList<R>{R::LightVibrant, R::DarkMuted} << QStringList{"Wallpaper Light Duo", "Wallpaper Muted"};
        QTest::newRow("dark vibrant and light muted")
            << QList<R>{R::DarkVibrant, R::LightMuted} << QStringList{"Wallpaper Dark Duo", "Wallpaper Light Muted"};
        QTest::newRow("nothing") << QList<R>{} << QStringList{};
    }
    void themesFollowTheSwatches()
    {
        QFETCH(QList<R>, roles);
        QFETCH(QStringList, titles);
        // The leading :: picks the helper function; QFETCH has declared a local variable named
        // titles that hides it.
        QCOMPARE(::titles(ImageToThemeModel::themesFor(paletteWith(roles))), titles);
    }

    // The colours go where the table puts them, and every other field is the plain value.
    void themeFields()
    {
        const QList<Theme> themes = ImageToThemeModel::themesFor(
            paletteWith({R::Vibrant, R::Muted, R::DarkVibrant, R::DarkMuted, R::LightVibrant, R::LightMuted}));
        // Checked before the loop, where at(i) would run past the end of a shorter list.
        QCOMPARE(themes.size(), 5);
        // Icon colour first, background second, in the order of the returned themes. Entries 1 and
        // 3 are the same two roles swapped, and so are entries 2 and 4.
        const QList<std::pair<QString, QString>> colours{{u"FFFFFF"_qs, hex(R::Vibrant)},
                                                         {hex(R::DarkMuted), hex(R::LightVibrant)},
                                                         {hex(R::LightMuted), hex(R::DarkVibrant)},
                                                         {hex(R::LightVibrant), hex(R::DarkMuted)},
                                                         {hex(R::DarkVibrant), hex(R::LightMuted)}};
        QSet<QUuid> ids;
        for (int i = 0; i < 5; ++i) {
            const Theme &t = themes.at(i);
            QCOMPARE(t.iconColor, colours.at(i).first);
            QCOMPARE(t.backgroundColor, colours.at(i).second);
            QCOMPARE(t.backgroundImage, false);
            QCOMPARE(t.imageName, QString());
            // Present and false: the preview offers the remix for these.
            QCOMPARE(t.isCustomTheme, false);
            QCOMPARE(t.hasForeground, false);
            // Has to be absent, not just an empty name.
            QVERIFY(!t.foregroundName);
            QCOMPARE(t.stripeColorHexes, QStringList{});
            QCOMPARE(t.angle, 0.0);
            QVERIFY(!t.maskedImage);
            QCOMPARE(t.shadow, false);
            QCOMPARE(t.opacity, 1.0);
            ids.insert(t.id);
        }
        // A set drops duplicates, so five entries mean that no two themes share an id.
        QCOMPARE(ids.size(), 5);
    }

    // From a file: the list is replaced and written; a picture that cannot be loaded
    // leaves both as they were.
    void generateFromFile()
    {
        WallpaperFixture f;
        ImageToThemeModel model(&f.lists);
        const QString good = f.picture(u"good.png"_qs, fixtures::encode(wallpaperFixtures::sixColours(), "PNG"));
        // Connected before generate is called, so that the signal cannot be missed.
        QSignalSpy generated(&model, &ImageToThemeModel::generated);
        model.generate(good);
        // The call returns with the work still going on, so the results can be read only after the
        // signal.
        QVERIFY(model.busy());
        QVERIFY(generated.wait(10000));
        QCOMPARE(generated.first().first().toInt(), 5);
        QCOMPARE(titles(f.lists.wallpaperThemes()).size(), 5);
        const QJsonArray saved = f.lists.loadList(jsonLists::wallpaperThemesFile);
        QCOMPARE(saved.size(), 5);
        // The picture's first band is 230, 30, 40, which is E6, 1E, 28 in hex. The saved form has
        // a leading # that the Theme's own field lacks.
        QCOMPARE(saved.at(0).toObject().value(u"backgroundColor"_qs).toString(), u"#E61E28"_qs);

        // Taken after the successful run, so the failure below has five themes that it could lose.
        const QList<Theme> before = f.lists.wallpaperThemes();
        const QString broken = f.picture(u"broken.jpg"_qs, fixtures::truncated(fixtures::jpeg()));
        QSignalSpy failed(&model, &ImageToThemeModel::failed);
        // Registered before the call that logs it. The test also fails if this exact warning, path
        // included, never appears.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(u"Error: Unable to load image at "_qs + broken));
        model.generate(broken);
        QVERIFY(failed.wait(10000));
        QCOMPARE(f.lists.wallpaperThemes(), before);
        QCOMPARE(f.lists.loadList(jsonLists::wallpaperThemesFile).size(), 5);
    }

    // A picture without the needed swatches replaces the list with an empty one.
    void greyPictureEmptiesTheList()
    {
        WallpaperFixture f;
        // Gives the list something to lose: if generate left it alone, Old would still be there at
        // the end.
        f.lists.replaceWallpaperThemes({Theme::made(u"Old"_qs, u"FFFFFF"_qs, u"000000"_qs)});
        ImageToThemeModel model(&f.lists);
        QSignalSpy generated(&model, &ImageToThemeModel::generated);
        model.generate(f.picture(u"grey.png"_qs, fixtures::encode(fixtures::filled(QImage::Format_RGB32, Qt::gray), "PNG")));
        // Finding no themes still counts as success, so the signal to wait for is generated, not
        // failed.
        QVERIFY(generated.wait(10000));
        QVERIFY(f.lists.wallpaperThemes().isEmpty());
        // The saved list is checked apart from the one in memory, since either could be left
        // behind.
        QCOMPARE(f.lists.loadList(jsonLists::wallpaperThemesFile).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestImageToThemeModel)
#include "tst_imagetothememodel.moc"
