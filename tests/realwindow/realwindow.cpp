// The real app in a real X window, driven by real clicks: every theme card a screen shows
// must be drawn whole, as the X server shows it, a few seconds after the screen comes to
// rest. The run is the app's own (its start-up, its renderer choice, its window); a walk
// through its screens is started once the window is up.
//
//   tst_realwindow [--expect-renderer software|opengl] [--shots DIR] -- lumora's options…
#include "flatpatch.h"
#include "windowdriver.h"
#include "windowrun.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <functional>

namespace {

QString shotsDir;
int failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

// A card a user sees, where its tiles lie, and how large a patch of one colour may be
// there (points): a drawn tile's clear margin beside its glyph is smaller, a tile not
// drawn (its shadow alone, about 53 points of plain grey) or a card left black larger.
struct CardKind {
    const char *name;
    QMarginsF inset;   // from the item's rect to the part drawn with tiles
    double flatSide;
};
const CardKind cardKinds[] = {
    // 3 points of margin, rounded corners of 15, the title bar's 50 points.
    {"themeCard", QMarginsF(3 + 15, 15, 3 + 15, 50), 36},
    // The 75-point tile centred on the 85-point card, its rounded corners left out.
    {"compactCard", QMarginsF(17, 17, 17, 17), 36},
};

// What is wrong with the cards on screen now; empty when each is drawn whole.
QStringList cardFaults(const WindowDriver &driver, int *cards)
{
    const QImage screen = driver.grab();
    const qreal k = driver.window()->devicePixelRatio();
    QStringList faults;
    *cards = 0;
    for (const CardKind &kind : cardKinds) {
        for (QQuickItem *card : driver.whollyShown(QString::fromLatin1(kind.name))) {
            ++*cards;
            const QRect area = driver.pixelRect(card, QRectF(QPointF(0, 0), card->size()).marginsRemoved(kind.inset));
            const QRect flat = FlatPatch::find(screen, area, int(kind.flatSide * k), 6);
            if (!flat.isNull()) {
                const QColor c = screen.pixelColor(flat.topLeft());
                faults << QStringLiteral("%1 at %2,%3 (%4 × %5 px) has a plain %6 patch at %7,%8")
                              .arg(QLatin1String(kind.name))
                              .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())
                              .arg(c.name()).arg(flat.x()).arg(flat.y());
            }
        }
    }
    return faults;
}

void saveShot(const WindowDriver &driver, const QString &name)
{
    if (shotsDir.isEmpty())
        return;
    QDir().mkpath(shotsDir);
    const QImage screen = driver.grab();
    const QRect window(driver.pixelRect(driver.window()->contentItem(), driver.window()->contentItem()->boundingRect()));
    screen.copy(window).save(shotsDir + u'/' + name + QStringLiteral(".png"));
}

// Waits for the screen, then for every card on it to be drawn whole. The waits are upper
// bounds for a slow or busy machine; a fast one goes on as soon as all is drawn.
void checkScreen(WindowDriver &driver, const QString &screen, const QString &step, int atLeast)
{
    if (!WindowDriver::waitFor([&] { return driver.screenAtRest(screen); }, 30000)) {
        fail(step + QStringLiteral(": the screen ") + screen + QStringLiteral(" did not come to rest"));
        saveShot(driver, step);
        return;
    }
    QStringList faults;
    int cards = 0;
    QElapsedTimer judged;
    judged.start();
    WindowDriver::waitFor([&] {
        faults = cardFaults(driver, &cards);
        return faults.isEmpty() && cards >= atLeast;
    }, 30000);
    saveShot(driver, step);
    if (cards < atLeast)
        fail(QStringLiteral("%1: %2 cards on screen, expected at least %3").arg(step).arg(cards).arg(atLeast));
    for (const QString &f : faults)
        fail(step + QStringLiteral(": ") + f);
    std::printf("%s: %d cards, %d not drawn whole (%lld ms)\n", qPrintable(step), cards, int(faults.size()),
                judged.elapsed());
}

bool inside(const QQuickItem *item, const QQuickItem *screen)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i == screen)
            return true;
    }
    return false;
}

// In a menu or popup, which live in the window's overlay, outside every screen.
bool inPopup(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (QByteArray(i->metaObject()->className()).startsWith("QQuickPopupItem"))
            return true;
    }
    return false;
}

// Clicks the first item named `name` on the resting screen `screen` (or in a menu or
// popup over it) that `accept` takes.
bool clickNamed(WindowDriver &driver, const QString &screen, const QString &name,
                const std::function<bool(QQuickItem *)> &accept = {})
{
    QQuickItem *target = nullptr;
    WindowDriver::waitFor([&] {
        const QQuickItem *page = driver.restingScreen(screen);
        if (!page)
            return false;
        for (QQuickItem *item : driver.whollyShown(name)) {
            if ((inside(item, page) || inPopup(item)) && item->isEnabled() && (!accept || accept(item))) {
                target = item;
                return true;
            }
        }
        return false;
    }, 20000);
    if (!target) {
        fail(QStringLiteral("nothing named %1 to click on %2").arg(name, screen));
        return false;
    }
    const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    std::printf("click %s on %s at %g,%g\n", qPrintable(name), qPrintable(screen), at.x(), at.y());
    driver.click(target);
    return true;
}

// The walk: each screen by real clicks, forward and back. A screen is added here with
// the clicks that reach it and a checkScreen for what it shows.
void walk(WindowDriver &driver)
{
    const QString myThemes = QStringLiteral("MyThemesGalleryView");
    const QString gallery = QStringLiteral("GalleryView");
    const QString category = QStringLiteral("AllCategoryView");
    checkScreen(driver, myThemes, QStringLiteral("1-my-themes"), 2);

    if (clickNamed(driver, myThemes, QStringLiteral("addMenuButton"))
        && clickNamed(driver, myThemes, QStringLiteral("galleryEntry")))
        checkScreen(driver, gallery, QStringLiteral("2-gallery"), 4);

    // A row of pictured themes, whose tiles come late.
    const auto pictured = [](QQuickItem *seeAll) {
        const QString row = seeAll->parentItem() ? seeAll->parentItem()->property("gallerytitle").toString() : QString();
        return row == u"Hand-Drawn" || row == u"Floral" || row == u"Abstract" || row == u"Duotone";
    };
    if (clickNamed(driver, gallery, QStringLiteral("seeAll"), pictured))
        checkScreen(driver, category, QStringLiteral("3-see-all"), 4);

    if (clickNamed(driver, category, QStringLiteral("backControl")))
        checkScreen(driver, gallery, QStringLiteral("4-gallery-again"), 4);
    if (clickNamed(driver, gallery, QStringLiteral("backControl")))
        checkScreen(driver, myThemes, QStringLiteral("5-my-themes-again"), 2);
}

} // namespace

int main(int argc, char *argv[])
{
    return WindowRun::run(argc, argv, [](WindowDriver &driver, const WindowRun::Options &options) {
        shotsDir = options.shots;
        walk(driver);
        return failures;
    });
}
