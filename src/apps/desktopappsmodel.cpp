/*
 * Reads the desktop's apps on a worker and keeps each row's added and chosen marks in step with
 * the app list. Setting a desktop calls reload(), whose worker returns rows with both marks false;
 * the finished handler swaps them in on the model's thread and lets refreshAdded() fill in the
 * added marks. Later changes of the app list reach refreshAdded() through appListChanged.
 * Throughout, a row marked added is not chosen: setChosen() refuses it and refreshAdded() clears
 * it.
 */
#include "desktopappsmodel.h"
#include "desktopapps.h"
#include "iconcatalog.h"
#include "iconchoice.h"
#include "jsonlists.h"
#include <QtConcurrent/QtConcurrentRun>

DesktopAppsModel::DesktopAppsModel(QObject *parent) : QAbstractListModel(parent)
{
    connect(&m_watcher, &QFutureWatcher<QList<Row>>::finished, this, [this] {
        // Taken before the swap so that only real changes are signalled. New rows start unchosen,
        // so a reload with 3 apps chosen drops the count to 0 and emits chosenCountChanged.
        const int before = count();
        const int chosenBefore = chosenCount();
        beginResetModel();
        m_rows = m_watcher.result();
        endResetModel();
        // Must follow endResetModel(): it emits dataChanged, which views may only get for rows
        // they already know.
        refreshAdded();
        if (count() != before)
            emit countChanged();
        if (chosenCount() != chosenBefore)
            emit chosenCountChanged();
        emit loadingChanged();
    });
}

DesktopAppsModel::~DesktopAppsModel()
{
    // Blocks until a running read has ended, so the worker does not outlive the model.
    m_watcher.waitForFinished();
}

void DesktopAppsModel::setDesktop(DesktopApplyController *desktop)
{
    if (m_desktop == desktop)
        return;
    // Without this the previous desktop's list would go on triggering refreshAdded() here.
    disconnect(m_listWatch);
    m_desktop = desktop;
    if (desktop && desktop->lists())
        m_listWatch = connect(desktop->lists(), &jsonLists::appListChanged, this, &DesktopAppsModel::refreshAdded);
    emit desktopChanged();
    reload();
}

void DesktopAppsModel::reload()
{
    if (!m_desktop || m_watcher.isRunning())
        return;
    // Copied on the model's thread, so the worker uses neither the model nor m_desktop.
    const XdgEnvironment env = m_desktop->environment();
    m_watcher.setFuture(QtConcurrent::run([env] {
        QList<Icon> library;
        for (const IconCatalog::Section &s : IconCatalog::build())
            library << s.icons;
        QList<Row> rows;
        for (const DesktopEntry &e : DesktopApps::visible(env))
            rows.push_back({e, IconChoices::appFor(e, library), false, false});
        return rows;
    }));
    emit loadingChanged();
}

void DesktopAppsModel::refreshAdded()
{
    if (!m_desktop || !m_desktop->lists())
        return;
    const QList<CustomApp> &apps = m_desktop->lists()->appList();
    bool chosenChanged = false;
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &r = m_rows[i];
        const bool added = IconChoices::linked(apps, r.entry.id);
        if (added == r.added)
            continue;
        // Works in both directions: an app removed from the list loses its mark and can be chosen
        // again.
        r.added = added;
        if (added && r.chosen) {
            r.chosen = false;
            chosenChanged = true;
        }
        emit dataChanged(index(i), index(i), {AddedRole, ChosenRole});
    }
    if (chosenChanged)
        emit chosenCountChanged();
}

int DesktopAppsModel::chosenCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row &r) { return r.chosen; }));
}

int DesktopAppsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant DesktopAppsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &r = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return r.entry.name;
    case EntryIdRole: return r.entry.id;
    case EntryIconRole: return r.entry.icon;
    case AddedRole: return r.added;
    case ChosenRole: return r.chosen;
    }
    return {};
}

QHash<int, QByteArray> DesktopAppsModel::roleNames() const
{
    return {{EntryIdRole, "entryId"}, {NameRole, "name"}, {EntryIconRole, "entryIcon"},
            {AddedRole, "added"}, {ChosenRole, "chosen"}};
}

void DesktopAppsModel::setChosen(int row, bool chosen)
{
    if (row < 0 || row >= count())
        return;
    Row &r = m_rows[row];
    // Choosing an added row becomes a request to unchoose it, which it already is, so the call
    // ends below without a signal.
    chosen = chosen && !r.added;
    if (r.chosen == chosen)
        return;
    r.chosen = chosen;
    emit dataChanged(index(row), index(row), {ChosenRole});
    emit chosenCountChanged();
}

int DesktopAppsModel::addChosen()
{
    if (!m_desktop || !m_desktop->lists())
        return 0;
    jsonLists *lists = m_desktop->lists();
    // The apps are copied out before the first addApp(), because each add comes back through
    // appListChanged and changes the rows this loop walks.
    QList<CustomApp> toAdd;
    for (const Row &r : std::as_const(m_rows)) {
        if (r.chosen && !IconChoices::linked(lists->appList(), r.entry.id))
            toAdd << r.app;
    }
    // Each add marks its row as added (appListChanged), which also unchooses it.
    for (const CustomApp &app : toAdd)
        lists->addApp(app);
    refreshAdded();
    return int(toAdd.size());
}
