#pragma once
// What assistive technology finds under an item, read through Qt's accessibility
// interfaces as a screen reader's bridge reads them.
#include <QStringList>
#include <QVariantList>

class QQuickItem;

namespace accessibletree {

// Switches Qt's accessibility on (controls set their roles and names only then).
void activate();

// Every shown node under `root`: { role (QAccessible::Role's name), name, focusable,
// checkable, checked, object (the item's objectName) }, depth first.
[[nodiscard]] QVariantList nodes(QQuickItem *root);

// What a user of the keyboard or a screen reader cannot use under `root`, one line per
// fault: a control a user acts on without a name, a control that Tab never reaches, a
// control whose role says it is no control.
[[nodiscard]] QStringList faults(QQuickItem *root);

// The actions a screen reader offers on `item`, and one of them done as its bridge does.
[[nodiscard]] QStringList actions(QQuickItem *item);
bool act(QQuickItem *item, const QString &action);

} // namespace accessibletree
