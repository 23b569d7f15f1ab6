/*
 * Turns a Return or Enter key event that reaches a window into a Space event for the focused
 * button, using one event filter on the application.
 */
#include "buttonkeys.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Matches by name up the class chain, as Qt keeps this button class private.
bool isButton(const QObject *o)
{
    for (const QMetaObject *m = o->metaObject(); m; m = m->superClass()) {
        if (qstrcmp(m->className(), "QQuickAbstractButton") == 0)
            return true;
    }
    return false;
}

} // namespace

void ButtonKeys::install(QCoreApplication *app)
{
    app->installEventFilter(new ButtonKeys(app));
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *window = qobject_cast<QQuickWindow *>(watched);
    if (!window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Keypad Enter carries KeypadModifier, so that one is allowed; Ctrl+Return passes through
    // untouched.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QQuickItem *focus = window->activeFocusItem();
    if (!focus || !focus->isEnabled() || !isButton(focus))
        return false;
    // The same key as Space, to the same item: press on press, click on release.
    QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    QCoreApplication::sendEvent(focus, &space);
    // Stops the original key, so the button gets only the Space.
    return true;
}
