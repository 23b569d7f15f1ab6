#pragma once
// A picture file shown as a square thumbnail (the picture chooser's grid): read through the
// checked reader, decoded no larger than the square on the drawing pool, cropped to its
// centre, and kept for as long as the file is unchanged, so scrolling back costs nothing.
// A file the reader refuses shows nothing and sets `refused`.
#include "pictureitem.h"
#include <QtQml/qqmlregistration.h>

class PictureThumbnail : public PictureItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)

public:
    explicit PictureThumbnail(QQuickItem *parent = nullptr);

    [[nodiscard]] QString path() const { return m_path; }
    void setPath(const QString &path);
    [[nodiscard]] bool refused() const { return m_refused; }

    // The thumbnail of `path` at `side` pixels; null when the reader refuses the file. Any thread.
    [[nodiscard]] static QImage draw(const QString &path, int side);

signals:
    void pathChanged();
    void refusedChanged();

protected:
    [[nodiscard]] Picture picture() const override;
    [[nodiscard]] std::optional<QImage> kept(const QByteArray &key) const override;
    void keep(const QByteArray &key, const QImage &image) override;

private:
    QString m_path;
    void setRefused(bool refused);

    mutable bool m_refused = false;
};
