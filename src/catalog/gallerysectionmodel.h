#pragma once
// What the gallery's scroll view holds, top to bottom: a divider, the featured row, the
// wallpaper-inspired row when it shows, then the categories as rows or, in the compact
// layout, a heading and lines of category cards. A change of layout, columns or the
// wallpaper row moves only the entries it changes.
#include "gallerycategorymodel.h"
#include "listofthemes.h"
#include "themelistmodel.h"
#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class GallerySectionModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(ListOfThemes *catalog READ catalog WRITE setCatalog NOTIFY inputsChanged)
    Q_PROPERTY(ThemeListModel *wallpaperThemes READ wallpaperThemes WRITE setWallpaperThemes NOTIFY inputsChanged)
    Q_PROPERTY(bool showsWallpaperRow READ showsWallpaperRow WRITE setShowsWallpaperRow NOTIFY inputsChanged)
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY inputsChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY inputsChanged)
    // The two rows' titles, in the screen's language.
    Q_PROPERTY(QString featuredTitle READ featuredTitle WRITE setFeaturedTitle NOTIFY inputsChanged)
    Q_PROPERTY(QString wallpaperTitle READ wallpaperTitle WRITE setWallpaperTitle NOTIFY inputsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Kind {
        Divider,
        SlimRow,         // a row of small tiles: featured, wallpaper-inspired
        Row,             // a category's row of cards
        CategoriesHeader,
        CategoryCards,   // one line of the compact layout's category cards
    };
    Q_ENUM(Kind)

    enum Role {
        KindRole = Qt::UserRole + 1,
        TitleRole,
        ThemesRole,
        CategoriesRole,
    };
    Q_ENUM(Role)

    explicit GallerySectionModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void classBegin() override;
    void componentComplete() override;

    [[nodiscard]] ListOfThemes *catalog() const { return m_catalog; }
    void setCatalog(ListOfThemes *catalog);
    [[nodiscard]] ThemeListModel *wallpaperThemes() const { return m_wallpaperThemes; }
    void setWallpaperThemes(ThemeListModel *themes);
    [[nodiscard]] bool showsWallpaperRow() const { return m_showsWallpaperRow; }
    void setShowsWallpaperRow(bool on);
    [[nodiscard]] bool compact() const { return m_compact; }
    void setCompact(bool on);
    [[nodiscard]] int columns() const { return m_columns; }
    void setColumns(int columns);
    [[nodiscard]] QString featuredTitle() const { return m_featuredTitle; }
    void setFeaturedTitle(const QString &title);
    [[nodiscard]] QString wallpaperTitle() const { return m_wallpaperTitle; }
    void setWallpaperTitle(const QString &title);

    // The entry at `row`, for whoever reads the list without a view.
    Q_INVOKABLE [[nodiscard]] GallerySectionModel::Kind kindAt(int row) const;
    Q_INVOKABLE [[nodiscard]] QString titleAt(int row) const;
    Q_INVOKABLE [[nodiscard]] ThemeListModel *themesAt(int row) const;
    Q_INVOKABLE [[nodiscard]] GalleryCategoryModel *categoriesAt(int row) const;

    // The catalogue lists the gallery shows as categories, in its order.
    static const QStringList &categoryLists();

signals:
    void inputsChanged();
    void countChanged();

private:
    struct Entry {
        Kind kind = Divider;
        QString title;
        ThemeListModel *themes = nullptr;
        // A line of cards: which of the categories, made into a model once it is shown.
        int first = 0;
        int count = 0;
        GalleryCategoryModel *categories = nullptr;

        [[nodiscard]] bool sameAs(const Entry &o) const;
    };

    template<typename T>
    void set(T &member, const T &value);
    [[nodiscard]] QList<Entry> build() const;
    // Replaces the entries that differ between the list and `next`, keeping the equal
    // ones at both ends in place.
    void update();

    QPointer<ListOfThemes> m_catalog;
    QPointer<ThemeListModel> m_wallpaperThemes;
    bool m_showsWallpaperRow = false;
    bool m_compact = false;
    int m_columns = 2;
    QString m_featuredTitle;
    QString m_wallpaperTitle;
    bool m_complete = true;
    QList<GalleryCategory> m_categories;
    QList<Entry> m_entries;
};
