#pragma once
// The icon chosen for an app added from this desktop: the library's brand mark for that
// app where it has one, otherwise a symbol by the entry's categories and keywords.
#include "customapp.h"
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
// The app of the app list that stands for the entry: its name, the chosen icon, the link.
[[nodiscard]] CustomApp appFor(const DesktopEntry &entry, const QList<Icon> &library);
// Whether an app of the list is linked to the entry already (adding it again makes a twin).
[[nodiscard]] bool linked(const QList<CustomApp> &apps, const QString &entryId);
} // namespace IconChoices
