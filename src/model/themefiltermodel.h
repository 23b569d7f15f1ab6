#pragma once
// A view of a theme list: all themes or only those made in the editor, in list order or
// newest first, cut to the first `limit`.
#include <QSortFilterProxyModel>

class ThemeFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(Filter filter READ filter WRITE setFilter NOTIFY filterChanged)
    // The source keeps the order things were added in; newest first turns it around.
    Q_PROPERTY(bool newestFirst READ newestFirst WRITE setNewestFirst NOTIFY newestFirstChanged)
    // At most this many themes (the first ones in the shown order); 0 or less: no limit.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Filter { AllThemes, CustomThemes };
    Q_ENUM(Filter)

    explicit ThemeFilterModel(QObject *parent = nullptr);

    [[nodiscard]] Filter filter() const { return m_filter; }
    void setFilter(Filter filter);
    [[nodiscard]] bool newestFirst() const { return m_newestFirst; }
    void setNewestFirst(bool on);
    [[nodiscard]] int limit() const { return m_limit; }
    void setLimit(int limit);
    [[nodiscard]] int count() const { return rowCount(); }

    void setSourceModel(QAbstractItemModel *source) override;

    // The theme at row; undefined outside the list.
    Q_INVOKABLE [[nodiscard]] QVariant get(int row) const;

signals:
    void filterChanged();
    void newestFirstChanged();
    void limitChanged();
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    [[nodiscard]] bool passesFilter(int sourceRow) const;
    void applyOrder();

    Filter m_filter = AllThemes;
    bool m_newestFirst = false;
    int m_limit = 0;
    QList<QMetaObject::Connection> m_sourceConnections;
};
