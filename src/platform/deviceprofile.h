#pragma once
// What the phone platform would tell about the device: idiom, system version,
// appearance and display scale. Set from typed options (the command line's).
#include <QObject>
#include <QVersionNumber>
#include <optional>

struct DeviceOptions;
class ColorSchemeSource;

class DeviceProfile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isTablet READ isTablet NOTIFY changed)
    Q_PROPERTY(QString idiom READ idiom NOTIFY changed)
    Q_PROPERTY(double osVersion READ osVersion NOTIFY changed)
    Q_PROPERTY(int osMajor READ osMajor NOTIFY changed)
    Q_PROPERTY(bool usesGlass READ usesGlass NOTIFY changed)
    Q_PROPERTY(QString colorScheme READ colorScheme NOTIFY changed)
    Q_PROPERTY(bool isDark READ isDark NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)

public:
    static constexpr double newestOsVersion = 26.0;
    enum class Idiom { Phone, Tablet };
    // Unspecified: what the system reports when it has no preference.
    enum class Appearance { Light, Dark, Unspecified };

    explicit DeviceProfile(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] bool isTablet() const { return m_idiom == QLatin1String("tablet"); }
    [[nodiscard]] QString idiom() const { return m_idiom; }
    [[nodiscard]] double osVersion() const { return m_osVersion; }
    [[nodiscard]] int osMajor() const { return int(m_osVersion); }
    // Version 26 and later draw the main buttons in the glass style.
    [[nodiscard]] bool usesGlass() const { return m_osVersion >= 26.0; }
    // "dark", "light", or anything else the system reports ("unspecified").
    [[nodiscard]] QString colorScheme() const { return m_colorScheme; }
    [[nodiscard]] bool isDark() const { return m_colorScheme == QLatin1String("dark"); }
    [[nodiscard]] double scale() const { return m_scale; }

    void setIdiom(const QString &idiom);
    void setOsVersion(double v);
    void setColorScheme(const QString &scheme);
    void setScale(double s);

    void configure(const DeviceOptions &options);
    // With the system's appearance (none forced), follows the desktop's preference from
    // `source` as it changes; where it states none, the palette decides. A forced
    // appearance ignores the source.
    void followColorScheme(ColorSchemeSource *source);
    // No appearance was forced: the desktop's is used.
    [[nodiscard]] bool followsSystemAppearance() const { return m_followsSystem; }

signals:
    void changed();

private:
    void applyColorScheme();

    ColorSchemeSource *m_source = nullptr;
    bool m_followsSystem = false;
    QString m_idiom = QStringLiteral("phone");
    double m_osVersion = newestOsVersion;
    QString m_colorScheme = QStringLiteral("light");
    double m_scale = 3.0;
};

// The device a run pretends to be; the defaults are the newest phone at scale 3.
struct DeviceOptions {
    DeviceProfile::Idiom idiom = DeviceProfile::Idiom::Phone;
    QVersionNumber osVersion{26, 0};
    // nullopt: the system's appearance.
    std::optional<DeviceProfile::Appearance> appearance;
    double scale = 3.0;
};
