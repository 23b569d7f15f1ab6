/*
 * Walks the accessibility interfaces of an item's window, flattens them into one list and keeps
 * those whose objects lie under the item, then turns them into maps or into fault lines. nodes()
 * and faults() share that walk and differ only in what they make of each interface. actions() and
 * act() skip it and ask for the item's own interface. All four switch accessibility on before they
 * read. No list is kept between calls, so each call reads the tree as it is then.
 */
#include "accessibletree.h"
#include <QAccessible>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>

namespace accessibletree {
namespace {

// Roles of things a user acts on: each needs a name.
bool actedOn(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::Slider:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

bool inherits(const QObject *o, const char *className)
{
    // Goes up the chain of meta-objects, so a QML type built on a button matches by its C++ base
    // class.
    for (const QMetaObject *m = o->metaObject(); m; m = m->superClass()) {
        if (qstrcmp(m->className(), className) == 0)
            return true;
    }
    return false;
}

QString roleName(QAccessible::Role role)
{
    const QMetaEnum e = QMetaEnum::fromType<QAccessible::Role>();
    // valueToKey() gives null for a value the enum does not name; the number then takes the name's
    // place.
    const char *key = e.valueToKey(role);
    return key ? QString::fromLatin1(key) : QString::number(int(role));
}

// Where a node sits, for a fault's line: its objectName or the nearest named ancestor's.
QString where(QObject *o)
{
    // Names are put in front as the walk climbs, and it stops at three. A Button_QMLTYPE_7 named
    // "ok" inside "row" inside "page" reads "Button in page/row/ok".
    QStringList path;
    for (auto *item = qobject_cast<QQuickItem *>(o); item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName());
        if (path.size() == 3)
            break;
    }
    const QString cls = o ? QString::fromLatin1(o->metaObject()->className()).section(u'_', 0, 0) : QString();
    return cls + QStringLiteral(" in ") + path.join(u'/');
}

void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 200)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        // An invisible or invalid child is left out with its whole subtree, since the recursion is
        // skipped too.
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        out << child;
        collect(child, out, depth + 1);
    }
}

// Follows the visual parents, and `root` counts as within itself. An object that is no item, such
// as the window, is not within.
bool within(QObject *o, const QQuickItem *root)
{
    for (auto *item = qobject_cast<QQuickItem *>(o); item; item = item->parentItem()) {
        if (item == root)
            return true;
    }
    return false;
}

// Read from the window down, as a screen reader does (a plain item has no interface of its
// own), keeping what lies under `root`.
QList<QAccessibleInterface *> shown(QQuickItem *root)
{
    QList<QAccessibleInterface *> all;
    if (!root->window())
        return all;
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(root->window());
    collect(top, all);
    QList<QAccessibleInterface *> out;
    for (QAccessibleInterface *iface : all) {
        if (within(iface->object(), root))
            out << iface;
    }
    return out;
}

} // namespace

void activate()
{
    if (!QAccessible::isActive())
        QAccessible::setActive(true);
}

QVariantList nodes(QQuickItem *root)
{
    activate();
    QVariantList list;
    for (QAccessibleInterface *iface : shown(root)) {
        const QAccessible::State s = iface->state();
        list << QVariantMap{
            {QStringLiteral("role"), roleName(iface->role())},
            {QStringLiteral("name"), iface->text(QAccessible::Name)},
            {QStringLiteral("description"), iface->text(QAccessible::Description)},
            {QStringLiteral("focusable"), bool(s.focusable)},
            {QStringLiteral("checkable"), bool(s.checkable)},
            {QStringLiteral("checked"), bool(s.checked)},
            {QStringLiteral("object"), iface->object() ? iface->object()->objectName() : QString()},
        };
    }
    return list;
}

QStringList faults(QQuickItem *root)
{
    activate();
    QStringList out;
    for (QAccessibleInterface *iface : shown(root)) {
        QObject *o = iface->object();
        const auto *item = qobject_cast<QQuickItem *>(o);
        const QAccessible::Role role = iface->role();
        // The C++ class marks a control whatever role it claims; the role marks anything else a
        // user acts on. A bare item with the role Button is thus checked for a name but not for
        // Tab.
        const bool control = o && (inherits(o, "QQuickAbstractButton") || inherits(o, "QQuickSlider")
                                   || inherits(o, "QQuickTextField") || inherits(o, "QQuickComboBox"));
        if (!control && !actedOn(role))
            continue;
        if (item && !item->isEnabled())
            continue;
        if (control && !actedOn(role))
            out << QStringLiteral("%1: a control with the role %2").arg(where(o), roleName(role));
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            out << QStringLiteral("%1 (%2): no name").arg(where(o), roleName(role));
        if (control && item && !item->activeFocusOnTab())
            out << QStringLiteral("%1 (%2 \"%3\"): Tab does not reach it")
                       .arg(where(o), roleName(role), iface->text(QAccessible::Name));
    }
    return out;
}

QStringList actions(QQuickItem *item)
{
    activate();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface && iface->actionInterface() ? iface->actionInterface()->actionNames() : QStringList();
}

bool act(QQuickItem *item, const QString &action)
{
    if (!actions(item).contains(action))
        return false;
    // The check above has shown that the interface and its action interface exist, so neither is
    // tested again. True means the action was offered, not that it had an effect.
    QAccessible::queryAccessibleInterface(item)->actionInterface()->doAction(action);
    return true;
}

} // namespace accessibletree
