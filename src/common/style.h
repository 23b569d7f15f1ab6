#pragma once
// The named colours of the resource catalogue, following the device's appearance.
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DeviceProfile;

class Style : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor alternative READ alternative NOTIFY changed)
    Q_PROPERTY(QColor secondColor READ secondColor NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QColor firstColor READ firstColor NOTIFY changed)
    Q_PROPERTY(QColor logoOrange READ logoOrange NOTIFY changed)
    Q_PROPERTY(QColor logoPink READ logoPink NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)

public:
    // Follows the shared device profile when one is set (the app, QML tests).
    explicit Style(QObject *parent = nullptr);
    explicit Style(DeviceProfile *device, QObject *parent = nullptr);

    [[nodiscard]] bool dark() const;
    // A named colour ("Alternative", "SecondColor", "TextColor", "FirstColor",
    // "LogoOrange", "LogoPink", "AccentColor") in the current appearance.
    Q_INVOKABLE QColor color(const QString &name) const;
    // Writes a colour the way themes store it (RRGGBB or RRGGBBAA); empty for none.
    Q_INVOKABLE QString hex(const QColor &color) const;
    // Reads a theme's colour text.
    Q_INVOKABLE QColor fromHex(const QString &text) const;

    [[nodiscard]] QColor alternative() const { return color(QStringLiteral("Alternative")); }
    [[nodiscard]] QColor secondColor() const { return color(QStringLiteral("SecondColor")); }
    [[nodiscard]] QColor textColor() const { return color(QStringLiteral("TextColor")); }
    [[nodiscard]] QColor firstColor() const { return color(QStringLiteral("FirstColor")); }
    [[nodiscard]] QColor logoOrange() const { return color(QStringLiteral("LogoOrange")); }
    [[nodiscard]] QColor logoPink() const { return color(QStringLiteral("LogoPink")); }
    [[nodiscard]] QColor accent() const { return color(QStringLiteral("AccentColor")); }

signals:
    void changed();

private:
    DeviceProfile *m_device = nullptr;
};
