/*
 * Searches the window's item tree by object name, narrows the hits by visibility and position, and
 * maps item rectangles to screen pixels for clicking and for reading a grab. All of it runs on the
 * app's own thread, so the app moves on only while waitFor() or wait() pumps events. Item pointers
 * found before such a wait must outlive it to be used after it.
 */
#include "windowdriver.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>
#include <cmath>
#include <cstdio>

namespace {

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (item->objectName() == name)
        out.append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, out);
}

// Shown and not see-through, all the way up.
bool seen(const QQuickItem *item)
{
    // isVisible() already takes hidden ancestors into account; opacity() is the item's own value,
    // hence the walk up the parents.
    if (!item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (i->opacity() <= 0.0)
            return false;
    }
    return true;
}

void stacksOf(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (QByteArray(item->metaObject()->className()).contains("StackView"))
        out.append(item);
    for (QQuickItem *child : item->childItems())
        stacksOf(child, out);
}

} // namespace

bool WindowDriver::waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so it gets one test even with `ms` at 0 and a
    // last one after the final round of events.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents() returns at once when nothing is pending; the sleep keeps the loop from
        // spinning.
        QThread::msleep(5);
    }
    return true;
}

void WindowDriver::wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

QList<QQuickItem *> WindowDriver::shown(const QString &name) const
{
    QList<QQuickItem *> all, out;
    collect(m_window->contentItem(), name, all);
    for (QQuickItem *item : all) {
        if (seen(item))
            out.append(item);
    }
    return out;
}

QList<QQuickItem *> WindowDriver::whollyShown(const QString &name) const
{
    QList<QQuickItem *> out;
    const QRectF inside(QPointF(0, 0), m_window->size());
    for (QQuickItem *item : shown(name)) {
        const QRectF r = item->mapRectToScene(item->boundingRect());
        // Half a unit of slack absorbs fractional layout: in a window 800 wide, an item ending at
        // 800.4 counts as inside, one ending at 800.6 does not.
        if (inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r))
            out.append(item);
    }
    return out;
}

bool WindowDriver::screenAtRest(const QString &name) const
{
    return restingScreen(name) != nullptr;
}

QQuickItem *WindowDriver::restingScreen(const QString &name) const
{
    QList<QQuickItem *> stacks;
    stacksOf(m_window->contentItem(), stacks);
    for (QQuickItem *stack : stacks) {
        // One stack in transition is enough to refuse every screen, whichever stack holds the one
        // asked for.
        if (stack->property("busy").toBool())
            return nullptr;
    }
    for (QQuickItem *screen : shown(name)) {
        const QPointF p = screen->mapToScene(QPointF(0, 0));
        if (std::abs(p.x()) < 1 && std::abs(p.y()) < 1)
            return screen;
    }
    return nullptr;
}

void WindowDriver::click(QQuickItem *item) const
{
    // As a user does: once the target has stopped moving (rows still being laid out, a
    // list settling), point at it, then press and release.
    QRectF last;
    int still = 0;
    waitFor([&] {
        const QRectF now = item->mapRectToScene(item->boundingRect());
        // The first reading sets `last`; four equal ones after it, 50 ms or more apart, end the
        // wait. After 3 seconds the click goes ahead even if the item still moves.
        still = now == last ? still + 1 : 0;
        last = now;
        wait(50);
        return still >= 4;
    }, 3000);
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    const QPoint global = m_window->mapToGlobal(middle.toPoint());
    const qreal k = m_window->devicePixelRatio();
    // Qt's coordinates are scaled to the X server's pixels: at scale 2, a middle at 400,300 is
    // clicked at 800,600.
    const QString x = QString::number(std::lround(global.x() * k)), y = QString::number(std::lround(global.y() * k));
    const auto xdotool = [](const QStringList &args) {
        if (QProcess::execute(QStringLiteral("xdotool"), args) != 0)
            std::fprintf(stderr, "realwindow: xdotool %s failed\n", qPrintable(args.join(u' ')));
    };
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), x, y});
    // Running xdotool blocks this thread, so the app handles the pointer's move during this wait,
    // before the press.
    wait(150);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    // Let the press and release arrive and be handled; a second click at the same place
    // this soon would be a double click.
    wait(500);
}

QImage WindowDriver::grab() const
{
    // The root window: what the X server shows there, whatever drew it.
    return m_window->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QRect WindowDriver::pixelRect(QQuickItem *item, const QRectF &local) const
{
    const QRectF scene = item->mapRectToScene(local);
    const QPointF origin = m_window->mapToGlobal(QPoint(0, 0));
    const qreal k = m_window->devicePixelRatio();
    // Rounds outwards to whole pixels: a width of 25 at scale 1.5 is 37.5, which becomes 38 when
    // the left edge falls on a pixel.
    return QRectF((scene.x() + origin.x()) * k, (scene.y() + origin.y()) * k, scene.width() * k, scene.height() * k)
        .toAlignedRect();
}
