#pragma once
// One layer of an animated band's tile: the theme's background (picture, stripes or
// colour) or its foreground, clipped to the tile's rounded corners. The glyph between
// them is the renderer's own item.
#include "theme.h"
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class RenderSettings;

class TileLayer : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    // Side of the picture inside the layer (a background picture is framed smaller).
    Q_PROPERTY(double pictureInset READ pictureInset WRITE setPictureInset NOTIFY pictureInsetChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    enum Kind { Background, Foreground };
    Q_ENUM(Kind)

    explicit TileLayer(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    [[nodiscard]] Theme theme() const { return m_theme; }
    void setTheme(const Theme &theme);
    [[nodiscard]] Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    [[nodiscard]] double pictureInset() const { return m_pictureInset; }
    void setPictureInset(double inset);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double radius);

signals:
    void themeChanged();
    void kindChanged();
    void pictureInsetChanged();
    void radiusChanged();

protected:
    void componentComplete() override;

private:
    QPointer<RenderSettings> m_settings;
    Theme m_theme;
    Kind m_kind = Background;
    double m_pictureInset = 0;
    double m_radius = 20;
};
