#pragma once
// The user's app list for views; changes arrive as row insertions, removals and moves.
#include "customapp.h"
#include <QAbstractListModel>
#include <QList>
#include <functional>

class AppListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        AppNameRole = Qt::UserRole + 1,
        IconNameRole,
        IsSystemIconRole,
        IsExtraLargeRole,
        CustomAppRole, // the record as its JSON object, what screens pass on
        AppIdRole,
    };
    Q_ENUM(Role)

    explicit AppListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_apps.size()); }
    [[nodiscard]] const QList<CustomApp> &apps() const { return m_apps; }

    // A reload: the whole list at once.
    void setApps(const QList<CustomApp> &apps);
    void append(const CustomApp &app);
    void removeIf(const std::function<bool(const CustomApp &)> &matches);
    // Offsets outside the list are ignored.
    void removeAt(const QList<int> &offsets);
    // A standard list move: `destination` is an index in the list before the move, and the
    // moved rows land there together, in their order.
    void move(QList<int> offsets, int destination);

    // The app at row as its JSON object; an empty map outside the list.
    Q_INVOKABLE [[nodiscard]] QVariantMap get(int row) const;

signals:
    void countChanged();

private:
    void removeRuns(const std::function<bool(int)> &matches);

    QList<CustomApp> m_apps;
};
