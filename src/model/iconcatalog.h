#pragma once
// The built-in icon library: ten titled rows of system symbols and asset images, and the
// search over their display names. Each build makes fresh identifiers.
#include "icon.h"
#include <QList>
#include <QObject>
#include <QVariantList>

class IconCatalog : public QObject
{
    Q_OBJECT
    // [{name, title, icons: [Icon JSON objects]}] in row order.
    Q_PROPERTY(QVariantList sections READ sectionsVariant NOTIFY rebuilt)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    struct Section {
        QString name;  // `CommunicationIcons`
        QString title; // "Communication"
        QList<Icon> icons;
    };

    explicit IconCatalog(QObject *parent = nullptr);

    // The ten rows, freshly made.
    [[nodiscard]] static QList<Section> build();
    // Lower-case substring of displayName; the text is neither trimmed nor tokenised, so
    // a single space finds every name of two words or more. Catalogue order.
    [[nodiscard]] static QList<Icon> search(const QList<Icon> &icons, const QString &text);

    [[nodiscard]] const QList<Section> &sections() const { return m_sections; }
    // The rows concatenated in order.
    [[nodiscard]] QList<Icon> allIcons() const;
    [[nodiscard]] QList<Icon> search(const QString &text) const { return search(allIcons(), text); }
    [[nodiscard]] int count() const;

    // QML faces: icons as their JSON objects.
    Q_INVOKABLE [[nodiscard]] QVariantList allIconsVariant() const;
    Q_INVOKABLE [[nodiscard]] QVariantList searchVariant(const QString &text) const;
    // Makes the rows again with new identifiers (the library screen does this when it opens).
    Q_INVOKABLE void rebuild();

signals:
    void rebuilt();

private:
    [[nodiscard]] QVariantList sectionsVariant() const;
    QList<Section> m_sections;
};
