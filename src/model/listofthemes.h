#pragma once
// The built-in theme catalogue: thirteen fixed lists, made once per process with fresh
// identifiers. It never changes after construction, so it publishes no changes.
#include "theme.h"
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class ListOfThemes : public QObject
{
    Q_OBJECT
    // List names in catalogue order (`FeaturedThemes`, `DarkModeThemes`, …).
    Q_PROPERTY(QStringList listNames READ listNames CONSTANT)
    // List name → the title the gallery shows ("Featured", "Dark Mode", …).
    Q_PROPERTY(QVariantMap titles READ titles CONSTANT)
    // Every theme of every list, in catalogue order, as JSON objects.
    Q_PROPERTY(QVariantList allThemes READ allThemesVariant CONSTANT)
    // One property per list, lower camel case for QML.
    Q_PROPERTY(QVariantList featuredThemes READ featuredThemes CONSTANT)
    Q_PROPERTY(QVariantList darkModeThemes READ darkModeThemes CONSTANT)
    Q_PROPERTY(QVariantList gradientThemes READ gradientThemes CONSTANT)
    Q_PROPERTY(QVariantList natureThemes READ natureThemes CONSTANT)
    Q_PROPERTY(QVariantList solidThemes READ solidThemes CONSTANT)
    Q_PROPERTY(QVariantList drawnThemes READ drawnThemes CONSTANT)
    Q_PROPERTY(QVariantList floralThemes READ floralThemes CONSTANT)
    Q_PROPERTY(QVariantList abstractThemes READ abstractThemes CONSTANT)
    Q_PROPERTY(QVariantList duotoneThemes READ duotoneThemes CONSTANT)
    Q_PROPERTY(QVariantList liquidThemes READ liquidThemes CONSTANT)
    Q_PROPERTY(QVariantList stripedThemes READ stripedThemes CONSTANT)
    Q_PROPERTY(QVariantList glitterThemes READ glitterThemes CONSTANT)
    Q_PROPERTY(QVariantList prideThemes READ prideThemes CONSTANT)

public:
    struct Category {
        QString name;  // `FeaturedThemes`
        QString title; // "Featured"
        QList<Theme> themes;
    };

    explicit ListOfThemes(QObject *parent = nullptr);

    [[nodiscard]] const QList<Category> &categories() const { return m_categories; }
    // The named list; empty for an unknown name.
    [[nodiscard]] const QList<Theme> &list(const QString &name) const;
    [[nodiscard]] QStringList listNames() const;
    [[nodiscard]] QVariantMap titles() const;
    [[nodiscard]] QList<Theme> allThemes() const;
    // The first theme of the named list with that title (titles repeat across lists).
    [[nodiscard]] std::optional<Theme> find(const QString &title, const QString &listName = {}) const;

    // QML faces: themes as their JSON objects.
    Q_INVOKABLE [[nodiscard]] QVariantList themes(const QString &listName) const;
    Q_INVOKABLE [[nodiscard]] QString titleOf(const QString &listName) const;
    // The first theme with that title, searched in catalogue order; an empty map when none.
    Q_INVOKABLE [[nodiscard]] QVariantMap themeNamed(const QString &title, const QString &listName = {}) const;

    // Every picture name the catalogue uses (backgrounds, fills, foregrounds), each once.
    [[nodiscard]] QStringList pictureNames() const;

private:
    [[nodiscard]] QVariantList allThemesVariant() const;
    [[nodiscard]] QVariantList featuredThemes() const { return themes(QStringLiteral("FeaturedThemes")); }
    [[nodiscard]] QVariantList darkModeThemes() const { return themes(QStringLiteral("DarkModeThemes")); }
    [[nodiscard]] QVariantList gradientThemes() const { return themes(QStringLiteral("GradientThemes")); }
    [[nodiscard]] QVariantList natureThemes() const { return themes(QStringLiteral("NatureThemes")); }
    [[nodiscard]] QVariantList solidThemes() const { return themes(QStringLiteral("SolidThemes")); }
    [[nodiscard]] QVariantList drawnThemes() const { return themes(QStringLiteral("DrawnThemes")); }
    [[nodiscard]] QVariantList floralThemes() const { return themes(QStringLiteral("FloralThemes")); }
    [[nodiscard]] QVariantList abstractThemes() const { return themes(QStringLiteral("AbstractThemes")); }
    [[nodiscard]] QVariantList duotoneThemes() const { return themes(QStringLiteral("DuotoneThemes")); }
    [[nodiscard]] QVariantList liquidThemes() const { return themes(QStringLiteral("LiquidThemes")); }
    [[nodiscard]] QVariantList stripedThemes() const { return themes(QStringLiteral("StripedThemes")); }
    [[nodiscard]] QVariantList glitterThemes() const { return themes(QStringLiteral("GlitterThemes")); }
    [[nodiscard]] QVariantList prideThemes() const { return themes(QStringLiteral("PrideThemes")); }

    QList<Category> m_categories;
};
