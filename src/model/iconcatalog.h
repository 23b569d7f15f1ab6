#pragma once
// The built-in icon library: ten titled rows of system symbols and asset images, and the
// search over their display names. Each build makes fresh identifiers.
#include "icon.h"
#include "iconlistmodel.h"
#include "iconsectionmodel.h"
#include <QList>
#include <QObject>

class IconCatalog : public QObject
{
    Q_OBJECT
    // The rows in order, each with its icons.
    Q_PROPERTY(IconSectionModel *sections READ sectionsModel CONSTANT)
    // Every icon, rows concatenated: what the search looks through.
    Q_PROPERTY(IconListModel *allIcons READ allIconsModel CONSTANT)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    using Section = IconSectionModel::Row;

    explicit IconCatalog(QObject *parent = nullptr);

    // The ten rows, freshly made.
    [[nodiscard]] static QList<Section> build();
    // Lower-case substring of displayName; the text is neither trimmed nor tokenised, so
    // a single space finds every name of two words or more. Catalogue order.
    [[nodiscard]] static QList<Icon> search(const QList<Icon> &icons, const QString &text);
    [[nodiscard]] static bool nameMatches(const QString &displayName, const QString &text);

    [[nodiscard]] const QList<Section> &sections() const { return m_sections; }
    // The rows concatenated in order.
    [[nodiscard]] QList<Icon> allIcons() const;
    [[nodiscard]] QList<Icon> search(const QString &text) const { return search(allIcons(), text); }
    [[nodiscard]] int count() const;

    [[nodiscard]] IconSectionModel *sectionsModel() const { return m_sectionsModel; }
    [[nodiscard]] IconListModel *allIconsModel() const { return m_allIconsModel; }

    // Makes the rows again with new identifiers (the library screen does this when it opens).
    Q_INVOKABLE void rebuild();

signals:
    void rebuilt();

private:
    void publish();

    QList<Section> m_sections;
    IconSectionModel *m_sectionsModel = new IconSectionModel(this);
    IconListModel *m_allIconsModel = new IconListModel(this);
};
