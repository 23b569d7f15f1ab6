#pragma once
// A line of text filled with a linear gradient from the bottom-leading to the
// top-trailing corner (the product name on the welcome screen). Painted, so that it
// works on every scene-graph backend.
#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class GradientText : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY changed)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY changed)

public:
    explicit GradientText(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &t);
    [[nodiscard]] QFont font() const { return m_font; }
    void setFont(const QFont &f);
    [[nodiscard]] QColor startColor() const { return m_start; }
    void setStartColor(const QColor &c);
    [[nodiscard]] QColor endColor() const { return m_end; }
    void setEndColor(const QColor &c);

    void paint(QPainter *painter) override;

signals:
    void changed();

private:
    void relayout();

    QString m_text;
    QFont m_font;
    QColor m_start = Qt::black;
    QColor m_end = Qt::black;
};
