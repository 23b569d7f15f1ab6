#pragma once
// The picked wallpaper on the introduction: the picture as a rounded square over a
// blurred copy of itself, the whole with rounded corners. Reads the stored wallpaper
// (our own file) once per address, decoded small.
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class WallpaperThumbnail : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // Side of the sharp square in the middle, and its corner radius.
    Q_PROPERTY(double pictureSide MEMBER m_pictureSide NOTIFY shapeChanged)
    Q_PROPERTY(double pictureRadius MEMBER m_pictureRadius NOTIFY shapeChanged)
    // Corner radius of the whole.
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY shapeChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sourceChanged)

public:
    explicit WallpaperThumbnail(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] bool loaded() const { return !m_picture.isNull(); }

signals:
    void sourceChanged();
    void shapeChanged();

private:
    QUrl m_source;
    QImage m_picture;
    QImage m_blurred;
    double m_pictureSide = 200;
    double m_pictureRadius = 20;
    double m_radius = 25;
};
