/*
 * Looks a named colour up on every read, in the appearance the device profile reports, and passes
 * the profile's change on as `changed` so that bindings read again.
 */
#include "style.h"
#include "colors.h"
#include "sharedobjects.h"

Style::Style(QObject *parent) : Style(DeviceSingleton::instance, parent) {}

Style::Style(DeviceProfile *device, QObject *parent) : QObject(parent), m_device(device)
{
    if (m_device)
        connect(m_device, &DeviceProfile::changed, this, &Style::changed);
}

// No profile reads as light.
bool Style::dark() const { return m_device && m_device->isDark(); }

QColor Style::color(const QString &name) const { return NamedColors::color(name, dark()); }

QString Style::hex(const QColor &color) const { return hexFromColor(color).value_or(QString()); }

QColor Style::fromHex(const QString &text) const { return colorFromHex(text); }
