#pragma once
// Where the window opens and how large: the last place it had, when that still lies on a
// screen, else the device's shape made to fit the screen's free area. Pure geometry, so it
// is tested without a display.
#include <QList>
#include <QRect>
#include <QSize>
#include <optional>

class UserDefaults;

namespace WindowPlacement {
// The smallest window the screens still lay out in.
inline constexpr QSize minimumSize{320, 400};
// Room kept for the window's frame and title bar, which the free area does not count.
inline constexpr QSize frameAllowance{16, 48};

// The design size (the phone's or tablet's logical screen) made to fit `available`: as is
// when it fits, else shrunk keeping its shape down to the minimum width, then only in
// height. Never above the free area, never below the minimum unless the screen is smaller.
[[nodiscard]] QSize fitted(QSize design, QRect available);
// The minimum size for windows on `available`: minimumSize, or less on a tinier screen.
[[nodiscard]] QSize minimumFor(QRect available);
// A remembered geometry, kept when its middle lies on one of the screens' free areas,
// with its size brought within that area; nullopt when it lies on no screen (a monitor
// unplugged) or is not a usable size.
[[nodiscard]] std::optional<QRect> restored(QRect saved, const QList<QRect> &available);

// The geometry the window had when it last closed ("x,y,width,height"), in the user defaults.
inline constexpr const char *defaultsKey = "windowGeometry";
[[nodiscard]] std::optional<QRect> load(const UserDefaults &defaults);
void save(UserDefaults &defaults, QRect geometry);
} // namespace WindowPlacement
