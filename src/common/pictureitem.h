#pragma once
// Base of the items that show one picture drawn from their properties (icons, tiles, a
// card's grid). The picture has a key; one kept from before is shown at once, any other is
// drawn on the drawing pool and shown when ready (one drawing per key at a time, shared by
// the items that show it), or at once by an item that is not asynchronous. The item draws
// at its window's scale with the render settings of its engine.
#include "rendercontext.h"
#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class RenderSettings;

class PictureItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    // Draw pictures that are not kept yet on a worker thread (default) or at once.
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged)
    // True once the current picture is shown.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit PictureItem(QQuickItem *parent = nullptr);
    ~PictureItem() override;

    [[nodiscard]] bool asynchronous() const { return m_asynchronous; }
    void setAsynchronous(bool on);
    [[nodiscard]] bool ready() const { return m_ready; }

    // Default for new items; the headless screenshot command turns it off so that a
    // single frame shows every picture.
    static void setAsynchronousByDefault(bool on);
    // Calls off the drawings not yet started and waits for those under way. A drawing must
    // not outlive the application object it paints with (fonts, the painter's state);
    // done by itself when the event loop ends, and by hosts that never run one.
    static void stopDrawing();

signals:
    void asynchronousChanged();
    void readyChanged();

protected:
    struct Picture {
        QByteArray key;                 // empty: nothing to draw
        std::function<QImage()> draw;   // run on any thread
        // Where the picture lands: a square of `side` points centred in the item, spilling
        // over by `margin` (scaled with the item); side 0 fills the item.
        double side = 0.0;
        double margin = 0.0;
    };
    // The picture for the current properties.
    [[nodiscard]] virtual Picture picture() const = 0;
    // A picture drawn before and kept, if any.
    [[nodiscard]] virtual std::optional<QImage> kept(const QByteArray &key) const = 0;
    // A picture just drawn (main thread), to keep if the item wants to.
    virtual void keep(const QByteArray &key, const QImage &image);

    // Render settings at `scale` pixels per point; the window's scale by default.
    [[nodiscard]] virtual RenderContext renderContext() const;
    [[nodiscard]] RenderContext contextAt(double scale) const;
    [[nodiscard]] double windowScale() const;
    // Looks at the picture again after a change of anything it depends on.
    void invalidate();
    // The render settings changed (icon size, appearance …); the picture is looked at again.
    virtual void renderSettingsChanged();

    void componentComplete() override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void show(const QImage &image, double side, double margin);
    void setReady(bool ready);

    bool m_asynchronous;
    bool m_ready = false;
    QByteArray m_key;
    QImage m_image;
    double m_imageSide = 0.0;
    double m_imageMargin = 0.0;
    bool m_imageDirty = false;
    QFutureWatcher<QImage> *m_watcher = nullptr;
    QPointer<RenderSettings> m_settings;
};
