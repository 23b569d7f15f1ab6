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

namespace {

// One axis of an area-averaging reduction from `size` to `smallSize` pixels: the source
// pixels each small pixel covers, with their shares of it (of 65536).
struct Span {
    int first;
    std::vector<quint32> weights;
};

std::vector<Span> spans(int size, int smallSize)
{
    std::vector<Span> out(static_cast<size_t>(smallSize));
    const double scale = double(size) / smallSize;
    for (int i = 0; i < smallSize; ++i) {
        const double start = i * scale, end = (i + 1) * scale;
        Span &s = out[size_t(i)];
        s.first = int(start);
        quint32 given = 0;
        for (int j = s.first; j < size && j < end; ++j) {
            const double cover = std::min(end, j + 1.0) - std::max(start, double(j));
            const auto w = quint32(std::lround(cover / scale * 65536));
            s.weights.push_back(w);
            given += w;
        }
        // The shares add up to exactly one whole.
        s.weights.back() += 65536 - given;
    }
    return out;
}

// Each small pixel is the mean of the area it covers, as a smooth scaling reduces.
QImage reduced(const QImage &src, const QSize &smallSize)
{
    const int w = src.width(), h = src.height(), ow = smallSize.width(), oh = smallSize.height();
    const std::vector<Span> xs = spans(w, ow), ys = spans(h, oh);
    // Across the rows first, kept at 8 more bits for the pass down the columns.
    std::vector<quint16> narrow(size_t(ow) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uchar *row = src.constScanLine(y);
        quint16 *o = narrow.data() + size_t(y) * size_t(ow);
        for (int x = 0; x < ow; ++x) {
            const Span &s = xs[size_t(x)];
            quint32 acc = 0;
            for (size_t k = 0; k < s.weights.size(); ++k)
                acc += row[s.first + int(k)] * s.weights[k];
            o[x] = quint16((acc + 128) >> 8);
        }
    }
    QImage out(smallSize, QImage::Format_Alpha8);
    std::vector<quint64> acc(static_cast<size_t>(ow));
    for (int y = 0; y < oh; ++y) {
        const Span &s = ys[size_t(y)];
        std::fill(acc.begin(), acc.end(), 0);
        for (size_t k = 0; k < s.weights.size(); ++k) {
            const quint16 *r = narrow.data() + size_t(s.first + int(k)) * size_t(ow);
            for (int x = 0; x < ow; ++x)
                acc[size_t(x)] += quint64(r[x]) * s.weights[k];
        }
        uchar *o = out.scanLine(y);
        for (int x = 0; x < ow; ++x)
            o[x] = uchar(acc[size_t(x)] >> 24);
    }
    return out;
}

// Where each enlarged pixel samples the small one: pixel centres aligned, edges held.
struct Tap {
    int i0, i1;
    quint32 w1; // weight of i1, of 256
};

std::vector<Tap> taps(int size, int smallSize)
{
    std::vector<Tap> t(static_cast<size_t>(size));
    const double scale = double(smallSize) / size;
    for (int x = 0; x < size; ++x) {
        const double at = std::clamp((x + 0.5) * scale - 0.5, 0.0, double(smallSize - 1));
        const int i0 = int(at);
        t[size_t(x)] = {i0, std::min(i0 + 1, smallSize - 1), quint32(std::lround((at - i0) * 256))};
    }
    return t;
}

// Bilinear enlargement to `size`, in two passes of 8-bit weights; the rows keep 16 bits
// between them so that only the final result is cut to 8.
QImage enlarged(const QImage &small, const QSize &size)
{
    const int sw = small.width(), sh = small.height(), w = size.width(), h = size.height();
    const std::vector<Tap> xs = taps(w, sw), ys = taps(h, sh);
    std::vector<quint16> wide(size_t(w) * size_t(sh));
    for (int y = 0; y < sh; ++y) {
        const uchar *row = small.constScanLine(y);
        quint16 *o = wide.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            const Tap &t = xs[size_t(x)];
            o[x] = quint16(row[t.i0] * (256 - t.w1) + row[t.i1] * t.w1);
        }
    }
    QImage out(size, QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        const Tap &t = ys[size_t(y)];
        const quint16 *r0 = wide.data() + size_t(t.i0) * size_t(w);
        const quint16 *r1 = wide.data() + size_t(t.i1) * size_t(w);
        uchar *o = out.scanLine(y);
        for (int x = 0; x < w; ++x)
            o[x] = uchar((r0[x] * (256 - t.w1) + r1[x] * t.w1) >> 16);
    }
    return out;
}

} // namespace

QImage Blur::shadowAlpha(const QImage &alpha, double sigma)
{
    QImage src = alpha.format() == QImage::Format_Alpha8 ? alpha : alpha.convertToFormat(QImage::Format_Alpha8);
    // Reduce so the blur works with a sigma of about 4 px; the lost detail is far
    // below what the blur itself removes. One channel all the way: a general scaler would
    // widen the mask to four channels and back, twice.
    const int factor = std::clamp(int(sigma / 4.0), 1, 8);
    if (factor == 1 || src.width() < 4 * factor || src.height() < 4 * factor) {
        Blur::gaussianAlpha(src, sigma);
        return src;
    }
    QImage small = reduced(src, src.size() / factor);
    Blur::gaussianAlpha(small, sigma / factor);
    return enlarged(small, src.size());
}
