#include "blur.h"
#include <algorithm>
#include <cmath>
#include <vector>

std::array<int, 3> Blur::boxWidths(double sigma)
{
    constexpr int n = 3;
    const double ideal = std::sqrt(12.0 * sigma * sigma / n + 1.0);
    int wl = int(std::floor(ideal));
    if (wl % 2 == 0)
        --wl;
    wl = std::max(wl, 1);
    const int wu = wl + 2;
    const double mIdeal = (12.0 * sigma * sigma - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4.0);
    const int m = int(std::lround(mIdeal));
    std::array<int, 3> w{};
    for (int i = 0; i < n; ++i)
        w[size_t(i)] = i < m ? wl : wu;
    return w;
}

namespace {

// One box pass along a row: out[i] = mean of in[i-r … i+r], zero beyond the ends.
void boxRow(const uchar *in, uchar *out, int len, int r)
{
    if (r <= 0) {
        std::copy(in, in + len, out);
        return;
    }
    const int width = 2 * r + 1;
    // Fixed-point reciprocal: (sum * inv + half) >> 24 == round(sum / width).
    const quint32 inv = quint32((1u << 24) / width);
    const quint32 half = 1u << 23;
    quint32 sum = 0;
    for (int i = 0; i < std::min(r, len); ++i)
        sum += in[i];
    for (int i = 0; i < len; ++i) {
        if (i + r < len)
            sum += in[i + r];
        out[i] = uchar(std::min<quint32>((quint64(sum) * inv + half) >> 24, 255));
        if (i - r >= 0)
            sum -= in[i - r];
    }
}

// Three box passes along every row of a w×h byte buffer.
void blurRows(std::vector<uchar> &buf, int w, int h, const std::array<int, 3> &widths)
{
    std::vector<uchar> a(static_cast<size_t>(w)), b(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y) {
        uchar *row = buf.data() + size_t(y) * size_t(w);
        boxRow(row, a.data(), w, (widths[0] - 1) / 2);
        boxRow(a.data(), b.data(), w, (widths[1] - 1) / 2);
        boxRow(b.data(), row, w, (widths[2] - 1) / 2);
    }
}

void transpose(const std::vector<uchar> &in, std::vector<uchar> &out, int w, int h)
{
    out.resize(in.size());
    constexpr int B = 32;
    for (int by = 0; by < h; by += B)
        for (int bx = 0; bx < w; bx += B)
            for (int y = by; y < std::min(by + B, h); ++y)
                for (int x = bx; x < std::min(bx + B, w); ++x)
                    out[size_t(x) * size_t(h) + size_t(y)] = in[size_t(y) * size_t(w) + size_t(x)];
}

} // namespace

void Blur::gaussianAlpha(QImage &alpha, double sigma)
{
    if (alpha.isNull() || sigma <= 0.0)
        return;
    if (alpha.format() != QImage::Format_Alpha8)
        alpha = alpha.convertToFormat(QImage::Format_Alpha8);
    const int w = alpha.width(), h = alpha.height();
    std::vector<uchar> buf(size_t(w) * size_t(h)), t;
    for (int y = 0; y < h; ++y)
        std::copy_n(alpha.constScanLine(y), w, buf.data() + size_t(y) * size_t(w));
    const auto widths = boxWidths(sigma);
    blurRows(buf, w, h, widths);
    transpose(buf, t, w, h);
    blurRows(t, h, w, widths);
    transpose(t, buf, h, w);
    for (int y = 0; y < h; ++y)
        std::copy_n(buf.data() + size_t(y) * size_t(w), w, alpha.scanLine(y));
}

QImage Blur::shadowAlpha(const QImage &alpha, double sigma)
{
    QImage src = alpha.format() == QImage::Format_Alpha8 ? alpha : alpha.convertToFormat(QImage::Format_Alpha8);
    // Reduce so the blur works with a sigma of about 4 px; the lost detail is far
    // below what the blur itself removes.
    const int factor = std::clamp(int(sigma / 4.0), 1, 8);
    if (factor == 1 || src.width() < 4 * factor || src.height() < 4 * factor) {
        Blur::gaussianAlpha(src, sigma);
        return src;
    }
    const QSize full = src.size();
    QImage small = src.scaled(full / factor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (small.format() != QImage::Format_Alpha8)
        small = small.convertToFormat(QImage::Format_Alpha8);
    Blur::gaussianAlpha(small, sigma / factor);
    QImage back = small.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return back.format() == QImage::Format_Alpha8 ? back : back.convertToFormat(QImage::Format_Alpha8);
}
