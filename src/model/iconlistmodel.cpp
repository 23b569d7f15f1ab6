/*
 * Serves a list of icons to views by role and replaces that list in one step. A replacement is
 * first compared with the current list: if only identifiers may differ, rows stay and one role is
 * announced as changed, otherwise the model resets.
 */
#include "iconlistmodel.h"
#include "rowruns.h"
#include <algorithm>

IconListModel::IconListModel(QObject *parent) : QAbstractListModel(parent)
{
    rowruns::connectCountChanged(this, &IconListModel::countChanged);
}

int IconListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_icons.size());
}

QVariant IconListModel::data(const QModelIndex &index, int role) const
{
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const Icon &i = m_icons.at(index.row());
    switch (role) {
    case IconNameRole: return i.iconName;
    case Qt::DisplayRole:
    case DisplayNameRole: return i.displayName;
    case IsSystemIconRole: return i.isSystemIcon;
    case IconIdRole: return i.id.toString(QUuid::WithoutBraces).toUpper();
    default: return {};
    }
}

QHash<int, QByteArray> IconListModel::roleNames() const
{
    return {{IconNameRole, "iconName"}, {DisplayNameRole, "displayName"}, {IsSystemIconRole, "isSystemIcon"},
            {IconIdRole, "iconId"}};
}

void IconListModel::setIcons(const QList<Icon> &icons)
{
    // The library makes its icons again each time it opens, the same icons under new
    // identifiers: views keep their delegates and only learn the new identifiers.
    const auto sameIcon = [](const Icon &a, const Icon &b) {
        return a.iconName == b.iconName && a.displayName == b.displayName && a.isSystemIcon == b.isSystemIcon;
    };
    // Two empty lists also compare equal, but then the last row would be -1 and no valid range
    // exists, so an empty model takes the reset path. Lists of different length never compare
    // equal.
    if (!m_icons.isEmpty() && std::equal(icons.cbegin(), icons.cend(), m_icons.cbegin(), m_icons.cend(), sameIcon)) {
        // Stored before the signal, because views read the new identifiers back through data()
        // while handling it.
        m_icons = icons;
        emit dataChanged(index(0), index(int(m_icons.size()) - 1), {IconIdRole});
        return;
    }
    beginResetModel();
    m_icons = icons;
    endResetModel();
}
