#pragma once
// Themes in QML: the record is the value type `theme`, and the singleton Themes makes new
// ones for sample tiles and placeholders, so no screen builds one from string keys.
#include "theme.h"
#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct ThemeForeign {
    Q_GADGET
    QML_FOREIGN(Theme)
    QML_VALUE_TYPE(theme)
};

// A list of themes reaches QML as a sequence of `theme` values.
struct ThemeListForeign {
    Q_GADGET
    QML_FOREIGN(QList<Theme>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(Theme)
};

class ThemeValues : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Themes)
    QML_SINGLETON

public:
    using QObject::QObject;

    // A theme of two colours with every optional field set, as the catalogue makes them.
    Q_INVOKABLE [[nodiscard]] Theme made(const QString &title, const QColor &iconColor, const QColor &backgroundColor) const;
};
