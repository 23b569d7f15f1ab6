#include "blur.h"
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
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

// The pixel loops below are also built for AVX2, picked at load time where the processor
// has it: twice the lanes of the baseline's SSE2, and 32-bit multiplies in one step.

// One box pass down every column of a w×h byte buffer at once: out = mean of the rows
// y-r … y+r, zero beyond the ends. The running sums are one per column, so the work runs
// along whole rows (which vectorizes) rather than along a chain of dependent sums.
__attribute__((target_clones("avx2", "default"))) void boxColumns(const uchar *in, uchar *out, int w, int h, int r, std::vector<quint32> &sum)
{
    const int width = 2 * r + 1;
    // Fixed-point reciprocal: (sum * inv + half) >> 24 == round(sum / width); at most
    // 255 × 2^24 + 2^23, which 32 bits hold.
    const quint32 inv = quint32((1u << 24) / width);
    const quint32 half = 1u << 23;
    sum.assign(size_t(w), 0u);
    quint32 *s = sum.data();
    const auto add = [&](int y) {
        const uchar *row = in + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            s[x] += row[x];
    };
    for (int y = 0; y < std::min(r, h); ++y)
        add(y);
    for (int y = 0; y < h; ++y) {
        if (y + r < h)
            add(y + r);
        uchar *o = out + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            o[x] = uchar(std::min<quint32>((s[x] * inv + half) >> 24, 255u));
        if (y - r >= 0) {
            const uchar *row = in + size_t(y - r) * size_t(w);
            for (int x = 0; x < w; ++x)
                s[x] -= row[x];
        }
    }
}

// Three box passes down every column of a w×h byte buffer.
void blurColumns(std::vector<uchar> &buf, std::vector<uchar> &spare, int w, int h, const std::array<int, 3> &widths)
{
    spare.resize(buf.size());
    std::vector<quint32> sum;
    uchar *src = buf.data(), *dst = spare.data();
    for (const int width : widths) {
        const int r = (width - 1) / 2;
        if (r <= 0)
            continue;
        boxColumns(src, dst, w, h, r, sum);
        std::swap(src, dst);
    }
    if (src != buf.data())
        std::copy(src, src + buf.size(), buf.data());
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
    std::vector<uchar> spare;
    // Along the rows (as the columns of the transposed buffer), then down the columns.
    transpose(buf, t, w, h);
    blurColumns(t, spare, h, w, widths);
    transpose(t, buf, h, w);
    blurColumns(buf, spare, w, h, widths);
    for (int y = 0; y < h; ++y)
        std::copy_n(buf.data() + size_t(y) * size_t(w), w, alpha.scanLine(y));
}

