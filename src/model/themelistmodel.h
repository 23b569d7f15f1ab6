#pragma once
// A list of themes for views: favourites, wallpaper themes and each catalogue list.
#include "theme.h"
#include <QAbstractListModel>
#include <QList>
#include <QVariantList>
#include <functional>

class ThemeListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Write-only face for screens handed a plain list (a pushed category); replaces the list.
    Q_PROPERTY(QList<Theme> themes READ themes WRITE setThemes NOTIFY themesChanged)

public:
    enum Role {
        ThemeRole = Qt::UserRole + 1, // the record itself, what screens pass on
        TitleRole,
        ThemeIdRole,
        IsCustomThemeRole,
    };
    Q_ENUM(Role)

    explicit ThemeListModel(QObject *parent = nullptr);
    explicit ThemeListModel(const QList<Theme> &themes, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_themes.size()); }
    [[nodiscard]] const QList<Theme> &themes() const { return m_themes; }

    // A reload: the whole list at once.
    void setThemes(const QList<Theme> &themes);
    void append(const Theme &theme);
    // Removes every theme the predicate matches, one removal signal per run of rows.
    void removeIf(const std::function<bool(const Theme &)> &matches);

    // The theme at row; undefined outside the list.
    Q_INVOKABLE [[nodiscard]] QVariant get(int row) const;
    // The whole list of themes, for handing it on in one piece (a pushed category).
    Q_INVOKABLE [[nodiscard]] QList<Theme> toList() const { return m_themes; }

signals:
    void countChanged();
    void themesChanged();

private:
    QList<Theme> m_themes;
};
