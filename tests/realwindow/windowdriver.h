#pragma once
// Drives the app's own window from inside its process, as a user would from outside:
// finds what is shown in the window's item tree, clicks it with real X pointer events,
// and reads what the X server shows (the window's own pixels, not a fresh rendering).
#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class QQuickItem;
class QQuickWindow;

class WindowDriver
{
public:
    explicit WindowDriver(QQuickWindow *window) : m_window(window) {}

    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    // Runs the event loop until `done` holds or `ms` pass; false on timeout.
    static bool waitFor(const std::function<bool()> &done, int ms);
    static void wait(int ms);

    // Every item named `name` that a user sees: shown, not see-through, on a screen at rest.
    [[nodiscard]] QList<QQuickItem *> shown(const QString &name) const;
    // As shown(), wholly inside the window.
    [[nodiscard]] QList<QQuickItem *> whollyShown(const QString &name) const;
    // The screen named `name` is on top, in place, and no stack is moving.
    [[nodiscard]] bool screenAtRest(const QString &name) const;
    // That screen, when it is at rest.
    [[nodiscard]] QQuickItem *restingScreen(const QString &name) const;
    // A real pointer click at the middle of `item` (xdotool, through the X server).
    void click(QQuickItem *item) const;

    // What the X server shows of the window, in its pixels.
    [[nodiscard]] QImage grab() const;
    // `item`'s rect in grab()'s pixels.
    [[nodiscard]] QRect pixelRect(QQuickItem *item, const QRectF &local) const;

private:
    QQuickWindow *m_window;
};
