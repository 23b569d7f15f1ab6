#pragma once
// An installed app's own icon, as its desktop entry names it: a theme icon looked up in
// the desktop's icon theme (the XDG data folders' icons, then hicolor and the pixmaps
// folders), or a picture file. Looked up and drawn on the drawing pool.
#include "desktopapplycontroller.h"
#include "pictureitem.h"
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DesktopAppIcon : public PictureItem
{
    Q_OBJECT
    QML_ELEMENT
    // Where the desktop's icon themes are.
    Q_PROPERTY(DesktopApplyController *desktop READ desktop WRITE setDesktop NOTIFY desktopChanged)
    // The entry's Icon= value.
    Q_PROPERTY(QString icon READ icon WRITE setIcon NOTIFY iconChanged)
    // The side in points; sets the implicit size.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)

public:
    explicit DesktopAppIcon(QQuickItem *parent = nullptr);

    [[nodiscard]] DesktopApplyController *desktop() const { return m_desktop; }
    void setDesktop(DesktopApplyController *desktop);
    [[nodiscard]] QString icon() const { return m_icon; }
    void setIcon(const QString &icon);
    [[nodiscard]] double size() const { return m_size; }
    void setSize(double size);

    // The icon at `pixels` a side, or a null image when there is none; any thread.
    [[nodiscard]] static QImage draw(const XdgEnvironment &env, const QString &icon, int pixels);

signals:
    void desktopChanged();
    void iconChanged();
    void sizeChanged();

protected:
    [[nodiscard]] Picture picture() const override;
    [[nodiscard]] std::optional<QImage> kept(const QByteArray &key) const override;
    void keep(const QByteArray &key, const QImage &image) override;

private:
    QPointer<DesktopApplyController> m_desktop;
    QString m_icon;
    double m_size = 32.0;
};
