#pragma once
// The language the app speaks and the direction it lays out in: the translation of the
// chosen locale (the system's, or one named with --locale), German among them, loaded
// from the resources; a right-to-left locale mirrors the layout as -reverse does.
#include <QLocale>
#include <QString>

class QTranslator;

namespace Localization {
// Makes `locale` the app's: the default QLocale, our translation of it (and Qt's own where
// installed) replacing any earlier one, and the layout direction its script reads in,
// unless -reverse asked for right to left. Returns false when we have no translation of
// it (the English texts stay). Needs the application object.
bool apply(const QLocale &locale);
} // namespace Localization
