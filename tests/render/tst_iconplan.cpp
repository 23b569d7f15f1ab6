// The plan a request resolves into and the cache key made from it: every field of the plan
// reaches the key, plans that differ never share a key, and an imported file's new
// version gives a new key.
#include "iconplan.h"
#include "importfolders.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using IconPainter::Kind;
using IconPainter::Request;
using Change = std::function<void(IconPlan &)>;
// Registers the callable type with Qt's metatype system, so a test data row can store a change and
// QFETCH can hand it back.
Q_DECLARE_METATYPE(Change)

namespace {

// Every theme made here has the same title, so two of them differ only in the colours passed in or
// in what a test sets afterwards.
Theme themeOf(const QString &icon, const QString &background)
{
    return Theme::made(QStringLiteral("plan"), icon, background);
}

// Opening with WriteOnly truncates, so the file's size is exactly the length of bytes. A QVERIFY
// that fails in here records the failure but returns from this helper only; the calling test runs
// on.
void touch(const QString &path, const QByteArray &bytes, int secondsAhead)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    QVERIFY(f.flush()); // written before the time is set, or the close would set it again
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead), QFileDevice::FileModificationTime));
}

} // namespace

// The temporary folder is a member so that the imported files outlive the single test functions;
// it is deleted with the test object.
class TestIconPlan : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Filled once in initTestCase. The tests only read it and vary copies, so none depends on what
    // another did before it.
    RenderContext m_ctx;

    // Only builds a path, whether or not the file exists, and gives a useful one only after
    // initTestCase has set the context.
    QString symbolFile(const QString &name) const { return QDir(m_ctx.customSymbolsDir).filePath(name); }
    QString layerFile(const QString &name) const { return QDir(m_ctx.customLayersDir).filePath(name); }

