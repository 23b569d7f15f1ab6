#pragma once
// Categories of the gallery as a view shows them: a title and the category's themes.
#include "themelistmodel.h"
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct GalleryCategory {
    QString title;
    ThemeListModel *themes = nullptr;

    friend bool operator==(const GalleryCategory &, const GalleryCategory &) = default;
};

class GalleryCategoryModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The gallery's categories come from its sections.")
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        ThemesRole,
    };
    Q_ENUM(Role)

    explicit GalleryCategoryModel(const QList<GalleryCategory> &categories, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<GalleryCategory> &categories() const { return m_categories; }
    // The category at `row`; an empty title and no themes outside the list.
    Q_INVOKABLE [[nodiscard]] QString titleAt(int row) const;
    Q_INVOKABLE [[nodiscard]] ThemeListModel *themesAt(int row) const;

private:
    const QList<GalleryCategory> m_categories;
};
