#pragma once
// What the editor's three pickers offer: their categories in screen order and, per
// category, the picture names built from the catalogue less the picker's deny list.
#include "theme.h"
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ListOfThemes;

class PickerCatalog : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Kind { Background, Foreground, Symbol };
    Q_ENUM(Kind)

    // Not default-constructible, so that QML makes it through create() with the shared catalogue.
    explicit PickerCatalog(const ListOfThemes *catalogue, QObject *parent = nullptr);
    static PickerCatalog *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static QStringList denyList(Kind kind);
    // Catalogue list names in screen order, e.g. `NatureThemes` … `PrideThemes`.
    [[nodiscard]] static QStringList categoryLists(Kind kind);

    // Tiles of one row, in order. Backgrounds and symbols: per theme its background
    // picture, then its mask picture, each unless the deny list names it or the theme's
    // title. Foregrounds: per theme its foreground.
    [[nodiscard]] static QStringList tiles(Kind kind, const QList<Theme> &themes);

    // The rows of a picker: [{ title, listName, tiles }] in screen order.
    Q_INVOKABLE [[nodiscard]] QVariantList rows(Kind kind) const;

private:
    const ListOfThemes *m_catalogue;
};