private slots:
    // Qt Test runs this before any other slot, and a failure here skips the rest of the tests.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_ctx = contextWithImportFolders(m_dir);
        // These two files stay unchanged for the whole run; the test that rewrites files uses
        // names of its own.
        touch(symbolFile(QStringLiteral("mine.png")), "icon", 0);
        touch(layerFile(QStringLiteral("layer.png")), "layer", 0);
    }

    // One change per field, nested ones included: each changes the plan, and the key.
    void everyFieldChangesTheKey_data()
    {
        QTest::addColumn<Change>("change");
        // Taking the change as a Change parameter converts each lambda before it is streamed. Each
        // lambda has its own type, which would not match the type of the column.
        const auto row = [](const char *name, Change c) { QTest::newRow(name) << c; };
        // Rows that assign a fixed value rely on the base plan holding another one: the base is an
        // Export, so Tile is a change. Rows that add, append or toggle differ whatever the base
        // holds.
        row("kind", [](IconPlan &p) { p.kind = Kind::Tile; });
        row("scale", [](IconPlan &p) { p.scale = 2.5; });
        row("canvas", [](IconPlan &p) { p.canvas.rwidth() += 1; });
        row("tile", [](IconPlan &p) { p.tile.translate(1, 0); });
        row("corner radius", [](IconPlan &p) { p.cornerRadius = 7.5; });
        row("plate", [](IconPlan &p) { p.plate = QColor(1, 2, 3); });
        row("lift sigma", [](IconPlan &p) { p.liftSigma = 10.5; });
        row("lift opacity", [](IconPlan &p) { p.liftOpacity = 0.31; });
        row("foreground", [](IconPlan &p) { p.foreground = QStringLiteral("Leaves"); });
        row("frame", [](IconPlan &p) { p.frame = !p.frame; });
        row("background fill", [](IconPlan &p) { p.background.fill = BackgroundPlan::Fill::Stripes; });
        // The base theme's background is 336699, so this is one step in blue, 0x99 to 0x9A.
        // Indexing needs a base plan with at least one colour.
        row("background colour", [](IconPlan &p) { p.background.colours[0] = QColor(0x33, 0x66, 0x9A); });
        // One step below opaque, which a key made from red, green and blue alone would miss.
        row("background colour's alpha", [](IconPlan &p) { p.background.colours[0].setAlpha(254); });
        row("background colour added", [](IconPlan &p) { p.background.colours.append(Qt::red); });
        row("background picture", [](IconPlan &p) { p.background.picture = QStringLiteral("Pine"); });
        row("background from artwork", [](IconPlan &p) { p.background.source.artwork = true; });
        row("background folder", [](IconPlan &p) { p.background.source.folder += QStringLiteral("2"); });
        row("background path", [](IconPlan &p) { p.background.source.path += QStringLiteral("2"); });
        // Size and time have a row each, because either can change while the other stays the same.
        row("background file size", [](IconPlan &p) { p.background.source.file.size += 1; });
        row("background file time", [](IconPlan &p) { p.background.source.file.modified += 1; });
        row("glyph name", [](IconPlan &p) { p.glyph.name = QStringLiteral("heart.fill"); });
        row("glyph kind", [](IconPlan &p) { p.glyph.source.kind = GlyphKind::Fallback; });
        row("glyph asset mark", [](IconPlan &p) { p.glyph.source.assetMark = true; });
        row("glyph imported", [](IconPlan &p) { p.glyph.source.imported = !p.glyph.source.imported; });
        row("glyph folder", [](IconPlan &p) { p.glyph.source.folder += QStringLiteral("2"); });
        row("glyph path", [](IconPlan &p) { p.glyph.source.path += QStringLiteral("2"); });
        row("glyph file size", [](IconPlan &p) { p.glyph.source.file.size += 1; });
        row("glyph file time", [](IconPlan &p) { p.glyph.source.file.modified += 1; });
        row("glyph box", [](IconPlan &p) { p.glyph.box.rheight() += 1; });
        row("glyph centre", [](IconPlan &p) { p.glyph.centre.rx() += 0.5; });
        row("glyph fill", [](IconPlan &p) { p.glyph.fill = QStringLiteral("DarkGoldBokeh"); });
        row("glyph colour", [](IconPlan &p) { p.glyph.colour = QColor(0xFE, 0xFF, 0xFF); });
        // A close value on purpose: a key that wrote opacity with two decimals would give 0.999
        // and 1 the same text.
        row("glyph opacity", [](IconPlan &p) { p.glyph.opacity = 0.999; });
        row("glyph shadow", [](IconPlan &p) { p.glyph.shadow = !p.glyph.shadow; });
        row("glyph shadow offset", [](IconPlan &p) { p.glyph.shadowOffset += 1; });
        row("glyph shadow sigma", [](IconPlan &p) { p.glyph.shadowSigma += 0.25; });
        row("fallback shadow sigma", [](IconPlan &p) { p.glyph.fallbackShadowSigma += 0.25; });
        row("gray shadow", [](IconPlan &p) { p.glyph.grayShadow = !p.glyph.grayShadow; });
        row("gray sigma", [](IconPlan &p) { p.glyph.graySigma += 0.25; });
        // Moves one edge only, so the rectangle grows while its top left corner stays put.
        row("gray room", [](IconPlan &p) { p.glyph.grayRoom.setBottom(p.glyph.grayRoom.bottom() + 1); });
        // Flips the lowest bit, which gives another number for any starting value.
        row("gray colour", [](IconPlan &p) { p.glyph.grayColour ^= 1; });
    }

    void everyFieldChangesTheKey()
    {
        QFETCH(Change, change);
        Theme t = themeOf(QStringLiteral("FFFFFF"), QStringLiteral("336699"));
        t.shadow = true;
        // Resolved afresh for each data row, from an icon file that initTestCase has written, so
        // changes never pile up from row to row.
        const IconPlan base = IconPlan::resolve({Kind::Export, t, QStringLiteral("mine.png"), false, 500, 300, 0, 0}, m_ctx);
        IconPlan changed = base;
        change(changed);
        // Guards the check after it: a row whose value equals the base's, or a field that
        // operator== leaves out, stops here instead of blaming the key.
        QVERIFY2(!(changed == base), "the change changed no field");
        QVERIFY(changed.key() != base.key());
    }

    // Over requests of every kind, theme and source, two plans share a key exactly when
    // they are equal: a field the key left out would show as different plans with one key.
    void keysFollowPlans()
    {
        QList<Theme> themes;
        themes << themeOf(QStringLiteral("FFFFFF"), QStringLiteral("000000"))
               << themeOf(QStringLiteral("FFFFFF"), QStringLiteral("FFFFFF"))
               << themeOf(QStringLiteral("80FF0000"), QStringLiteral("000000"));
        Theme stripes = themes.first();
        stripes.stripeColorHexes = QStringList{QStringLiteral("FF0000"), QStringLiteral("00FF00")};
        Theme stripes2 = stripes;
        // The arrow is valid because stripes, copied just above, already has its list of colours
        // set.
        stripes2.stripeColorHexes->append(QStringLiteral("0000FF"));
        Theme picture = themes.first();
        picture.backgroundImage = true;
        picture.imageName = QStringLiteral("PurpleGlitterBokeh");
        Theme layer = picture;
        layer.imageName = QStringLiteral("layer.png");
        Theme shadowed = picture;
        shadowed.shadow = true;
        // Copied from the shadowed theme, so the two differ in opacity alone.
        Theme faded = shadowed;
        faded.opacity = 0.5;
        Theme filled = themes.first();
        filled.maskedImage = QStringLiteral("DarkGoldBokeh");
        Theme foreground = layer;
        foreground.hasForeground = true;
        foreground.foregroundName = QStringLiteral("PinkRanunculus");
        themes << stripes << stripes2 << picture << layer << shadowed << faded << filled << foreground;

        // Each further context differs from the first in one setting; c is set back to m_ctx every
        // time so that the changes do not add up.
        QList<RenderContext> contexts{m_ctx};
        RenderContext c = m_ctx;
        c.dark = true;
        contexts << c;
        c = m_ctx;
        c.scale = 2;
        contexts << c;
        c = m_ctx;
        c.iconSizePercent = 90;
        contexts << c;
        c = m_ctx;
        c.applyAntiMaskingFrame = !c.applyAntiMaskingFrame;
        contexts << c;

        struct Icon {
            QString name;
            bool system;
        };
        // The last two names look like imported files: mine.png exists in the symbols folder,
        // while gone.png is never written, so a missing file is covered too.
        const QList<Icon> icons{{QStringLiteral("phone.fill"), true}, {QStringLiteral("no.such.symbol"), true},
                                {QStringLiteral("spotify"), false}, {QStringLiteral("mine.png"), false},
                                {QStringLiteral("gone.png"), false}};

        // 4 kinds, 11 themes, 5 contexts, 5 icons and 2 margins make 2200 plans.
        QList<IconPlan> plans;
        for (const Kind kind : {Kind::Glyph, Kind::Tile, Kind::NeutralTile, Kind::Export})
            for (const Theme &theme : themes)
                for (const RenderContext &context : contexts)
                    for (const Icon &icon : icons)
                        for (const double margin : {0.0, 3.0})
                            plans << IconPlan::resolve({kind, theme, icon.name, icon.system, 65, 35, 20, margin}, context);
        // Maps each key to the index of the first plan that gave it. Comparing later plans with
        // that one is enough, since plans equal to the same plan are equal to each other.
        QHash<QByteArray, qsizetype> first;
        for (qsizetype i = 0; i < plans.size(); ++i) {
            const QByteArray key = plans.at(i).key();
            const auto it = first.constFind(key);
            if (it == first.constEnd())
                first.insert(key, i);
            else
                QVERIFY2(plans.at(*it) == plans.at(i),
                         qPrintable(QStringLiteral("plans %1 and %2 differ, their keys do not").arg(*it).arg(i)));
        }
        // Equal plans come from requests that draw alike (the theme's background does not
        // reach a lone glyph), so there are fewer keys than requests, but many.
        QVERIFY(first.size() > plans.size() / 4);
        // With 2200 plans the two bounds together accept from 551 to 2199 different keys.
        QVERIFY(first.size() < plans.size());
    }

    // A new version of an imported icon or layer is a new plan and a new key; drawing it
    // cannot come from the cache.
    void importedFileVersionsChangeTheKey_data()
    {
        // The kind travels as an int, a type Qt Test can store without registration, and is cast
        // back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("layerFile");
        QTest::newRow("export, icon") << int(Kind::Export) << false;
        QTest::newRow("tile, icon") << int(Kind::Tile) << false;
        QTest::newRow("glyph, icon") << int(Kind::Glyph) << false;
        QTest::newRow("neutral tile, icon") << int(Kind::NeutralTile) << false;
        // Layers are tried only with the kinds that draw the theme's background.
        QTest::newRow("export, layer") << int(Kind::Export) << true;
        QTest::newRow("tile, layer") << int(Kind::Tile) << true;
    }

    void importedFileVersionsChangeTheKey()
    {
        QFETCH(int, kind);
        QFETCH(bool, layerFile);
        Theme t = themeOf(QStringLiteral("FFFFFF"), QStringLiteral("000000"));
        t.backgroundImage = true;
        t.imageName = QStringLiteral("changing-layer.png");
        const Request req{Kind(kind), t, QStringLiteral("changing-icon.png"), false, 65, 35, 20, 0};
        // The fetched bool hides the member function of the same name, hence the explicit this.
        // Only the file under test is written; the request's other imported file stays absent
        // throughout the row.
        const QString path = layerFile ? this->layerFile(t.imageName) : symbolFile(req.iconName);
        touch(path, "first", 0);
        const QByteArray first = IconPainter::cacheKey(req, m_ctx);
        // The key must hold still while nothing changes, or the inequalities below would prove
        // nothing. The request is the same in every call, so a new key can only come from the
        // file's state.
        QCOMPARE(IconPainter::cacheKey(req, m_ctx), first);
        touch(path, "first", 60); // the same size, later
        const QByteArray later = IconPainter::cacheKey(req, m_ctx);
        QVERIFY(later != first);
        touch(path, "second!", 60); // another size, the same time
        QVERIFY(IconPainter::cacheKey(req, m_ctx) != later);
        // Removing the file tests the step from present to missing, and also lets the next row
        // start without a leftover.
        QVERIFY(QFile::remove(path));
        QVERIFY(IconPainter::cacheKey(req, m_ctx) != later);
    }

    // A lone glyph does not depend on the theme's background, nor a neutral tile on the
    // theme at all: their plans leave them out, so their cached pictures are shared.
    void unreadSettingsDoNotSplitTheCache()
    {
        // Both themes keep the same icon colour; b differs only in background and title.
        const Theme a = themeOf(QStringLiteral("FF0000"), QStringLiteral("000000"));
        Theme b = a;
        b.backgroundColor = QStringLiteral("123456");
        b.title = QStringLiteral("another");
        const Request glyph{Kind::Glyph, a, QStringLiteral("phone.fill"), true, 35, 35, 0, 0};
        Request glyph2 = glyph;
        glyph2.theme = b;
        QCOMPARE(IconPainter::cacheKey(glyph, m_ctx), IconPainter::cacheKey(glyph2, m_ctx));
        Request neutral = glyph;
        neutral.kind = Kind::NeutralTile;
        Request neutral2 = neutral;
        neutral2.theme = b;
        // Set after the theme is assigned, which would overwrite it. The neutral tile must ignore
        // the icon colour as well.
        neutral2.theme.iconColor = QStringLiteral("00FF00");
        QCOMPARE(IconPainter::cacheKey(neutral, m_ctx), IconPainter::cacheKey(neutral2, m_ctx));
        // The counterpart: the same two themes must split the key of a themed tile, which shows
        // that the equal keys above do not come from ignoring the theme everywhere.
        Request tile = glyph;
        tile.kind = Kind::Tile;
        Request tile2 = tile;
        tile2.theme = b;
        QVERIFY(IconPainter::cacheKey(tile, m_ctx) != IconPainter::cacheKey(tile2, m_ctx));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestIconPlan)
#include "tst_iconplan.moc"
