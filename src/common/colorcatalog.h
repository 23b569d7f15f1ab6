#pragma once
// The resource catalogue's named colours and the theme colour text, for QML. Stateless:
// the appearance to use is passed in, so nothing here reads a shared object behind the
// caller's back.
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ColorCatalog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A named colour ("Alternative", "SecondColor", "TextColor", "FirstColor",
    // "LogoOrange", "LogoPink", "AccentColor") in light or dark; invalid for an unknown name.
    Q_INVOKABLE [[nodiscard]] QColor color(const QString &name, bool dark) const;
    // Writes a colour the way themes store it (RRGGBB or RRGGBBAA); empty for none.
    Q_INVOKABLE [[nodiscard]] QString hex(const QColor &color) const;
    // Reads a theme's colour text.
    Q_INVOKABLE [[nodiscard]] QColor fromHex(const QString &text) const;
};
