#pragma once
// The icon library's titled rows for views; each row carries its own icon list model.
#include "iconlistmodel.h"
#include <QAbstractListModel>
#include <QList>

class IconSectionModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1, // `CommunicationIcons`
        TitleRole,                   // "Communication"
        IconsRole,                   // the row's IconListModel
    };
    Q_ENUM(Role)

    struct Row {
        QString name;  // `CommunicationIcons`
        QString title; // "Communication"
        QList<Icon> icons;
    };

    explicit IconSectionModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    // A rebuild: the same rows keep their models and reload their icons; other rows
    // replace the whole list.
    void setRows(const QList<Row> &rows);

signals:
    void countChanged();

private:
    struct Entry {
        QString name;
        QString title;
        IconListModel *icons;
    };
    QList<Entry> m_rows;
};
