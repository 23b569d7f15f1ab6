/*
 * Turns style names into feedback kinds and passes them to a backend if the user's setting allows.
 * impact(), notification() and play(QString) look the name up with feedbackNamed(), and they and
 * selection() end in play(Feedback), the one place that checks isEnabled(). Unknown names are
 * logged even while feedback is off, because the lookup comes before that check.
 */
#include "hapticmanager.h"
#include <QLoggingCategory>
#include <optional>

Q_LOGGING_CATEGORY(lcHaptics, "lumora.haptics")

QString HapticsBackend::name(Feedback feedback)
{
    switch (feedback) {
    case ImpactLight: return QStringLiteral("impact light");
    case ImpactMedium: return QStringLiteral("impact medium");
    case ImpactHeavy: return QStringLiteral("impact heavy");
    case NotificationSuccess: return QStringLiteral("notification success");
    case NotificationError: return QStringLiteral("notification error");
    case NotificationWarning: return QStringLiteral("notification warning");
    case SelectionChanged: return QStringLiteral("selection changed");
    }
    // Reached only by a value outside the enum, which yields an empty name.
    return {};
}

void RecordingHapticsBackend::play(Feedback feedback)
{
    // The record grows until clear() is called.
    m_played.append(feedback);
    qCDebug(lcHaptics).noquote() << "Haptic feedback:" << name(feedback);
}

HapticManager::HapticManager(StoredValue store, HapticsBackend *backend, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_backend(backend)
{
}

bool HapticManager::isEnabled() const
{
    const QJsonValue v = m_store(QStringLiteral("hapticFeedbackEnabled"));
    // Only a stored boolean false closes the gate: the string "false" or the number 0 leaves it
    // open.
    return !(v.isBool() && !v.toBool());
}

void HapticManager::play(HapticsBackend::Feedback feedback)
{
    // m_backend is used unchecked and never deleted here, so it must be non-null and outlive its
    // use.
    if (isEnabled())
        m_backend->play(feedback);
}

namespace {
std::optional<HapticsBackend::Feedback> feedbackNamed(const QString &style)
{
    using F = HapticsBackend;
    static const std::pair<const char *, F::Feedback> table[] = {
        {"light", F::ImpactLight},          {"medium", F::ImpactMedium},
        {"heavy", F::ImpactHeavy},          {"success", F::NotificationSuccess},
        {"error", F::NotificationError},    {"warning", F::NotificationWarning},
        {"selection", F::SelectionChanged},
    };
    for (const auto &[name, feedback] : table) {
        // The comparison is case-sensitive: "Light" is unknown.
        if (style == QLatin1String(name))
            return feedback;
    }
    return std::nullopt;
}
} // namespace

void HapticManager::impact(const QString &style)
{
    const auto f = feedbackNamed(style);
    // Relies on the enum order: impacts are 0 to 2, so "success" (3) is found in the table but
    // refused here.
    if (f && *f <= HapticsBackend::ImpactHeavy)
        play(*f);
    else
        qCWarning(lcHaptics) << "Unknown impact style" << style;
}

void HapticManager::notification(const QString &type)
{
    const auto f = feedbackNamed(type);
    // Accepts 3 to 5 only; a kind inserted into the enum elsewhere would shift this range.
    if (f && *f >= HapticsBackend::NotificationSuccess && *f <= HapticsBackend::NotificationWarning)
        play(*f);
    else
        qCWarning(lcHaptics) << "Unknown notification type" << type;
}

void HapticManager::selection()
{
    play(HapticsBackend::SelectionChanged);
}

void HapticManager::play(const QString &feedbackStyle)
{
    if (const auto f = feedbackNamed(feedbackStyle))
        play(*f);
    else
        qCWarning(lcHaptics) << "Unknown feedback style" << feedbackStyle;
}
