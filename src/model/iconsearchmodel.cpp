/*
 * Filters a source model's rows by the search text, using the catalogue's own matching rule.
 */
#include "iconsearchmodel.h"
#include "rowruns.h"
#include "iconcatalog.h"
#include "iconlistmodel.h"

IconSearchModel::IconSearchModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    rowruns::connectCountChanged(this, &IconSearchModel::countChanged);
}

void IconSearchModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    // Stored before the filter is invalidated, because filterAcceptsRow reads it while the rows
    // are tested again.
    m_text = text;
    invalidateFilter();
    emit textChanged();
}

bool IconSearchModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return IconCatalog::nameMatches(sourceModel()->data(index, IconListModel::DisplayNameRole).toString(), m_text);
}
