/*
 * Finds the first square inside a wanted area whose red, green and blue each vary by no more than
 * a tolerance. find() has slide() take the lowest and highest value along each row, then runs it
 * down the columns of those results, which gives the range of every square without reading each
 * square's pixels again. The result is in the coordinates of the whole image.
 */
#include "flatpatch.h"
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Sliding minimum and maximum over `side` values, for every start that fits.
void slide(const std::vector<int> &in, int side, std::vector<int> &lo, std::vector<int> &hi)
{
    // {3, 5, 4, 9} with side 2 has three starts: lo becomes {3, 4, 4} and hi {5, 5, 9}. `side`
    // must be at least 1.
    const int n = int(in.size()) - side + 1;
    lo.assign(std::max(0, n), 0);
    hi.assign(std::max(0, n), 0);
    for (int i = 0; i < n; ++i) {
        const auto [mn, mx] = std::minmax_element(in.begin() + i, in.begin() + i + side);
        lo[i] = *mn;
        hi[i] = *mx;
    }
}

} // namespace

QRect FlatPatch::find(const QImage &source, const QRect &wanted, int side, int tolerance)
{
    // RGB32 has four bytes a pixel, which the QRgb cast below needs.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const QRect area = wanted.intersected(image.rect());
    // Also ends the search for a null image or an area outside it.
    if (side <= 0 || area.width() < side || area.height() < side)
        return {};
    const int cols = area.width() - side + 1;
    const int rows = area.height() - side + 1;
    // Per channel: the range of every side-wide run of each row, then of every side-tall
    // run of those; a square is flat when all three ranges are within the tolerance.
    std::vector<char> flat(size_t(cols) * size_t(rows), 1);
    std::vector<int> line, lo, hi, colLo, colHi, l2, h2;
    for (int channel = 0; channel < 3; ++channel) {
        std::vector<int> rowLo(size_t(cols) * size_t(area.height())), rowHi(rowLo.size());
        for (int y = 0; y < area.height(); ++y) {
            const auto *px = reinterpret_cast<const QRgb *>(image.constScanLine(area.top() + y)) + area.left();
            line.resize(size_t(area.width()));
            for (int x = 0; x < area.width(); ++x)
                line[size_t(x)] = int((px[x] >> (8 * channel)) & 0xff);
            slide(line, side, lo, hi);
            std::copy(lo.begin(), lo.end(), rowLo.begin() + size_t(y) * size_t(cols));
            std::copy(hi.begin(), hi.end(), rowHi.begin() + size_t(y) * size_t(cols));
        }
        for (int x = 0; x < cols; ++x) {
            colLo.resize(size_t(area.height()));
            colHi.resize(size_t(area.height()));
            for (int y = 0; y < area.height(); ++y) {
                colLo[size_t(y)] = rowLo[size_t(y) * size_t(cols) + size_t(x)];
                colHi[size_t(y)] = rowHi[size_t(y) * size_t(cols) + size_t(x)];
            }
            slide(colLo, side, l2, h2);
            // Kept aside because the next call overwrites l2.
            std::vector<int> lowest = l2;
            slide(colHi, side, l2, h2);
            for (int y = 0; y < rows; ++y) {
                // A range equal to the tolerance still counts as flat. Marks are only ever
                // cleared, so one failing channel rules a square out.
                if (h2[size_t(y)] - lowest[size_t(y)] > tolerance)
                    flat[size_t(y) * size_t(cols) + size_t(x)] = 0;
            }
        }
    }
    // The topmost flat square wins, then the leftmost.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            if (flat[size_t(y) * size_t(cols) + size_t(x)])
                return QRect(area.left() + x, area.top() + y, side, side);
        }
    }
    return {};
}
