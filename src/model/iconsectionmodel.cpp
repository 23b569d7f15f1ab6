/*
 * Presents the titled rows to views and owns one icon list model per row. A reload with unchanged
 * names and titles refreshes those inner models in place; anything else replaces them all.
 */
#include "iconsectionmodel.h"
#include "rowruns.h"

IconSectionModel::IconSectionModel(QObject *parent) : QAbstractListModel(parent)
{
    rowruns::connectCountChanged(this, &IconSectionModel::countChanged);
}

int IconSectionModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant IconSectionModel::data(const QModelIndex &index, int role) const
{
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    const Entry &e = m_rows.at(index.row());
    switch (role) {
    case NameRole: return e.name;
    case Qt::DisplayRole:
    case TitleRole: return e.title;
    // Handed out as a QObject pointer; the section model stays its parent and owner.
    case IconsRole: return QVariant::fromValue<QObject *>(e.icons);
    default: return {};
    }
}

QHash<int, QByteArray> IconSectionModel::roleNames() const
{
    return {{NameRole, "name"}, {TitleRole, "title"}, {IconsRole, "icons"}};
}

void IconSectionModel::setRows(const QList<Row> &rows)
{
    // With both end iterators given, lists of different length compare unequal. A first load of
    // ten rows meets an empty m_rows and so takes the full path below.
    const bool sameRows = std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(), m_rows.cend(),
                                     [](const Row &r, const Entry &e) { return r.name == e.name && r.title == e.title; });
    if (sameRows) {
        // The library opens often; its rows stay put and only their icons are made again.
        for (qsizetype k = 0; k < rows.size(); ++k)
            m_rows.at(k).icons->setIcons(rows.at(k).icons);
        return;
    }
    beginResetModel();
    for (const Entry &e : std::as_const(m_rows))
        e.icons->deleteLater(); // views may still hold the old row until they rebuild
    m_rows.clear();
    for (const Row &r : rows) {
        // Parented here, so it lives until setRows replaces it or this model goes.
        auto *icons = new IconListModel(this);
        icons->setIcons(r.icons);
        m_rows.append({r.name, r.title, icons});
    }
    endResetModel();
}
