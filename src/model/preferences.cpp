/*
 * Reads and writes settings in a UserDefaults store under string keys, keeping no copy of the
 * values. A setter goes through write(), which emits willChange and then hands the value to the
 * store; the matching Changed signal is emitted only by the constructor's handler for the store's
 * valueChanged. Getters pass the stored variant through typed(), which checks its type and
 * substitutes a fallback, except shareAnalytics(), which looks at the raw JSON. The two counters
 * also have an increment path that reads and writes inside one store update.
 */
#include "preferences.h"
#include <QLoggingCategory>
#include <QMetaMethod>
#include <limits>

Q_LOGGING_CATEGORY(lcPreferences, "lumora.preferences")

namespace {
const QString shareKey = QStringLiteral("shareAnalytics");
constexpr double minIconSize = 75;
constexpr double maxIconSize = 115;
} // namespace

preferences::preferences(UserDefaults *store, QObject *parent) : QObject(parent), m_store(store)
{
    // A change made straight in the store (tests, the haptic gate's writers) reaches observers too.
    connect(m_store, &UserDefaults::valueChanged, this, [this](const QString &key) {
        // The key is turned into a signal signature, so "iconSize" looks up "iconSizeChanged()". A
        // key without such a signal gives -1 and is ignored, so the store may hold keys this class
        // does not know.
        const int idx = metaObject()->indexOfSignal(QByteArray(key.toLatin1() + "Changed()").constData());
        if (idx >= 0)
            metaObject()->method(idx).invoke(this);
    });
    connect(m_store, &UserDefaults::saveFailed, this, &preferences::saveFailed);
    // Sharing is opt-out: a choice that was stored but cannot be read any more stays "off"
    // until the user chooses again, rather than falling back to the default "on".
    if (m_store->wasDamaged() && !m_store->rawValue(shareKey).isBool()) {
        qCWarning(lcPreferences) << "The stored analytics choice could not be read; sharing stays off";
        // Stored explicitly because shareAnalytics() reads an absent value as on; leaving the key
        // missing after damage would turn sharing on.
        m_store->setValue(shareKey, false);
    }
}

void preferences::write(const QString &key, const QVariant &value)
{
    // Must come before setValue, so that a listener reading the property here still gets the old
    // value.
    emit willChange(key);
    m_store->setValue(key, value);
}

namespace {
// Accepts a variant only when its stored type fits T, instead of relying on QVariant's own
// conversions: the text "5" read as int gives the fallback, not 5. An invalid variant gives the
// fallback too.
template<typename T> T typed(const QVariant &v, T fallback)
{
    if constexpr (std::is_same_v<T, bool>)
        return v.typeId() == QMetaType::Bool ? v.toBool() : fallback;
    else if constexpr (std::is_same_v<T, QString>)
        return v.typeId() == QMetaType::QString ? v.toString() : fallback;
    else if constexpr (std::is_same_v<T, int>) {
        // Counters: a stored number beyond the type's range reads as its end, never wraps.
        if (v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Int && v.typeId() != QMetaType::LongLong)
            return fallback;
        // A double such as 3e10 is clamped to 2147483647 before the cast, since converting an
        // out-of-range double to int is undefined; 2.9 becomes 2. NaN has to be sorted out first
        // because no bound holds it.
        const double d = v.toDouble();
        if (!(d == d))
            return fallback;
        return int(qBound<double>(std::numeric_limits<int>::min(), d, std::numeric_limits<int>::max()));
    } else
        return (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) ? v.value<T>() : fallback;
}

int saturatedIncrement(int value)
{
    // Adding 1 to the largest int would be signed overflow, which is undefined.
    return value == std::numeric_limits<int>::max() ? value : value + 1;
}
} // namespace

