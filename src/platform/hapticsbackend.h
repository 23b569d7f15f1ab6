#pragma once
// What produces haptic feedback. The desktop has no actuator, so its backend records
// each feedback and writes it to the debug log (category lumora.haptics); tests read
// the record.
#include <QList>
#include <QString>

class HapticsBackend
{
public:
    // The feedback kinds, in the order of the button style's cases.
    enum Feedback { ImpactLight, ImpactMedium, ImpactHeavy, NotificationSuccess, NotificationError,
                    NotificationWarning, SelectionChanged };

    virtual ~HapticsBackend() = default;
    virtual void play(Feedback feedback) = 0;

    [[nodiscard]] static QString name(Feedback feedback);
};

class RecordingHapticsBackend : public HapticsBackend
{
public:
    void play(Feedback feedback) override;
    [[nodiscard]] const QList<Feedback> &played() const { return m_played; }
    void clear() { m_played.clear(); }

private:
    QList<Feedback> m_played;
};