namespace {

// One axis of an area-averaging reduction from `size` to `smallSize` pixels: the source
// pixels each small pixel covers, from first[i] on, with their shares of it (of 65536),
// `taps` a pixel (zero shares pad the shorter ones).
struct Spans {
    int taps = 0;
    std::vector<int> first;
    std::vector<quint32> weights; // taps per small pixel
};

Spans spans(int size, int smallSize)
{
    Spans out;
    const double scale = double(size) / smallSize;
    out.taps = int(std::ceil(scale)) + 1;
    out.first.resize(size_t(smallSize));
    out.weights.assign(size_t(smallSize) * size_t(out.taps), 0);
    for (int i = 0; i < smallSize; ++i) {
        const double start = i * scale, end = (i + 1) * scale;
        // Starts early enough that the taps never read past the last pixel.
        const int first = std::min(int(start), size - out.taps);
        out.first[size_t(i)] = first;
        quint32 *w = out.weights.data() + size_t(i) * size_t(out.taps);
        quint32 given = 0;
        int last = 0;
        for (int k = 0; k < out.taps; ++k) {
            const int j = first + k;
            const double cover = std::max(0.0, std::min(end, j + 1.0) - std::max(start, double(j)));
            w[k] = quint32(std::lround(cover / scale * 65536));
            given += w[k];
            if (w[k])
                last = k;
        }
        // The shares add up to exactly one whole.
        w[last] += 65536 - given;
    }
    return out;
}

// Each small pixel is the mean of the area it covers, as a smooth scaling reduces.
__attribute__((target_clones("avx2", "default"))) QImage reduced(const QImage &src, const QSize &smallSize)
{
    const int w = src.width(), ow = smallSize.width(), oh = smallSize.height();
    const Spans xs = spans(w, ow), ys = spans(src.height(), oh);
    // Each small row: down the columns first, whole rows at a time, kept at 8 more bits;
    // then across that one row, of which there are `factor` times fewer. One row at a
    // time, so the in-between row stays in the cache.
    std::vector<quint16> tall(static_cast<size_t>(w));
    std::vector<quint32> acc(static_cast<size_t>(w));
    QImage out(smallSize, QImage::Format_Alpha8);
    for (int y = 0; y < oh; ++y) {
        std::fill(acc.begin(), acc.end(), 0u);
        for (int k = 0; k < ys.taps; ++k) {
            const quint32 wk = ys.weights[size_t(y) * size_t(ys.taps) + size_t(k)];
            if (!wk)
                continue;
            const uchar *r = src.constScanLine(ys.first[size_t(y)] + k);
            for (int x = 0; x < w; ++x)
                acc[size_t(x)] += r[x] * wk;
        }
        quint16 *row = tall.data();
        for (int x = 0; x < w; ++x)
            row[x] = quint16((acc[size_t(x)] + 128) >> 8);
        uchar *o = out.scanLine(y);
        for (int x = 0; x < ow; ++x) {
            const quint16 *p = row + xs.first[size_t(x)];
            const quint32 *wt = xs.weights.data() + size_t(x) * size_t(xs.taps);
            // Up to 255 × 256 × 65536 at most: 32 bits hold the sum.
            quint32 sum = 0;
            for (int k = 0; k < xs.taps; ++k)
                sum += p[k] * wt[k];
            o[x] = uchar(sum >> 24);
        }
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
__attribute__((target_clones("avx2", "default"))) QImage enlarged(const QImage &small, const QSize &size)
{
    const int sw = small.width(), sh = small.height(), w = size.width(), h = size.height();
    const std::vector<Tap> xs = taps(w, sw), ys = taps(h, sh);
    // The small rows widened as the enlarged rows come to need them (in order, two at a
    // time), rather than all of them first: they stay in the cache.
    std::vector<quint16> wide(size_t(w) * 2);
    int widened[2] = {-1, -1}; // the small row each of the two holds
    const auto widen = [&](int y) -> const quint16 * {
        for (int k = 0; k < 2; ++k)
            if (widened[k] == y)
                return wide.data() + size_t(k) * size_t(w);
        // The older of the two goes: rows are asked for in order.
        const int k = widened[0] < widened[1] ? 0 : 1;
        widened[k] = y;
        quint16 *o = wide.data() + size_t(k) * size_t(w);
        const uchar *row = small.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const Tap &t = xs[size_t(x)];
            o[x] = quint16(row[t.i0] * (256 - t.w1) + row[t.i1] * t.w1);
        }
        return o;
    };
    QImage out(size, QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        const Tap &t = ys[size_t(y)];
        const quint16 *r0 = widen(t.i0);
        const quint16 *r1 = widen(t.i1);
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

QImage Blur::roundedRectShadow(QSize shape, qreal cornerRadius, qreal sigma, qreal spread, const QColor &color)
{
    const int pad = int(std::ceil(spread));
    QImage alpha(shape.width() + 2 * pad, shape.height() + 2 * pad, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(pad, pad, shape.width(), shape.height()), cornerRadius, cornerRadius);
    }
    gaussianAlpha(alpha, sigma);
    QImage out(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    const int a = color.alpha();
    const QRgb rgb = color.rgb();
    for (int y = 0; y < out.height(); ++y) {
        const uchar *src = alpha.constScanLine(y);
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int pa = src[x] * a / 255;
            dst[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), pa));
        }
    }
    return out;
}

QImage Blur::frosted(const QImage &picture, double sigma)
{
    if (picture.isNull() || sigma <= 0)
        return picture;
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int pad = int(std::ceil(3 * sigma));
    const int w = src.width() + 2 * pad, h = src.height() + 2 * pad;
    // The picture with its edge pixels repeated outward.
    QImage padded(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(std::clamp(y - pad, 0, src.height() - 1)));
        auto *out = reinterpret_cast<QRgb *>(padded.scanLine(y));
        for (int x = 0; x < w; ++x)
            out[x] = in[std::clamp(x - pad, 0, src.width() - 1)];
    }
    // Each channel blurred as a mask of its own.
    std::array<QImage, 4> channels;
    for (int c = 0; c < 4; ++c) {
        channels[size_t(c)] = QImage(w, h, QImage::Format_Alpha8);
        for (int y = 0; y < h; ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(padded.constScanLine(y));
            uchar *out = channels[size_t(c)].scanLine(y);
            for (int x = 0; x < w; ++x)
                out[x] = uchar((in[x] >> (8 * c)) & 0xff);
        }
        gaussianAlpha(channels[size_t(c)], sigma);
    }
    QImage result(src.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < src.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            QRgb v = 0;
            for (int c = 0; c < 4; ++c)
                v |= QRgb(channels[size_t(c)].constScanLine(y + pad)[x + pad]) << (8 * c);
            // Rounding may leave a colour channel a step above its alpha.
            const int a = qAlpha(v);
            out[x] = qRgba(std::min(qRed(v), a), std::min(qGreen(v), a), std::min(qBlue(v), a), a);
        }
    }
    return result;
}
