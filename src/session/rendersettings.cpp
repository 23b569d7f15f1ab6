/*
 * Gathers what a drawing depends on into a RenderContext and announces when it changes. Preference
 * signals are forwarded as they are, while device signals first pass a comparison with the last
 * appearance and scale seen. Those stored copies serve only that comparison: a context is built
 * from the live preferences and device on each call.
 */
#include "rendersettings.h"
#include "deviceprofile.h"
#include "preferences.h"

RenderSettings::RenderSettings(preferences *prefs, DeviceProfile *device, DataLocation location, QObject *parent)
    : QObject(parent), m_prefs(prefs), m_device(device), m_location(std::move(location)), m_dark(device->isDark()),
      m_scale(device->scale())
{
    connect(m_prefs, &preferences::iconSizeChanged, this, &RenderSettings::changed);
    connect(m_prefs, &preferences::applyAntiMaskingFrameChanged, this, &RenderSettings::changed);
    connect(m_device, &DeviceProfile::changed, this, &RenderSettings::deviceChanged);
}

void RenderSettings::deviceChanged()
{
    // The device also announces its idiom and system version, which draw nothing.
    if (m_device->isDark() == m_dark && m_device->scale() == m_scale)
        return;
    // Stored before the signal, so a device notification arriving during it is compared with the
    // new values.
    m_dark = m_device->isDark();
    m_scale = m_device->scale();
    emit changed();
}

RenderContext RenderSettings::context() const
{
    return context(m_device->scale());
}

RenderContext RenderSettings::context(double scale) const
{
    RenderContext ctx;
    ctx.customSymbolsDir = m_location.customSymbolsDir();
    ctx.customLayersDir = m_location.customLayersDir();
    ctx.iconSizePercent = m_prefs->iconSize();
    ctx.applyAntiMaskingFrame = m_prefs->applyAntiMaskingFrame();
    ctx.scale = scale;
    ctx.dark = m_device->isDark();
    return ctx;
}