double preferences::iconSize() const
{
    const double stored = typed<double>(m_store->value(QStringLiteral("iconSize")), 100.0);
    // Only the slider writes this; anything outside its range did not come from it.
    const double size = stored == stored ? qBound(minIconSize, stored, maxIconSize) : 100.0;
    // A stored 130 yields 115 and is logged once, not on each read; a later 140 is logged again.
    // The stored number itself is left as it is.
    if (size != stored && m_warnedIconSize != stored) {
        m_warnedIconSize = stored;
        qCWarning(lcPreferences) << "Stored icon size" << stored << "is outside" << minIconSize << "to" << maxIconSize << "; using" << size;
    }
    return size;
}
void preferences::setIconSize(double value) { write(QStringLiteral("iconSize"), value); }
bool preferences::returnAfterInstall() const { return typed<bool>(m_store->value(QStringLiteral("returnAfterInstall")), true); }
void preferences::setReturnAfterInstall(bool value) { write(QStringLiteral("returnAfterInstall"), value); }
bool preferences::hideMockupPreview() const { return typed<bool>(m_store->value(QStringLiteral("hideMockupPreview")), false); }
void preferences::setHideMockupPreview(bool value) { write(QStringLiteral("hideMockupPreview"), value); }
bool preferences::hideWallpaperThemes() const { return typed<bool>(m_store->value(QStringLiteral("hideWallpaperThemes")), false); }
void preferences::setHideWallpaperThemes(bool value) { write(QStringLiteral("hideWallpaperThemes"), value); }
QString preferences::customWallpaper() const { return typed<QString>(m_store->value(QStringLiteral("customWallpaper")), QString()); }
void preferences::setCustomWallpaper(const QString &value) { write(QStringLiteral("customWallpaper"), value); }
bool preferences::shareAnalytics() const
{
    // Absent: the default, on. Present but not a flag: not a choice we can read, so off.
    const QJsonValue v = m_store->rawValue(shareKey);
    return v.isUndefined() ? true : v.toBool(false);
}
// The literal must stay equal to shareKey, which the getter and the constructor use.
void preferences::setShareAnalytics(bool value) { write(QStringLiteral("shareAnalytics"), value); }
bool preferences::hapticFeedbackEnabled() const { return typed<bool>(m_store->value(QStringLiteral("hapticFeedbackEnabled")), true); }
void preferences::setHapticFeedbackEnabled(bool value) { write(QStringLiteral("hapticFeedbackEnabled"), value); }
int preferences::timesViewedThemes() const { return typed<int>(m_store->value(QStringLiteral("timesViewedThemes")), 0); }
void preferences::setTimesViewedThemes(int value) { write(QStringLiteral("timesViewedThemes"), value); }
bool preferences::compactGallery() const { return typed<bool>(m_store->value(QStringLiteral("compactGallery")), false); }
void preferences::setCompactGallery(bool value) { write(QStringLiteral("compactGallery"), value); }
int preferences::appLaunchCount() const { return typed<int>(m_store->value(QStringLiteral("appLaunchCount")), 0); }
// Replaces the count outright. Counting with a read followed by this setter could lose another
// process's step, so use incrementAppLaunchCount() for that.
void preferences::setAppLaunchCount(int value) { write(QStringLiteral("appLaunchCount"), value); }
bool preferences::hasShownVireoPromotion() const { return typed<bool>(m_store->value(QStringLiteral("hasShownVireoPromotion")), false); }
void preferences::setHasShownVireoPromotion(bool value) { write(QStringLiteral("hasShownVireoPromotion"), value); }
bool preferences::applyAntiMaskingFrame() const { return typed<bool>(m_store->value(QStringLiteral("applyAntiMaskingFrame")), true); }
void preferences::setApplyAntiMaskingFrame(bool value) { write(QStringLiteral("applyAntiMaskingFrame"), value); }

void preferences::increment(const QString &key)
{
    emit willChange(key);
    // Read and written as one step on the file, so two processes counting at once both count.
    m_store->update(key, [](const QJsonValue &v) { return QJsonValue(saturatedIncrement(typed<int>(v.toVariant(), 0))); });
}
void preferences::incrementAppLaunchCount() { increment(QStringLiteral("appLaunchCount")); }
void preferences::incrementTimesViewedThemes() { increment(QStringLiteral("timesViewedThemes")); }
