#pragma once
// ThemeCardFace: a theme card's face (fill, tilted grid of nine themed tiles, title band,
// rounded shape) as one picture of the item's size at the window's scale. Drawn faces
// are kept, so cards scrolled back into view show at once.
#include "cardface.h"
#include "pictureitem.h"
#include <QColor>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ThemeCardFace : public PictureItem
{
    Q_OBJECT
    QML_ELEMENT
    // A list of themes: tile i shows themes[i mod n].
    Q_PROPERTY(QList<Theme> themes READ themes WRITE setThemes NOTIFY themesChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY faceChanged)
    Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY faceChanged)
    Q_PROPERTY(QColor band READ band WRITE setBand NOTIFY faceChanged)
    Q_PROPERTY(double bandHeight READ bandHeight WRITE setBandHeight NOTIFY faceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY faceChanged)

public:
    explicit ThemeCardFace(QQuickItem *parent = nullptr);

    [[nodiscard]] QList<Theme> themes() const { return m_face.themes; }
    void setThemes(const QList<Theme> &themes);
    [[nodiscard]] double spacing() const { return m_face.spacing; }
    void setSpacing(double spacing);
    [[nodiscard]] QColor fill() const { return m_face.fill; }
    void setFill(const QColor &c);
    [[nodiscard]] QColor band() const { return m_face.band; }
    void setBand(const QColor &c);
    [[nodiscard]] double bandHeight() const { return m_face.bandHeight; }
    void setBandHeight(double h);
    [[nodiscard]] double radius() const { return m_face.radius; }
    void setRadius(double r);

signals:
    void themesChanged();
    void faceChanged();

protected:
    [[nodiscard]] Picture picture() const override;
    [[nodiscard]] std::optional<QImage> kept(const QByteArray &key) const override;
    void keep(const QByteArray &key, const QImage &image) override;

private:
    void changeFace();

    CardFace::Request m_face; // all but the card's size, which is the item's
};
