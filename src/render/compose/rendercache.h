#pragma once
// The drawn pictures of recent plans, by the plan's key, within the renderer's one memory
// budget. Safe from any thread.
#include <QByteArray>
#include <QImage>
#include <optional>

namespace RenderCache {
[[nodiscard]] std::optional<QImage> find(const QByteArray &key);
// Keeps `image` unless it is too large for its place: full-size exported pictures are
// drawn once each, and keeping them would push out hundreds of small tiles that the
// screens redraw all the time.
void insert(const QByteArray &key, const QImage &image);
void clear();
} // namespace RenderCache
