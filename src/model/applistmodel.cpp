/*
 * Holds the app list for views and tells them of each change as it happens. Every edit of the list
 * is wrapped in the matching begin and end calls of QAbstractItemModel, which views need to keep
 * their rows in step. Both ways of removing rows go through removeRuns(), while move() works out
 * the final order first and then reaches it by single-row moves.
 */
#include "applistmodel.h"
#include "rowruns.h"
#include <algorithm>
#include <numeric>

AppListModel::AppListModel(QObject *parent) : QAbstractListModel(parent)
{
    rowruns::connectCountChanged(this, &AppListModel::countChanged);
}

int AppListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_apps.size());
}

QVariant AppListModel::data(const QModelIndex &index, int role) const
{
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const CustomApp &a = m_apps.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case AppNameRole: return a.appName;
    case IconNameRole: return a.iconName;
    case IsSystemIconRole: return a.isSystemIcon;
    case IsExtraLargeRole: return a.isExtraLarge.value_or(false);
    case CustomAppRole: return a.toVariantMap();
    case AppIdRole: return a.id.toString(QUuid::WithoutBraces).toUpper();
    default: return {};
    }
}

QHash<int, QByteArray> AppListModel::roleNames() const
{
    return {{AppNameRole, "appName"}, {IconNameRole, "iconName"}, {IsSystemIconRole, "isSystemIcon"},
            {IsExtraLargeRole, "isExtraLarge"}, {CustomAppRole, "customApp"}, {AppIdRole, "appId"}};
}

void AppListModel::setApps(const QList<CustomApp> &apps)
{
    beginResetModel();
    m_apps = apps;
    endResetModel();
}

void AppListModel::append(const CustomApp &app)
{
    const int row = count();
    beginInsertRows({}, row, row);
    m_apps.append(app);
    endInsertRows();
}

void AppListModel::removeRuns(const std::function<bool(int)> &matches)
{
    rowruns::removeMatching(count(), matches, [this](int first, int last) {
        beginRemoveRows({}, first, last);
        // Both ends of a run are included: rows 2 to 4 are 3 entries.
        m_apps.remove(first, last - first + 1);
        endRemoveRows();
    });
}

void AppListModel::removeIf(const std::function<bool(const CustomApp &)> &matches)
{
    removeRuns([&](int row) { return matches(m_apps.at(row)); });
}

void AppListModel::removeAt(const QList<int> &offsets)
{
    removeRuns([&](int row) { return offsets.contains(row); });
}

void AppListModel::move(QList<int> offsets, int destination)
{
    std::sort(offsets.begin(), offsets.end());
    // A repeated offset would put its row into the target order twice and be counted twice below.
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    offsets.removeIf([&](int i) { return i < 0 || i >= count(); });
    destination = std::clamp(destination, 0, count());

    // The order after the move, as rows of the order before it.
    QList<int> target(count());
    std::iota(target.begin(), target.end(), 0);
    target.removeIf([&](int row) { return offsets.contains(row); });
    // The destination counts rows that are about to be lifted out, so those above it are
    // subtracted. Moving rows 1 and 3 of A B C D E to 4 gives before = 2 and insertAt = 2: A C B D
    // E.
    const auto before = std::count_if(offsets.cbegin(), offsets.cend(), [&](int i) { return i < destination; });
    const qsizetype insertAt = destination - before;
    for (qsizetype k = 0; k < offsets.size(); ++k)
        target.insert(insertAt + k, offsets.at(k));

    // Reach it one row at a time, so that views follow each row rather than reloading.
    QList<int> current(count());
    std::iota(current.begin(), current.end(), 0);
    for (int to = 0; to < count(); ++to) {
        // Rows above `to` are already final, so the search starts there and a row only ever moves
        // up. That is why `to` can serve unchanged as the destination of beginMoveRows(), which
        // counts rows before the move.
        const int from = int(current.indexOf(target.at(to), to));
        if (from == to)
            continue;
        beginMoveRows({}, from, from, {}, to);
        m_apps.move(from, to);
        // Kept in step with m_apps, or the next search would find stale rows.
        current.move(from, to);
        endMoveRows();
    }
}

QVariantMap AppListModel::get(int row) const
{
    return row >= 0 && row < count() ? m_apps.at(row).toVariantMap() : QVariantMap{};
}
