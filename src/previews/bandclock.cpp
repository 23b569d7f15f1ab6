/*
 * Turns elapsed time into an offset that runs from 0 towards minus the distance over each
 * duration, then starts over. The timer only decides when to look: step() works the position out
 * from m_elapsed, so late ticks cause no drift.
 */
#include "bandclock.h"
#include <algorithm>
#include <cmath>

BandClock::BandClock(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BandClock::step);
}

void BandClock::setRunning(bool on)
{
    if (m_running == on)
        return;
    m_running = on;
    // Each time the band comes on screen it starts again from its beginning.
    m_elapsed.start();
    // Shows the start at once instead of at the first tick, and puts the band back there when it
    // stops.
    setOffset(0);
    restartTimer();
    emit runningChanged();
}

void BandClock::setDistance(double distance)
{
    if (m_distance == distance)
        return;
    m_distance = distance;
    emit distanceChanged();
    emit stepIntervalChanged();
    restartTimer();
}

void BandClock::setDuration(int ms)
{
    if (m_duration == ms)
        return;
    m_duration = ms;
    emit durationChanged();
    emit stepIntervalChanged();
    restartTimer();
}

void BandClock::setPixelRatio(double ratio)
{
    if (m_pixelRatio == ratio || ratio <= 0)
        return;
    m_pixelRatio = ratio;
    emit pixelRatioChanged();
    emit stepIntervalChanged();
    restartTimer();
}

int BandClock::stepInterval() const
{
    // One tick per device pixel: a distance of 300 at ratio 2 over 30000 ms is 600 pixels, so 50
    // ms. Zero means there is nothing to animate.
    const double pixels = m_distance * m_pixelRatio;
    if (pixels <= 0 || m_duration <= 0)
        return 0;
    // Never faster than the display refreshes.
    return std::max(16, int(double(m_duration) / pixels));
}

double BandClock::offsetAt(double elapsedMs) const
{
    if (m_duration <= 0 || m_distance <= 0)
        return 0;
    // With those values, 31025 ms wraps to 1025, which is 10.25 along or 20.5 device pixels;
    // rounded down to 20, the offset is -10.
    const double along = std::fmod(std::max(0.0, elapsedMs), double(m_duration)) / double(m_duration) * m_distance;
    // Whole device pixels keep the tiles as sharp as when they stand still.
    return -std::floor(along * m_pixelRatio) / m_pixelRatio;
}

void BandClock::setOffset(double offset)
{
    if (m_offset == offset)
        return;
    m_offset = offset;
    emit offsetChanged();
}

void BandClock::step()
{
    setOffset(offsetAt(double(m_elapsed.elapsed())));
}

void BandClock::restartTimer()
{
    // Starting an active timer replaces its interval; m_elapsed is left alone, so the band keeps
    // its place in the cycle.
    const int interval = stepInterval();
    if (m_running && interval > 0)
        m_timer.start(interval);
    else
        m_timer.stop();
}
