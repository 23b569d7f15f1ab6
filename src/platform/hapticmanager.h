#pragma once
// Haptic feedback behind the user's on/off setting. Keeps no state of its own: the gate
// is read from the user-defaults store at each call, so it agrees with the settings
// toggle at once.
#include "hapticsbackend.h"
#include <QJsonValue>
#include <QObject>
#include <functional>

class HapticManager : public QObject
{
    Q_OBJECT
public:
    // One entry of the user-defaults store as stored (undefined when absent). The store
    // lives a layer up; the gate needs nothing else of it.
    using StoredValue = std::function<QJsonValue(const QString &key)>;

    HapticManager(StoredValue store, HapticsBackend *backend, QObject *parent = nullptr);

    // Open unless the store holds the flag false under "hapticFeedbackEnabled"; a missing
    // value or a value of another type counts as enabled.
    [[nodiscard]] Q_INVOKABLE bool isEnabled() const;

    // style: "light", "medium" or "heavy".
    Q_INVOKABLE void impact(const QString &style);
    // type: "success", "warning" or "error".
    Q_INVOKABLE void notification(const QString &type);
    Q_INVOKABLE void selection();
    // A button style's case: light, medium, heavy, success, error, warning, selection.
    Q_INVOKABLE void play(const QString &feedbackStyle);

    void play(HapticsBackend::Feedback feedback);

private:
    StoredValue m_store;
    HapticsBackend *m_backend;
};
