/*
 * Keeps the stack of destinations and turns each entry into the screen name and properties that
 * show it. The push methods all end in push() and the pops in popTo(); both change m_path first,
 * then emit pathChanged(), then pushed() or popped(), so a handler sees the new path. Equality and
 * hashing switch on the kind and look only at the fields that kind uses.
 */
#include "navigationmanager.h"
#include "jsonlists.h"
#include <QHashFunctions>

QString Destination::screenName() const
{
    switch (kind) {
    case DetailedMyTheme: return QStringLiteral("DetailedMyThemeView");
    case ThemeDetail: return QStringLiteral("DetailedThemeView");
    case CategoryDetail: return QStringLiteral("AllCategoryView");
    case Gallery: return QStringLiteral("GalleryView");
    case CustomTheme: return QStringLiteral("CustomThemeView");
    }
    // Reached only when kind holds a value outside the enum. With no default case, a compiler can
    // warn when a new kind is left out.
    return {};
}

QVariantMap Destination::screenProperties() const
{
    switch (kind) {
    case DetailedMyTheme:
    case ThemeDetail:
        return {{QStringLiteral("theme"), QVariant::fromValue(theme)}};
    case CategoryDetail:
        return {{QStringLiteral("categoryName"), galleryTitle}, {QStringLiteral("categoryList"), QVariant::fromValue(list)}};
    case Gallery:
        return {{QStringLiteral("showXButton"), false}};
    case CustomTheme:
        return {};
    }
    return {};
}

bool operator==(const Destination &a, const Destination &b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case Destination::DetailedMyTheme:
    case Destination::ThemeDetail:
        return a.theme == b.theme;
    case Destination::CategoryDetail:
        return a.galleryTitle == b.galleryTitle && a.list == b.list;
    case Destination::Gallery:
        return a.storeId == b.storeId;
    case Destination::CustomTheme:
        return true;
    }
    return false;
}

// Has to read the same fields as operator==, or equal destinations could hash apart. Kind goes in
// first, so one theme hashes from 17 as DetailedMyTheme (0 * 7919 + 17) and from 7936 as
// ThemeDetail.
size_t qHash(const Destination &d, size_t seed) noexcept
{
    seed = qHashMulti(seed, int(d.kind) * 7919 + 17);
    switch (d.kind) {
    case Destination::DetailedMyTheme:
    case Destination::ThemeDetail:
        return qHash(d.theme, seed);
    case Destination::CategoryDetail:
        seed = qHash(d.galleryTitle, seed);
        // Each result seeds the next, so the order of the themes counts, as it does when the lists
        // are compared.
        for (const Theme &t : d.list)
            seed = qHash(t, seed);
        return seed;
    case Destination::Gallery:
        return qHash(d.storeId, seed);
    case Destination::CustomTheme:
        return seed;
    }
    return seed;
}

void NavigationManager::push(const Destination &d)
{
    m_path.append(d);
    emit pathChanged();
    // The index of the new entry: a third push emits pushed(2).
    emit pushed(depth() - 1);
}

void NavigationManager::pushDetailedMyTheme(const Theme &theme)
{
    push(Destination::detailedMyTheme(theme));
}

void NavigationManager::pushThemeDetail(const Theme &theme)
{
    push(Destination::themeDetail(theme));
}

void NavigationManager::pushCategoryDetail(const QString &title, const QList<Theme> &themes)
{
    push(Destination::categoryDetail(title, themes));
}

void NavigationManager::pushGallery(jsonLists *store)
{
    // A null store becomes a null id, so two galleries pushed without a store compare equal.
    push(Destination::gallery(store ? store->id() : QUuid()));
}

void NavigationManager::pushCustomTheme()
{
    push(Destination::customTheme());
}

void NavigationManager::pop()
{
    if (!m_path.isEmpty())
        popTo(depth() - 1);
}

void NavigationManager::popTo(int d)
{
    // Negative targets mean the root. A target at or above the current depth changes nothing and
    // emits nothing; from depth 4, popTo(1) keeps only entry 0 and emits popped(1).
    d = std::max(0, d);
    if (d >= depth())
        return;
    m_path.resize(d);
    emit pathChanged();
    emit popped(d);
}

QString NavigationManager::screenAt(int index) const
{
    // QList::at() requires an index in range, so others are answered with an empty string here.
    return index >= 0 && index < depth() ? m_path.at(index).screenName() : QString();
}

QVariantMap NavigationManager::propertiesAt(int index) const
{
    return index >= 0 && index < depth() ? m_path.at(index).screenProperties() : QVariantMap();
}
