#pragma once
// The position of an endless band: slides from 0 to −distance in `duration` ms at
// constant speed, then starts again. A band moves a few points a second, so rather than
// redraw it every frame the clock steps one device pixel at a time on a plain timer
// (which, unlike an animation, does not keep the scene graph rendering between steps).
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class BandClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY distanceChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(double pixelRatio READ pixelRatio WRITE setPixelRatio NOTIFY pixelRatioChanged)
    // Where the band is now, in points, on whole device pixels.
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)
    // Milliseconds between steps.
    Q_PROPERTY(int stepInterval READ stepInterval NOTIFY stepIntervalChanged)

public:
    explicit BandClock(QObject *parent = nullptr);

    [[nodiscard]] bool running() const { return m_running; }
    void setRunning(bool on);
    [[nodiscard]] double distance() const { return m_distance; }
    void setDistance(double distance);
    [[nodiscard]] int duration() const { return m_duration; }
    void setDuration(int ms);
    [[nodiscard]] double pixelRatio() const { return m_pixelRatio; }
    void setPixelRatio(double ratio);
    [[nodiscard]] double offset() const { return m_offset; }
    [[nodiscard]] int stepInterval() const;

    // The offset `elapsedMs` after the start, on whole device pixels.
    Q_INVOKABLE [[nodiscard]] double offsetAt(double elapsedMs) const;

signals:
    void runningChanged();
    void distanceChanged();
    void durationChanged();
    void pixelRatioChanged();
    void offsetChanged();
    void stepIntervalChanged();

private:
    void setOffset(double offset);
    void step();
    void restartTimer();

    QTimer m_timer;
    QElapsedTimer m_elapsed;
    bool m_running = false;
    double m_distance = 0;
    int m_duration = 200000;
    double m_pixelRatio = 1;
    double m_offset = 0;
};
