#pragma once
// Where the desktop's light/dark preference comes from, and a fixed one for tests.
#include <QObject>
#include <optional>

class ColorSchemeSource : public QObject
{
    Q_OBJECT
public:
    // The freedesktop values: 0 no preference, 1 prefer dark, 2 prefer light.
    enum class Scheme { NoPreference = 0, Dark = 1, Light = 2 };
    using QObject::QObject;

    // nullopt until the source has an answer, or when it has none (no desktop service).
    [[nodiscard]] virtual std::optional<Scheme> scheme() const = 0;

signals:
    // The desktop's preference changed, or was first learnt.
    void schemeChanged();
};

// A preference set by hand: tests, and runs without a desktop to ask.
class FixedColorScheme : public ColorSchemeSource
{
    Q_OBJECT
public:
    using ColorSchemeSource::ColorSchemeSource;
    [[nodiscard]] std::optional<Scheme> scheme() const override { return m_scheme; }
    void setScheme(std::optional<Scheme> scheme)
    {
        m_scheme = scheme;
        emit schemeChanged();
    }

private:
    std::optional<Scheme> m_scheme;
};
