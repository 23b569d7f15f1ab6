#include "accessibleactions.h"
#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>

namespace {

AccessibleActions *receiver = nullptr;

bool inherits(const QObject *o, const char *className)
{
    for (const QMetaObject *m = o->metaObject(); m; m = m->superClass()) {
        if (qstrcmp(m->className(), className) == 0)
            return true;
    }
    return false;
}

// A connected action is also one the control offers: only a checkable control toggles.
void offerToggle(QObject *button, QObject *attached)
{
    if (button->property("checkable").toBool())
        QObject::connect(attached, SIGNAL(toggleAction()), receiver, SLOT(act()), Qt::UniqueConnection);
    else
        QObject::disconnect(attached, SIGNAL(toggleAction()), receiver, SLOT(act()));
}

// The attached Accessible object is the button's child: the control makes one when
// accessibility comes on, and QML may make a second for a control that sets a name in
// its own file; the item's interface reads the last. Each is connected.
void connectActions(QObject *button)
{
    for (QObject *child : button->children()) {
        if (!inherits(child, "QQuickAccessibleAttached"))
            continue;
        if (QObject::connect(child, SIGNAL(pressAction()), receiver, SLOT(act()), Qt::UniqueConnection)) {
            offerToggle(button, child);
            QObject::connect(button, SIGNAL(checkableChanged()), receiver, SLOT(recheck()), Qt::UniqueConnection);
        }
    }
}

// Not an interface of its own: the first look at a button (before any action can reach
// it) connects its Accessible actions, and Qt Quick's factory then makes the interface.
QAccessibleInterface *hook(const QString &, QObject *object)
{
    if (!receiver || !object || !inherits(object, "QQuickAbstractButton"))
        return nullptr;
    connectActions(object);
    // It may be looked at while still being made, before QML attaches its own: again once
    // it is complete.
    QMetaObject::invokeMethod(receiver, [button = QPointer<QObject>(object)] {
        if (button)
            connectActions(button);
    }, Qt::QueuedConnection);
    return nullptr;
}

} // namespace

void AccessibleActions::install()
{
    if (receiver)
        return;
    receiver = new AccessibleActions(QCoreApplication::instance());
    QAccessible::installFactory(hook);
}

void AccessibleActions::recheck()
{
    QObject *button = sender();
    for (QObject *child : button ? button->children() : QObjectList()) {
        if (::inherits(child, "QQuickAccessibleAttached"))
            offerToggle(button, child);
    }
}

void AccessibleActions::act()
{
    auto *button = qobject_cast<QQuickItem *>(sender() ? sender()->parent() : nullptr);
    if (!button || !button->isEnabled() || !button->isVisible())
        return;
    // Space is the key every Qt Quick button takes: press on press, check and click on
    // release, as a user's own key would.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &space);
    }
}
