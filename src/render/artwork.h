#pragma once
// Our own procedural artwork: every picture name the catalogue, the previews and the
// renderer use, generated at the size asked for, deterministic, cached.
#include <QImage>
#include <QStringList>

namespace Artwork {
// True when `name` is one of our generated pictures.
[[nodiscard]] bool has(const QString &name);
// The picture at exactly `pixelSize`; a null image for an unknown name.
[[nodiscard]] QImage image(const QString &name, const QSize &pixelSize);
[[nodiscard]] QStringList names();
} // namespace Artwork
