/*
 * Presents a list of gallery categories, given at construction, as rows of a title and a pointer
 * to that category's themes model, for views through roles and for direct callers by row number.
 */
#include "gallerycategorymodel.h"
#include "themelistmodel.h"

GalleryCategoryModel::GalleryCategoryModel(const QList<GalleryCategory> &categories, QObject *parent)
    : QAbstractListModel(parent), m_categories(categories)
{
}

int GalleryCategoryModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no rows beneath it.
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant GalleryCategoryModel::data(const QModelIndex &index, int role) const
{
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const GalleryCategory &c = m_categories.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole: return c.title;
    case ThemesRole: return QVariant::fromValue(c.themes);
    default: return {};
    }
}

QHash<int, QByteArray> GalleryCategoryModel::roleNames() const
{
    return {{TitleRole, "title"}, {ThemesRole, "themes"}};
}

QString GalleryCategoryModel::titleAt(int row) const
{
    // Unlike data(), which asserts its index, this takes any row: -1 gives an empty text.
    return row >= 0 && row < m_categories.size() ? m_categories.at(row).title : QString();
}

ThemeListModel *GalleryCategoryModel::themesAt(int row) const
{
    // Callers must expect nullptr for a row outside the list.
    return row >= 0 && row < m_categories.size() ? m_categories.at(row).themes : nullptr;
}
