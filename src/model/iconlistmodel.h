#pragma once
// A list of library icons for views: one row of the library, or all of them.
#include "icon.h"
#include <QAbstractListModel>
#include <QList>

class IconListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IconNameRole = Qt::UserRole + 1,
        DisplayNameRole,
        IsSystemIconRole,
        IconIdRole,
    };
    Q_ENUM(Role)

    explicit IconListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_icons.size()); }
    [[nodiscard]] const QList<Icon> &icons() const { return m_icons; }
    // A rebuild of the library: the whole list at once; the same icons under new
    // identifiers change only those.
    void setIcons(const QList<Icon> &icons);

signals:
    void countChanged();

private:
    QList<Icon> m_icons;
};
