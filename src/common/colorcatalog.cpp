/*
 * Hands each call to the shared colour functions, turning a missing hex result into an empty text.
 */
#include "colorcatalog.h"
#include "colors.h"

QColor ColorCatalog::color(const QString &name, bool dark) const { return NamedColors::color(name, dark); }

QString ColorCatalog::hex(const QColor &color) const { return hexFromColor(color).value_or(QString()); }

QColor ColorCatalog::fromHex(const QString &text) const { return colorFromHex(text); }
