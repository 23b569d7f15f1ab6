#pragma once
// A picture of the mock home screen: a file read afresh at every paint (the user's
// wallpaper may be replaced at any time) with a named artwork as its fallback, scaled
// to fill or to fit, optionally clipped to a shape with rounded top corners.
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class MockupPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY fileChanged)
    Q_PROPERTY(QString fallbackName READ fallbackName WRITE setFallbackName NOTIFY fallbackNameChanged)
    Q_PROPERTY(bool fill READ fill WRITE setFill NOTIFY fillChanged)
    Q_PROPERTY(double topCornerRadius READ topCornerRadius WRITE setTopCornerRadius NOTIFY topCornerRadiusChanged)
    // Horizontal room left empty on each side; the picture fills what remains.
    Q_PROPERTY(double horizontalInset READ horizontalInset WRITE setHorizontalInset NOTIFY horizontalInsetChanged)
    // True when the last paint showed the file rather than the fallback.
    Q_PROPERTY(bool showsFile READ showsFile NOTIFY showsFileChanged)

public:
    explicit MockupPicture(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

    [[nodiscard]] QString file() const { return m_file; }
    void setFile(const QString &file);
    [[nodiscard]] QString fallbackName() const { return m_fallbackName; }
    void setFallbackName(const QString &name);
    [[nodiscard]] bool fill() const { return m_fill; }
    void setFill(bool fill);
    [[nodiscard]] double topCornerRadius() const { return m_topCornerRadius; }
    void setTopCornerRadius(double radius);
    [[nodiscard]] double horizontalInset() const { return m_horizontalInset; }
    void setHorizontalInset(double inset);
    [[nodiscard]] bool showsFile() const { return m_showsFile; }

    // Re-reads the file at the next paint.
    Q_INVOKABLE void reload() { update(); }

    // The shape: a rectangle whose top corners are rounded by `radius`.
    [[nodiscard]] static QPainterPath topRoundedPath(const QRectF &rect, double radius);

signals:
    void fileChanged();
    void fallbackNameChanged();
    void fillChanged();
    void topCornerRadiusChanged();
    void showsFileChanged();
    void horizontalInsetChanged();

private:
    QString m_file;
    QString m_fallbackName;
    bool m_fill = true;
    double m_topCornerRadius = 0;
    double m_horizontalInset = 0;
    bool m_showsFile = false;
};
