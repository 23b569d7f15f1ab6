#pragma once
// The benchmarks' look at a window's items: an item and everything under it.
#include <QList>
#include <QQuickItem>

inline QList<QQuickItem *> itemTree(QQuickItem *item)
{
    QList<QQuickItem *> out{item};
    for (QQuickItem *child : item->childItems())
        out += itemTree(child);
    return out;
}
