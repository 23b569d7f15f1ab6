#pragma once
// What the icon painter needs from the preferences, the device and the data folder, in
// one object for everything that draws. Created once with the other shared objects;
// QML items take it from their engine when they are complete (RenderSettingsLookup).
#include "datalocation.h"
#include "rendercontext.h"
#include <QObject>

class preferences;
class DeviceProfile;

class RenderSettings : public QObject
{
    Q_OBJECT

public:
    RenderSettings(preferences *prefs, DeviceProfile *device, DataLocation location, QObject *parent = nullptr);

    // At the device's display scale: exported pictures and the headless commands.
    [[nodiscard]] RenderContext context() const;
    // At `scale` pixels per point: an item on screen draws at its window's.
    [[nodiscard]] RenderContext context(double scale) const;

signals:
    // The icon size, the frame, the appearance or the display scale changed.
    void changed();

private:
    void deviceChanged();

    preferences *m_prefs;
    DeviceProfile *m_device;
    DataLocation m_location;
    bool m_dark;
    double m_scale;
};
