#include "themefiltermodel.h"
#include "rowruns.h"
#include "themelistmodel.h"

ThemeFilterModel::ThemeFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    rowruns::connectCountChanged(this, &ThemeFilterModel::countChanged);
}

void ThemeFilterModel::setSourceModel(QAbstractItemModel *source)
{
    for (const auto &c : std::as_const(m_sourceConnections))
        disconnect(c);
    m_sourceConnections.clear();
    QSortFilterProxyModel::setSourceModel(source);
    if (source) {
        // A limit makes each row's place depend on the others: a row added may push the
        // oldest shown one out, a row removed may let one in.
        const auto recount = [this] {
            if (m_limit > 0)
                invalidateFilter();
        };
        for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            m_sourceConnections << connect(source, changed, this, recount);
        m_sourceConnections << connect(source, &QAbstractItemModel::rowsMoved, this, recount);
    }
    applyOrder();
}

void ThemeFilterModel::setFilter(Filter filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    invalidateFilter();
    emit filterChanged();
}

void ThemeFilterModel::setNewestFirst(bool on)
{
    if (on == m_newestFirst)
        return;
    m_newestFirst = on;
    applyOrder();
    if (m_limit > 0)
        invalidateFilter();
    emit newestFirstChanged();
}

void ThemeFilterModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    invalidateFilter();
    emit limitChanged();
}

void ThemeFilterModel::applyOrder()
{
    // Sorting by source row (reversed) or not sorting at all keeps the list's own order.
    sort(m_newestFirst ? 0 : -1, Qt::DescendingOrder);
}

bool ThemeFilterModel::passesFilter(int sourceRow) const
{
    if (m_filter == AllThemes)
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0);
    return sourceModel()->data(index, ThemeListModel::IsCustomThemeRole).toBool();
}

bool ThemeFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (!passesFilter(sourceRow))
        return false;
    if (m_limit <= 0)
        return true;
    // Its place among the rows that pass, in the shown order.
    int ahead = 0;
    const int rows = sourceModel()->rowCount();
    for (int r = m_newestFirst ? rows - 1 : 0; r != sourceRow && ahead < m_limit; r += m_newestFirst ? -1 : 1)
        if (passesFilter(r))
            ++ahead;
    return ahead < m_limit;
}

bool ThemeFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return left.row() < right.row();
}

QVariant ThemeFilterModel::get(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return data(index(row, 0), ThemeListModel::ThemeRole);
}
