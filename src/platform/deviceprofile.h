#pragma once
// What the phone platform would tell about the device: idiom, system version,
// appearance and display scale. Set from the command line or the environment.
#include <QObject>
#include <QStringList>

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

    // Reads LUMORA_DEVICE, LUMORA_OS_VERSION, LUMORA_APPEARANCE, LUMORA_SCALE, then the
    // options --device, --os-version, --appearance, --scale (options win). Returns an
    // error text for a bad value, empty when all is well.
    QString configure(const QStringList &arguments);

signals:
    void changed();

private:
    QString m_idiom = QStringLiteral("phone");
    double m_osVersion = newestOsVersion;
    QString m_colorScheme = QStringLiteral("light");
    double m_scale = 3.0;
};
