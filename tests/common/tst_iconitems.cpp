// The QML icon items draw the painter's pictures, follow the preferences and the
// appearance, and show a tile's white shadow outside its bounds.
#include "colorcatalog.h"
#include "colors.h"
#include "iconitems.h"
#include "iconpainter.h"
#include "sharedobjects.h"
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Pulls the statically linked QML module into the program, so that `import Lumora.Common` can be
// resolved.
Q_IMPORT_QML_PLUGIN(Lumora_CommonPlugin)

// The QML here writes each theme as its JSON fields: `themeJson.read({...})`.
class ThemeJson : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Bad fields end the whole run through qFatal, since a test drawn with some fallback theme
    // would say nothing useful.
    Q_INVOKABLE Theme read(const QVariantMap &fields) const
    {
        const auto t = Theme::fromLooseJson(QJsonObject::fromVariantMap(fields));
        if (!t)
            qFatal("not a theme");
        return *t;
    }
};

// Loads small QML scenes, grabs the window and checks pixels or item sizes. The preferences,
// device and settings objects are built once in initTestCase() and shared by the tests, which
// change them to see the items follow; init() puts them back before each test.
class TestIconItems : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // The order matters: each object holds plain pointers to ones declared above it, and members
    // are destroyed from the last to the first, so the settings go before the preferences and
    // device they use.
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<preferences> m_prefs;
    std::unique_ptr<DeviceProfile> m_device;
    std::unique_ptr<RenderSettings> m_settings;

    // Shows `qml` (an Item tree importing Lumora.Common) and returns the window's pixels.
    QImage show(const QByteArray &qml, QQuickWindow **windowOut = nullptr, std::unique_ptr<QObject> *keep = nullptr)
    {
        // Owned by the test object and not by this call, so the engine outlives a window that the
        // caller keeps.
        auto *engine = new QQmlEngine(this);
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // Set before the component is created, because the bindings that call themeJson run during
        // creation.
        engine->rootContext()->setContextProperty(QStringLiteral("themeJson"), new ThemeJson(engine));
        QQmlComponent component(engine);
        // The two import lines go in front of the caller's text, so line numbers in QML errors are
        // two higher than in `qml`.
        component.setData("import QtQuick\nimport Lumora.Common\n" + qml, QUrl());
        std::unique_ptr<QObject> root(component.create());
        // Every failure in here returns a null image, which is what callers test with isNull().
        if (!root) {
            qWarning() << component.errors();
            return {};
        }
        // The root has to be a Window; any other root type also ends in a null image.
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        if (!window)
            return {};
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {};
        // Wait until every icon item has its picture.
        if (!QTest::qWaitFor([&] { return allReady(window->contentItem()); }, 5000))
            return {};
        // The grab is in device pixels. On a display scaled by 2, a 120 wide window gives a 240
        // wide image, so callers work out the ratio before they read a point.
        QImage img = window->grabWindow();
        // LUMORA_SAVE_GRABS=DIR keeps each grab for a look.
        if (const QString dir = qEnvironmentVariable("LUMORA_SAVE_GRABS"); !dir.isEmpty())
            img.save(dir + u'/' + QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".png"));
        // The window belongs to the root object, so this pointer is good only while the caller
        // holds `keep`. Without `keep` the window is destroyed on return.
        if (windowOut)
            *windowOut = window;
        if (keep)
            *keep = std::move(root);
        return img;
    }

    // Walks the item tree downwards. Items that are not icons count as ready, and so does an item
    // without children, because all_of is true for an empty list.
    static bool allReady(QQuickItem *item)
    {
        if (auto *icon = qobject_cast<IconItem *>(item); icon && !icon->ready())
            return false;
        const auto children = item->childItems();
        return std::all_of(children.begin(), children.end(), allReady);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_defaults = std::make_unique<UserDefaults>(m_dir.filePath(QStringLiteral("defaults.json")));
        m_prefs = std::make_unique<preferences>(m_defaults.get());
        m_device = std::make_unique<DeviceProfile>();
        m_settings = std::make_unique<RenderSettings>(m_prefs.get(), m_device.get(), DataLocation(m_dir.path()));
        // The singletons hold plain pointers to objects owned here, and are filled before any test
        // loads QML that reads them.
        RenderSettingsSingleton::instance = m_settings.get();
        // The style follows the device's appearance.
        DeviceSingleton::instance = m_device.get();
    }

    // Needed because tests leave their changes behind: one ends with the icon size at 75, another
    // with the dark scheme. Clearing the cache makes each test paint its own pictures.
    void init()
    {
        m_prefs->setIconSize(100);
        m_device->setColorScheme(QStringLiteral("light"));
        IconPainter::clearCache();
    }

    void themedTileDrawsAndCastsWhiteShadowOutside()
    {
        // The first tile covers 30 to 90 in both directions on a pure white page, which leaves
        // room around it for the shadow.
        const QImage img = show("Window {\n"
"    width: 120; height: 120; color: \"#ffffff\"\n"
"    ThemedIconPreview {\n"
"        x: 30; y: 30; size: 60; glyphSize: 30; radius: 15\n"
"        theme: themeJson.read({ title: \"t\", backgroundColor: \"FFFFFF\", iconColor: \"FF0000\", imageName: \"\" })\n"
"        iconName: \"phone.fill\"; isSystemIcon: true\n"
"    }\n"
"    ThemedIconPreview {\n"
"        x: 0; y: 0; size: 20; radius: 5\n"
"        theme: themeJson.read({ title: \"t\", backgroundColor: \"0000FF\", imageName: \"\" })\n"
"        iconName: \"nothing-here\"; isSystemIcon: true\n"
"    }\n"
"}\n");
        QVERIFY(!img.isNull());
        // At a ratio of 2, at(60, 92) reads the image's pixel (120, 184).
        const double dpr = img.width() / 120.0;
        auto at = [&](double x, double y) { return img.pixelColor(int(x * dpr), int(y * dpr)); };
        // The second tile is a plain blue rounded square (the unknown symbol draws nothing).
        QCOMPARE(at(10, 10), QColor(0, 0, 255));
        // The first tile's white shadow darkens the page just outside its edge.
        QVERIFY2(at(60, 92).red() < 250, qPrintable(at(60, 92).name()));
        // The tile ends at 90, so this point is 20 below its edge, where the shadow must have
        // faded out; the point at 92 is only 2 below.
        QCOMPARE(at(60, 110), QColor(255, 255, 255));
        // The glyph is red at the tile's centre area somewhere.
        bool red = false;
        // The 30 wide glyph is centred on 60 and so spans 45 to 75. The whole box is searched,
        // since the phone's shape need not cover the exact centre.
        for (int y = 45; y < 75 && !red; ++y)
            for (int x = 45; x < 75 && !red; ++x)
                red = at(x, y).red() > 200 && at(x, y).green() < 60;
        QVERIFY(red);
    }

    void neutralTileFollowsAppearance()
    {
        QQuickWindow *window = nullptr;
        std::unique_ptr<QObject> keep;
        QImage img = show("Window {\n"
"    width: 80; height: 80\n"
"    NonThemedPreview { size: 80; glyphSize: 60; iconName: \"circle.fill\"; isSystemIcon: true }\n"
"}\n", &window, &keep);
        QVERIFY(!img.isNull());
        // Half the grabbed width is already in device pixels, so no ratio is needed. The filled
        // circle covers this point.
        const int c = img.width() / 2;
        QCOMPARE(img.pixelColor(c, c), QColor(0, 0, 0));
        m_device->setColorScheme(QStringLiteral("dark"));
        auto *item = qobject_cast<IconItem *>(window->contentItem()->childItems().constFirst());
        // ready() may still be true for the old picture, so the next line keeps grabbing the
        // window until the white one shows.
        QTRY_VERIFY(item->ready());
        QTRY_COMPARE(window->grabWindow().pixelColor(c, c), QColor(255, 255, 255));
    }

    void glyphFollowsIconSizePreference()
    {
        QQuickWindow *window = nullptr;
        std::unique_ptr<QObject> keep;
        // The returned picture is not used: this test looks only at the item's size, and `keep`
        // holds the window open for it.
        show("Window {\n"
"    width: 200; height: 200\n"
"    UniversalIconRender { objectName: \"glyph\"; size: 100; iconName: \"circle.fill\"; isSystemIcon: true\n"
"        theme: themeJson.read({ iconColor: \"00FF00\" }) }\n"
"}\n", &window, &keep);
        auto *item = window->findChild<IconItem *>(QStringLiteral("glyph"));
        QVERIFY(item);
        // init() has set the preference to 100, so the size of 100 comes through unchanged; at 75
        // the same item asks for 75.
        QCOMPARE(item->implicitWidth(), 100.0);
        m_prefs->setIconSize(75);
        QTRY_COMPARE(item->implicitWidth(), 75.0);
    }

    void gridOfTiles()
    {
        QByteArray qml = "Window {\n width: 400; height: 420; color: \"#f2f2f7\"\n Grid { x: 15; y: 15; columns: 5; spacing: 14\n";
        const char *icons[] = {"message.fill", "camera.fill", "cloud.sun.fill", "envelope.fill", "phone.fill"};
        const char *themes[] = {
            "{ backgroundColor: \"FFFFFF\", iconColor: \"000000\" }",
            "{ backgroundColor: \"553d34\", iconColor: \"f1d0a4\", shadow: true }",
            "{ stripeColorHexes: [\"E40303\", \"FF8C00\", \"FFED00\", \"008026\", \"24408E\", \"732982\"], iconColor: \"FFFFFF\", shadow: true }",
            "{ backgroundColor: \"1C1C1E\", iconColor: \"FFD60A\", opacity: 0.8 }",
        };
        // Themes are the outer loop, so each of the four grid rows shows one theme with all five
        // icons.
        for (const char *theme : themes)
            for (const char *icon : icons)
                qml += QByteArray(" ThemedIconPreview { size: 65; glyphSize: 35; radius: 20; iconName: \"") + icon
                       + "\"; theme: themeJson.read(" + theme + ") }\n";
        // From here on, five single items fill the fifth row, one for each other way of showing an
        // icon, including an app passed as one object.
        qml += " NonThemedPreview { size: 65; customApp: ({ iconName: \"spotify\", isSystemIcon: false, appName: \"Spotify\" }) }\n";
        qml += " UniversalIconRender { size: 40; iconName: \"heart.fill\"; theme: themeJson.read({ iconColor: \"FF2D55\", shadow: true }) }\n";
        qml += " SymbolImage { size: 30; name: \"gear\"; color: Style.textColor }\n";
        qml += " SymbolImage { size: 30; name: \"xmark.circle.fill\"; color: \"#8e8e93\" }\n";
        qml += " AppImageToSave { width: 65; height: 65; iconName: \"phone.fill\"; theme: themeJson.read({ backgroundColor: \"63A69F\", iconColor: \"F2E1AC\", shadow: true }) }\n";
        qml += " }\n}\n";
        std::unique_ptr<QObject> keep;
        const QImage img = show(qml, nullptr, &keep);
        QVERIFY(!img.isNull());
        // The fourth tile row is dark.
        const double dpr = img.width() / 400.0;
        // A row is 65 plus 14 spacing, 79 in all, so the fourth starts at 15 + 3 * 79 = 252, and
        // 32 more is about half a tile down. Two pixels in from the left edge at that height
        // misses both the rounded corners and the glyph.
        QVERIFY(img.pixelColor(int(15 * dpr + 2), int((15 + 3 * 79) * dpr + 32 * dpr)).lightness() < 60);
    }

    // The one style follows the device's appearance and reads the colour catalogue.
    void styleFollowsAppearance()
    {
        // show() needs a Window as root and this is a bare QtObject, so the test has its own
        // engine, declared before the object that must not outlive it.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Lumora.Common\nQtObject {\n"
                          " property color text: Style.textColor\n property color page: Style.background\n"
                          " property color pink: Style.named(\"LogoPink\")\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> style(component.create());
        QVERIFY2(style, qPrintable(component.errorString()));
        const QColor lightText = style->property("text").value<QColor>();
        QCOMPARE(lightText, NamedColors::color(QStringLiteral("TextColor"), false));
        QCOMPARE(style->property("page").value<QColor>(), QColor(Qt::white));
        // The properties are read straight after this call, without waiting, so the bindings must
        // have been updated by the time it returns.
        m_device->setColorScheme(QStringLiteral("dark"));
        QCOMPARE(style->property("text").value<QColor>(), NamedColors::color(QStringLiteral("TextColor"), true));
        // Without this, a catalogue giving one colour for both appearances would pass the
        // comparisons above.
        QVERIFY(style->property("text").value<QColor>() != lightText);
        QCOMPARE(style->property("page").value<QColor>(), QColor(Qt::black));
        QCOMPARE(style->property("pink").value<QColor>(), NamedColors::color(QStringLiteral("LogoPink"), true));
        QVERIFY(!ColorCatalog().color(QStringLiteral("NoSuchColour"), true).isValid());
        m_device->setColorScheme(QStringLiteral("light"));
    }
};

// Windows are shown and grabbed, so this needs a GUI application.
QTEST_MAIN(TestIconItems)
#include "tst_iconitems.moc"
