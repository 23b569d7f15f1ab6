#pragma once
// Our PNG writer for exported pictures. Encoding a 1500 × 1500 picture dominates an
// export, so it is built for speed: libdeflate's whole-buffer compressor at a fast
// level, one cheap row filter, and RGB instead of RGBA when the picture is opaque
// (an exported picture's background covers it). Thread-safe; no shared state.
#include <QByteArray>
#include <QImage>

namespace PngEncoder {
enum class Filter { None, Sub, Up, Paeth };

struct Options {
    int level = 1;            // libdeflate level 0 (stored) to 12
    Filter filter = Filter::Up;
};

// An empty array for a null image.
[[nodiscard]] QByteArray encode(const QImage &image, const Options &options = {});
} // namespace PngEncoder
