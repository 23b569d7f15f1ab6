#pragma once
// The built-in theme catalogue: thirteen fixed lists, made once per process with fresh
// identifiers. It never changes after construction, so it publishes no changes.
#include "theme.h"
#include "themelistmodel.h"
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class ListOfThemes : public QObject
{
    Q_OBJECT
    // List names in catalogue order (`FeaturedThemes`, `DarkModeThemes`, …).
    Q_PROPERTY(QStringList listNames READ listNames CONSTANT)
    // List name → the title the gallery shows ("Featured", "Dark Mode", …).
    Q_PROPERTY(QVariantMap titles READ titles CONSTANT)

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

    // The named list for views, one model per list; an empty model for an unknown name.
    Q_INVOKABLE [[nodiscard]] ThemeListModel *model(const QString &listName) const;
    Q_INVOKABLE [[nodiscard]] QString titleOf(const QString &listName) const;
    // The first theme with that title, searched in catalogue order; an empty map when none.
    Q_INVOKABLE [[nodiscard]] QVariant themeNamed(const QString &title, const QString &listName = {}) const;

    // Every picture name the catalogue uses (backgrounds, fills, foregrounds), each once.
    [[nodiscard]] QStringList pictureNames() const;

private:
    QList<Category> m_categories;
    QHash<QString, ThemeListModel *> m_models;
    ThemeListModel *m_noList = new ThemeListModel(this);
};
