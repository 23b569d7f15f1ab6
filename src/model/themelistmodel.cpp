/*
 * Serves a list of themes held in memory to views as flat rows, read whole or field by field
 * through roles. Changes made after construction are wrapped in begin and end calls, so attached
 * views stay in step with the list.
 */
#include "themelistmodel.h"
#include "rowruns.h"

ThemeListModel::ThemeListModel(QObject *parent) : QAbstractListModel(parent)
{
    rowruns::connectCountChanged(this, &ThemeListModel::countChanged);
    rowruns::connectCountChanged(this, &ThemeListModel::themesChanged);
}

ThemeListModel::ThemeListModel(const QList<Theme> &themes, QObject *parent) : ThemeListModel(parent)
{
    // No reset is announced, since no view can be attached before the constructor ends.
    m_themes = themes;
}

int ThemeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_themes.size());
}

QVariant ThemeListModel::data(const QModelIndex &index, int role) const
{
    // Callers must pass a valid top-level index; unlike get, this does not answer a bad row with
    // an empty value.
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const Theme &t = m_themes.at(index.row());
    switch (role) {
    case ThemeRole: return QVariant::fromValue(t);
    case Qt::DisplayRole:
    case TitleRole: return t.title;
    case ThemeIdRole: return t.id.toString(QUuid::WithoutBraces).toUpper();
    case IsCustomThemeRole: return t.isCustom();
    default: return {};
    }
}

QHash<int, QByteArray> ThemeListModel::roleNames() const
{
    return {{ThemeRole, "theme"}, {TitleRole, "title"}, {ThemeIdRole, "themeId"}, {IsCustomThemeRole, "isCustomTheme"}};
}

void ThemeListModel::setThemes(const QList<Theme> &themes)
{
    beginResetModel();
    m_themes = themes;
    endResetModel();
}

void ThemeListModel::append(const Theme &theme)
{
    // The size before the append is the new row: with 3 themes, row 3.
    const int row = int(m_themes.size());
    beginInsertRows({}, row, row);
    m_themes.append(theme);
    endInsertRows();
}

void ThemeListModel::removeIf(const std::function<bool(const Theme &)> &matches)
{
    rowruns::removeMatching(
        count(), [&](int row) { return matches(m_themes.at(row)); },
        [this](int first, int last) {
            beginRemoveRows({}, first, last);
            // Both ends are inclusive: rows 2 to 4 remove 4 - 2 + 1 = 3 themes.
            m_themes.remove(first, last - first + 1);
            endRemoveRows();
        });
}

QVariant ThemeListModel::get(int row) const
{
    return row >= 0 && row < m_themes.size() ? QVariant::fromValue(m_themes.at(row)) : QVariant();
}
