#pragma once
// The render settings a QML item draws with: the one its engine hands out.
class QObject;
class RenderSettings;

namespace RenderSettingsLookup {
// Null for an object made outside QML, which then draws with the painter's defaults.
[[nodiscard]] RenderSettings *of(const QObject *item);
} // namespace RenderSettingsLookup
