/*
 * Builds a picker's rows from the catalogue handed to the constructor. rows() walks the category
 * names of a kind in order, takes each list's title and themes from the catalogue, and has tiles()
 * reduce the themes to picture names, less those the kind's deny list names. The static helpers
 * work from their arguments alone, so they give results without a catalogue.
 */
#include "pickercatalog.h"
#include "listofthemes.h"
#include "sharedobjects.h"

PickerCatalog::PickerCatalog(const ListOfThemes *catalogue, QObject *parent) : QObject(parent), m_catalogue(catalogue) {}

PickerCatalog *PickerCatalog::create(QQmlEngine *, QJSEngine *)
{
    return new PickerCatalog(CatalogSingleton::instance);
}

QStringList PickerCatalog::denyList(Kind kind)
{
    switch (kind) {
    case Background:
        return {QStringLiteral("Celestial Whisper"), QStringLiteral("Radiant Nebula"), QStringLiteral("Sunrise"),
                QStringLiteral("Atmosphere/Roses"), QStringLiteral("Dark Marble"), QStringLiteral("Time Dune"),
                QStringLiteral("Stonewall (Alt)"), QStringLiteral("Pride Gradient (Alt)")};
    case Symbol:
        return {QStringLiteral("Sunrise"), QStringLiteral("Atmosphere/Roses"), QStringLiteral("Dark Marble"),
                QStringLiteral("Time Dune"), QStringLiteral("Stonewall (Alt)"), QStringLiteral("Pride Gradient (Alt)")};
    case Foreground:
        return {};
    }
    return {};
}

QStringList PickerCatalog::categoryLists(Kind kind)
{
    if (kind == Foreground)
        return {QStringLiteral("FloralThemes"), QStringLiteral("DrawnThemes")};
    return {QStringLiteral("NatureThemes"), QStringLiteral("AbstractThemes"), QStringLiteral("FloralThemes"),
            QStringLiteral("LiquidThemes"), QStringLiteral("GradientThemes"), QStringLiteral("GlitterThemes"),
            QStringLiteral("PrideThemes")};
}

QStringList PickerCatalog::tiles(Kind kind, const QList<Theme> &themes)
{
    const QStringList deny = denyList(kind);
    QStringList out;
    for (const Theme &t : themes) {
        if (kind == Foreground) {
            if (t.foregroundName && !deny.contains(*t.foregroundName))
                out << *t.foregroundName;
            // A theme without a foreground adds nothing here, and its background and mask pictures
            // stay out of this row.
            continue;
        }
        // A denied title drops both pictures at once; past it each picture is tested by its own
        // name, so one can go while the other stays. A theme titled "Radiant Nebula" gives no
        // background tiles but can still give symbol tiles.
        if (deny.contains(t.title))
            continue;
        if (!t.imageName.isEmpty() && !deny.contains(t.imageName))
            out << t.imageName;
        if (t.maskedImage && !deny.contains(*t.maskedImage))
            out << *t.maskedImage;
    }
    // Names are not made unique: two themes sharing a picture give two tiles.
    return out;
}

QVariantList PickerCatalog::rows(Kind kind) const
{
    QVariantList out;
    if (!m_catalogue)
        return out;
    for (const QString &listName : categoryLists(kind)) {
        out << QVariantMap{{QStringLiteral("title"), m_catalogue->titleOf(listName)},
                           {QStringLiteral("listName"), listName},
                           {QStringLiteral("tiles"), tiles(kind, m_catalogue->list(listName))}};
    }
    return out;
}
