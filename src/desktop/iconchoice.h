#pragma once
// The icon chosen for an app added from this desktop: the library's brand mark for that
// app where it has one, otherwise a symbol by the entry's categories and keywords.
#include "desktopentry.h"
#include "icon.h"
#include <QList>

struct IconChoice {
    QString iconName;
    bool isSystemIcon = true;
    friend bool operator==(const IconChoice &, const IconChoice &) = default;
};

namespace IconChoices {
// The symbol when nothing in the entry says what the app is.
inline const QString fallbackSymbol = QStringLiteral("square.grid.2x2.fill");
// `library`: the icon library's icons; its asset images are the brand marks.
[[nodiscard]] IconChoice choose(const DesktopEntry &entry, const QList<Icon> &library);
} // namespace IconChoices
