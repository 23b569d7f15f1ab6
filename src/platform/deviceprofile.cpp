/*
 * Keeps the idiom, system version, appearance and scale, and announces a change to them through
 * the one changed signal. configure sets all four and decides through m_followsSystem whether the
 * desktop's color scheme counts. While it does, the source given to followColorScheme feeds
 * applyColorScheme, at once and on later signals, so the two may be called in either order.
 */
#include "deviceprofile.h"
#include "colorschemesource.h"
#include <QGuiApplication>
#include <QPalette>

void DeviceProfile::setIdiom(const QString &idiom)
{
    m_idiom = idiom;
    emit changed();
}

void DeviceProfile::setOsVersion(double v)
{
    m_osVersion = v;
    emit changed();
}

// Leaves m_followsSystem alone, so while the system is followed the source's next signal replaces
// this value.
void DeviceProfile::setColorScheme(const QString &scheme)
{
    m_colorScheme = scheme;
    emit changed();
}

void DeviceProfile::setScale(double s)
{
    m_scale = s;
    emit changed();
}

void DeviceProfile::configure(const DeviceOptions &options)
{
    m_idiom = options.idiom == Idiom::Tablet ? QStringLiteral("tablet") : QStringLiteral("phone");
    // "18.3" reads as 18.3, as the screens compare versions as numbers.
    m_osVersion = QStringLiteral("%1.%2").arg(options.osVersion.majorVersion()).arg(options.osVersion.minorVersion()).toDouble();
    m_followsSystem = !options.appearance;
    if (!options.appearance) {
        applyColorScheme();
    } else {
        switch (*options.appearance) {
        case Appearance::Light: m_colorScheme = QStringLiteral("light"); break;
        case Appearance::Dark: m_colorScheme = QStringLiteral("dark"); break;
        case Appearance::Unspecified: m_colorScheme = QStringLiteral("unspecified"); break;
        }
    }
    m_scale = options.scale;
    emit changed();
}

void DeviceProfile::followColorScheme(ColorSchemeSource *source)
{
    // Drops both connections to the old source; otherwise its destruction would clear m_source
    // while that points at the new one.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (!source)
        return;
    connect(source, &QObject::destroyed, this, [this] { m_source = nullptr; });
    connect(source, &ColorSchemeSource::schemeChanged, this, [this] {
        if (!m_followsSystem)
            return;
        const QString before = m_colorScheme;
        applyColorScheme();
        if (m_colorScheme != before)
            emit changed();
    });
    if (m_followsSystem) {
        const QString before = m_colorScheme;
        applyColorScheme();
        if (m_colorScheme != before)
            emit changed();
    }
}

void DeviceProfile::applyColorScheme()
{
    // No source, no answer yet and NoPreference all match neither test below and end at the
    // palette.
    const auto scheme = m_source ? m_source->scheme() : std::nullopt;
    if (scheme == ColorSchemeSource::Scheme::Dark) {
        m_colorScheme = QStringLiteral("dark");
        return;
    }
    if (scheme == ColorSchemeSource::Scheme::Light) {
        m_colorScheme = QStringLiteral("light");
        return;
    }
    // No palette without a GUI application (a headless tool or test).
    const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    // Lightness runs from 0 to 255: a window color of #202020 has 32 and counts as dark, #f0f0f0
    // has 240 and counts as light.
    const bool dark = gui && QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    m_colorScheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
}
