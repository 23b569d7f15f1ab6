/*
 * Presents settings as Qt properties whose names do double duty: each is also the key in the store
 * and the stem of its change signal. Setters announce a change with willChange, and the property's
 * own signal follows when the store reports the new value. Writes made directly on the store raise
 * the property signal as well, but not willChange.
 */
#pragma once
// Typed access to the user's settings and counters; every read goes to the store,
// every write notifies observers first and then stores the value.
#include "userdefaults.h"
#include <QObject>

// A new property needs a key, a property name and a "<key>Changed()" signal without arguments that
// all agree, because the constructor finds the signal by name at run time. A mismatch compiles,
// yet bindings would not be told of changes.
class preferences : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(bool returnAfterInstall READ returnAfterInstall WRITE setReturnAfterInstall NOTIFY returnAfterInstallChanged)
    Q_PROPERTY(bool hideMockupPreview READ hideMockupPreview WRITE setHideMockupPreview NOTIFY hideMockupPreviewChanged)
    Q_PROPERTY(bool hideWallpaperThemes READ hideWallpaperThemes WRITE setHideWallpaperThemes NOTIFY hideWallpaperThemesChanged)
    Q_PROPERTY(QString customWallpaper READ customWallpaper WRITE setCustomWallpaper NOTIFY customWallpaperChanged)
    Q_PROPERTY(bool shareAnalytics READ shareAnalytics WRITE setShareAnalytics NOTIFY shareAnalyticsChanged)
    Q_PROPERTY(bool hapticFeedbackEnabled READ hapticFeedbackEnabled WRITE setHapticFeedbackEnabled NOTIFY hapticFeedbackEnabledChanged)
    Q_PROPERTY(int timesViewedThemes READ timesViewedThemes WRITE setTimesViewedThemes NOTIFY timesViewedThemesChanged)
    Q_PROPERTY(bool compactGallery READ compactGallery WRITE setCompactGallery NOTIFY compactGalleryChanged)
    Q_PROPERTY(int appLaunchCount READ appLaunchCount WRITE setAppLaunchCount NOTIFY appLaunchCountChanged)
    Q_PROPERTY(bool hasShownVireoPromotion READ hasShownVireoPromotion WRITE setHasShownVireoPromotion NOTIFY hasShownVireoPromotionChanged)
    Q_PROPERTY(bool applyAntiMaskingFrame READ applyAntiMaskingFrame WRITE setApplyAntiMaskingFrame NOTIFY applyAntiMaskingFrameChanged)

public:
    explicit preferences(UserDefaults *store, QObject *parent = nullptr);
    // Hands out the same store this object listens to; a value set through it skips willChange.
    [[nodiscard]] UserDefaults *store() const { return m_store; }

    // Lies within 75 to 115 whatever is stored: 60 reads as 75, and a value that is not a number
    // at all reads as 100.
    [[nodiscard]] double iconSize() const;
    void setIconSize(double value);
    [[nodiscard]] bool returnAfterInstall() const;
    void setReturnAfterInstall(bool value);
    [[nodiscard]] bool hideMockupPreview() const;
    void setHideMockupPreview(bool value);
    [[nodiscard]] bool hideWallpaperThemes() const;
    void setHideWallpaperThemes(bool value);
    [[nodiscard]] QString customWallpaper() const;
    void setCustomWallpaper(const QString &value);
    // True when nothing is stored; a stored value that is not a bool reads as false.
    [[nodiscard]] bool shareAnalytics() const;
    void setShareAnalytics(bool value);
    [[nodiscard]] bool hapticFeedbackEnabled() const;
    void setHapticFeedbackEnabled(bool value);
    [[nodiscard]] int timesViewedThemes() const;
    void setTimesViewedThemes(int value);
    [[nodiscard]] bool compactGallery() const;
    void setCompactGallery(bool value);
    [[nodiscard]] int appLaunchCount() const;
    void setAppLaunchCount(int value);
    [[nodiscard]] bool hasShownVireoPromotion() const;
    void setHasShownVireoPromotion(bool value);
    [[nodiscard]] bool applyAntiMaskingFrame() const;
    void setApplyAntiMaskingFrame(bool value);

    // Read, then write value + 1 (the counters only grow, and stop at the largest int).
    Q_INVOKABLE void incrementAppLaunchCount();
    Q_INVOKABLE void incrementTimesViewedThemes();

signals:
    // Sent before any value is stored.
    void willChange(const QString &key);
    void iconSizeChanged();
    void returnAfterInstallChanged();
    void hideMockupPreviewChanged();
    void hideWallpaperThemesChanged();
    void customWallpaperChanged();
    void shareAnalyticsChanged();
    void hapticFeedbackEnabledChanged();
    void timesViewedThemesChanged();
    void compactGalleryChanged();
    void appLaunchCountChanged();
    void hasShownVireoPromotionChanged();
    void applyAntiMaskingFrameChanged();
    // The store could not write a change; it holds until the app quits.
    void saveFailed(const QString &file, const QString &error);

private:
    // Emits willChange and stores the value, leaving the Changed signal to the store's report.
    void write(const QString &key, const QVariant &value);
    // Adds one in a single store update; a missing or non-numeric counter counts as 0 and so
    // becomes 1.
    void increment(const QString &key);

    // Not deleted here. The constructor uses it at once and getters read through it, so it must be
    // non-null and outlive this object's use.
    UserDefaults *m_store;
    // Mutable because the const getter iconSize() updates it. The start value lies inside the
    // allowed range, so the first out-of-range size differs from it and gets logged.
    mutable double m_warnedIconSize = 100; // the last out-of-range value logged
};
