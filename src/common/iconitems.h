#pragma once
// QML items of the icon painter: UniversalIconRender, ThemedIconPreview, NonThemedPreview,
// AppImageToSave and SymbolImage. Each draws the painter's cached picture; a picture not
// in the cache is drawn on a worker thread and shown when ready, so long grids of tiles
// stay smooth. They follow the iconSize preference and the device's appearance.
#include "iconpainter.h"
#include "pictureitem.h"
#include <QImage>
#include <QtQml/qqmlregistration.h>

class IconItem : public PictureItem
{
    Q_OBJECT
    QML_ANONYMOUS
    // Unset, it draws as the plain white theme.
    Q_PROPERTY(Theme theme READ theme WRITE setTheme NOTIFY themeChanged)
    Q_PROPERTY(QString iconName READ iconName WRITE setIconName NOTIFY iconNameChanged)
    Q_PROPERTY(bool isSystemIcon READ isSystemIcon WRITE setIsSystemIcon NOTIFY isSystemIconChanged)
    // An app record (its JSON object): sets iconName and isSystemIcon from it.
    Q_PROPERTY(QVariant customApp READ customApp WRITE setCustomApp NOTIFY customAppChanged)
    // The side in points: the tile's or picture's (the glyph's own for UniversalIconRender
    // and SymbolImage). Sets the implicit size.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    // Pixels per point; 0 (the default) takes the window's.
    Q_PROPERTY(double renderScale READ renderScale WRITE setRenderScale NOTIFY renderScaleChanged)

public:
    explicit IconItem(QQuickItem *parent = nullptr);
    ~IconItem() override;

    [[nodiscard]] Theme theme() const { return m_theme; }
    void setTheme(const Theme &theme);
    [[nodiscard]] QString iconName() const { return m_iconName; }
    void setIconName(const QString &name);
    [[nodiscard]] bool isSystemIcon() const { return m_isSystemIcon; }
    void setIsSystemIcon(bool on);
    [[nodiscard]] QVariant customApp() const { return m_customApp; }
    void setCustomApp(const QVariant &app);
    [[nodiscard]] double size() const { return m_size; }
    void setSize(double size);
    [[nodiscard]] double renderScale() const { return m_renderScale; }
    void setRenderScale(double scale);

    // The painter's picture for the current properties (drawn now if not cached).
    Q_INVOKABLE QImage grabPicture() const;

signals:
    void themeChanged();
    void iconNameChanged();
    void isSystemIconChanged();
    void customAppChanged();
    void sizeChanged();
    void renderScaleChanged();

protected:
    // What to draw; the margin is filled in by the base.
    [[nodiscard]] virtual IconPainter::Request request() const = 0;
    [[nodiscard]] RenderContext renderContext() const override;
    [[nodiscard]] const Theme &parsedTheme() const { return m_theme; }

    [[nodiscard]] Picture picture() const override;
    [[nodiscard]] std::optional<QImage> kept(const QByteArray &key) const override;
    void renderSettingsChanged() override;
    void componentComplete() override;

private:
    void updateImplicitSize();

    Theme m_theme;
    QString m_iconName;
    bool m_isSystemIcon = true;
    QVariant m_customApp;
    double m_size = 65.0;
    double m_renderScale = 0.0;
};

// The glyph alone, centred; its side follows the iconSize preference.
class UniversalIconRender : public IconItem
{
    Q_OBJECT
    QML_ELEMENT
    // Carried for the creator, as the glyph's drawing does not use it.
    Q_PROPERTY(double backSize READ backSize WRITE setBackSize NOTIFY backSizeChanged)
public:
    using IconItem::IconItem;
    [[nodiscard]] double backSize() const { return m_backSize; }
    void setBackSize(double v);
signals:
    void backSizeChanged();

protected:
    IconPainter::Request request() const override;

private:
    double m_backSize = 500.0;
};

// A rounded themed tile of `size` points with a glyph of `glyphSize` points.
class ThemedIconPreview : public IconItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double glyphSize READ glyphSize WRITE setGlyphSize NOTIFY glyphSizeChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)
public:
    using IconItem::IconItem;
    [[nodiscard]] double glyphSize() const { return m_glyphSize; }
    void setGlyphSize(double v);
    [[nodiscard]] double radius() const { return m_radius; }
    void setRadius(double v);
signals:
    void glyphSizeChanged();
    void radiusChanged();

protected:
    IconPainter::Request request() const override;

private:
    double m_glyphSize = 35.0;
    double m_radius = 20.0;
};

// The glyph in black or white (by appearance) on the neutral "Alternative" tile.
class NonThemedPreview : public IconItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double glyphSize READ glyphSize WRITE setGlyphSize NOTIFY glyphSizeChanged)
public:
    using IconItem::IconItem;
    [[nodiscard]] double glyphSize() const { return m_glyphSize; }
    void setGlyphSize(double v);
signals:
    void glyphSizeChanged();

protected:
    IconPainter::Request request() const override;

private:
    double m_glyphSize = 35.0;
};

// The exported square picture (size 500, glyph 300 by default), shown scaled.
class AppImageToSave : public IconItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double glyphSize READ glyphSize WRITE setGlyphSize NOTIFY glyphSizeChanged)
public:
    explicit AppImageToSave(QQuickItem *parent = nullptr);
    [[nodiscard]] double glyphSize() const { return m_glyphSize; }
    void setGlyphSize(double v);
signals:
    void glyphSizeChanged();

protected:
    IconPainter::Request request() const override;

private:
    double m_glyphSize = IconPainter::exportIconSize;
};

// A system symbol (or, with isSystemIcon false, an icon image) in one colour, fitted
// into `size` points. Toolbars, rows and buttons use it; it ignores the iconSize
// preference.
class SymbolImage : public IconItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ iconName WRITE setIconName NOTIFY iconNameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit SymbolImage(QQuickItem *parent = nullptr);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &c);
signals:
    void colorChanged();

protected:
    IconPainter::Request request() const override;
    RenderContext renderContext() const override;

private:
    QColor m_color = Qt::black;
};
