/*
 * Registers the list models with QML through small gadget structs, so the model classes need no
 * registration macros of their own. The structs hold no data; QML_FOREIGN points each at the real
 * class.
 */
#pragma once
// QML faces of the list models: the ones screens make for themselves, and the ones they
// only receive from the shared objects.
#include "applistmodel.h"
#include "iconlistmodel.h"
#include "iconsearchmodel.h"
#include "iconsectionmodel.h"
#include "themefiltermodel.h"
#include "themelistmodel.h"
#include <QtQml/qqmlregistration.h>

struct ThemeListModelForeign {
    Q_GADGET
    QML_FOREIGN(ThemeListModel)
    QML_NAMED_ELEMENT(ThemeListModel)
};

struct ThemeFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(ThemeFilterModel)
    QML_NAMED_ELEMENT(ThemeFilterModel)
};

struct IconSearchModelForeign {
    Q_GADGET
    QML_FOREIGN(IconSearchModel)
    QML_NAMED_ELEMENT(IconSearchModel)
};

// QML can name this type, for instance in a property declaration, but an attempt to create one
// fails with the message below. The two icon list types that follow work the same way.
struct AppListModelForeign {
    Q_GADGET
    QML_FOREIGN(AppListModel)
    QML_NAMED_ELEMENT(AppListModel)
    QML_UNCREATABLE("The app list comes from JsonLists.appList.")
};

struct IconListModelForeign {
    Q_GADGET
    QML_FOREIGN(IconListModel)
    QML_NAMED_ELEMENT(IconListModel)
    QML_UNCREATABLE("Icon lists come from IconLibrary.")
};

struct IconSectionModelForeign {
    Q_GADGET
    QML_FOREIGN(IconSectionModel)
    QML_NAMED_ELEMENT(IconSectionModel)
    QML_UNCREATABLE("The library's rows come from IconLibrary.sections.")
};
