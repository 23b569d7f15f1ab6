#pragma once
// TiltedIconGrid: the card's tilted grid of nine themed tiles, drawn as one picture of
// the item's size at the window's scale. Drawn cards are kept, so cards scrolled back
// into view show at once.
#include "cardgrid.h"
#include "pictureitem.h"
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class TiltedIconGrid : public PictureItem
{
    Q_OBJECT
    QML_ELEMENT
    // Themes as QML holds them (JSON objects): tile i shows themes[i mod n].
    Q_PROPERTY(QVariantList themes READ themes WRITE setThemes NOTIFY themesChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit TiltedIconGrid(QQuickItem *parent = nullptr);

    [[nodiscard]] QVariantList themes() const { return m_themeValues; }
    void setThemes(const QVariantList &themes);
    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);

signals:
    void themesChanged();
    void spacingChanged();

protected:
    [[nodiscard]] Picture picture() const override;
    [[nodiscard]] std::optional<QImage> kept(const QByteArray &key) const override;
    void keep(const QByteArray &key, const QImage &image) override;

private:
    QVariantList m_themeValues;
    QList<Theme> m_themes;
    double m_spacing = 8.0;
};
