#include "exportbatch.h"
#include "drawingpool.h"
#include "layerpictures.h"
#include <QPainter>
#include <QThreadPool>
#include <QtConcurrent>
#include <cstring>

ExportBatch::ExportBatch(const Theme &theme, const RenderContext &context, double backSize, double iconSize)
    : m_request{IconPainter::Kind::Export, theme, QString(), true, backSize, iconSize, 0.0, 0.0}, m_context(context)
{
}

ExportBatch::~ExportBatch()
{
    // The drawing started by start() uses this object, until it has drawn. (Owned by a
    // shared pointer, the drawing's own thread may be the one letting go of it last.)
    if (!m_drawn)
        m_ready.waitForFinished();
}

void ExportBatch::start() const
{
    std::call_once(m_started, [this] {
        // Owned by a shared pointer, the batch lives while it draws, so that whoever lets
        // go of it last never waits for the drawing.
        m_ready = QtConcurrent::run(DrawingPool::shared(), [this, self = weak_from_this().lock()] { drawShared(); });
    });
}

void ExportBatch::prepare() const
{
    (void)shared();
}

const ExportBatch::Shared &ExportBatch::shared() const
{
    start();
    // A waiting pool thread runs the drawing itself if no other thread has begun it.
    m_ready.waitForFinished();
    return m_shared;
}

void ExportBatch::drawShared() const
{
    Shared &s = m_shared;
    Compositor &made = s.layers.emplace(IconPlan::resolve(m_request, m_context), DrawingPool::shared());
    s.base = made.takeGround();
    const Compositor &layers = made;
    if (s.base.isNull())
        s.base = LayerPictures::transparent(layers.plan().canvas);
    // Drawn over in place; a picture of its own first (the ground may be shared with the
    // artwork cache), before the threads below write to it.
    (void)s.base.bits();
    const int h = s.base.height();
    const int w = s.base.width();
    s.under.assign(size_t(h), {});
    // The layers are laid on in runs of rows, one per core, each through a view of the
    // base's own rows: every pixel blends exactly as in one painting of the whole. A few
    // rows at a time, whose pixels under the glyph are kept aside (in the cache) until
    // compared with what the layers over the glyph made of them.
    const int runs = std::clamp(QThread::idealThreadCount(), 1, std::max(1, h));
    DrawingPool::forEach(runs, [&s, &layers, h, w, runs](int r) {
        const int y0 = r * h / runs, y1 = (r + 1) * h / runs;
        constexpr int bandRows = PngEncoder::bandRows;
        std::vector<QRgb> before(size_t(w) * bandRows);
        for (int b0 = y0; b0 < y1; b0 += bandRows) {
            const int n = std::min(bandRows, y1 - b0);
            const QRect band(0, b0, w, n);
            QImage rows(s.base.scanLine(b0), w, n, s.base.bytesPerLine(), s.base.format());
            {
                QPainter p(&rows);
                layers.paintUnder(p, band);
            }
            for (int i = 0; i < n; ++i)
                std::memcpy(before.data() + size_t(i) * size_t(w), s.base.constScanLine(b0 + i), size_t(w) * 4);
            {
                QPainter p(&rows);
                layers.paintOver(p, band);
            }
            for (int i = 0; i < n; ++i)
                keepChanged(s.under[size_t(b0 + i)], before.data() + size_t(i) * size_t(w),
                            reinterpret_cast<const QRgb *>(s.base.constScanLine(b0 + i)), w);
        }
    });
    s.rows = PngEncoder::SharedRows(s.base);
    std::vector<std::function<void()>> waiting;
    {
        std::lock_guard lock(m_readyMutex);
        m_isReady = true;
        waiting.swap(m_waiting);
    }
    for (const auto &then : waiting)
        then();
    m_drawn = true;
}

void ExportBatch::whenReady(std::function<void()> then) const
{
    start();
    bool ready = false;
    {
        const std::lock_guard lock(m_readyMutex);
        ready = m_isReady;
        // A few glyphs wait in memory, one per core; beyond that the caller waits too, and
        // the cores go to the shared layers. Every glyph kept is fresh memory to touch (two
        // per core were no faster).
        const size_t mostWaiting = size_t(std::max(1, QThread::idealThreadCount()));
        if (!m_isReady && m_waiting.size() < mostWaiting) {
            m_waiting.push_back(std::move(then));
            return;
        }
    }
    // Not on a condition: this may be a thread of the pool the drawing is queued on, and
    // the future's wait draws the layers here if no thread has begun them.
    if (!ready)
        m_ready.waitForFinished();
    then();
}

QRect ExportBatch::changedArea(const GlyphLayer &glyph) const
{
    return glyph.bounds().intersected(m_shared.base.rect());
}

// Keeps in `under` the runs of `before` that differ from `after` (one row, `w` pixels).
// Runs closer than a few pixels are kept as one: putting back a pixel that did not change
// changes nothing, and fewer runs are quicker to put back.
void ExportBatch::keepChanged(Under &under, const QRgb *before, const QRgb *after, int w)
{
    constexpr int joinGap = 8;
    int x = 0;
    for (;;) {
        while (x < w && before[x] == after[x])
            ++x;
        if (x == w)
            return;
        int end = x + 1;
        for (int i = end, gap = 0; i < w && gap <= joinGap; ++i) {
            if (before[i] != after[i]) {
                end = i + 1;
                gap = 0;
            } else {
                ++gap;
            }
        }
        under.spans.push_back(x);
        under.spans.push_back(end);
        under.pixels.insert(under.pixels.end(), before + x, before + end);
        x = end;
    }
}

void ExportBatch::paintPatch(QImage &patch, const GlyphLayer &glyph, const QRect &area) const
{
    const Shared &s = m_shared;
    // The glyph and the layers over it, in the order the compositor draws them, so that
    // every pixel blends exactly as in a picture drawn whole.
    const int right = area.right() + 1;
    for (int y = 0; y < area.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(patch.scanLine(y));
        std::memcpy(row, s.base.constScanLine(area.top() + y) + qsizetype(area.left()) * 4, size_t(area.width()) * 4);
        // The background where the overlays are over it: they are laid on again below.
        const Under &under = s.under[size_t(area.top() + y)];
        const QRgb *kept = under.pixels.data();
        for (size_t k = 0; k < under.spans.size(); k += 2) {
            const int x0 = under.spans[k], x1 = under.spans[k + 1];
            const int from = std::max(x0, area.left()), to = std::min(x1, right);
            if (from < to)
                std::memcpy(row + (from - area.left()), kept + (from - x0), size_t(to - from) * 4);
            kept += x1 - x0;
        }
    }
    QPainter p(&patch);
    glyph.draw(p, area);
    s.layers->paintOver(p, area);
}

QImage ExportBatch::picture(const QString &iconName, bool isSystemIcon) const
{
    // The glyph needs nothing shared: it is drawn while another thread may still be
    // drawing the shared layers.
    const GlyphLayer glyph = this->glyph(iconName, isSystemIcon);
    QImage out = shared().base.copy();
    if (const QRect area = changedArea(glyph); !area.isEmpty()) {
        // Painted in place, through a view of the picture's pixels.
        QImage view(out.scanLine(area.top()) + qsizetype(area.left()) * 4, area.width(), area.height(),
                    out.bytesPerLine(), out.format());
        paintPatch(view, glyph, area);
    }
    out.setDevicePixelRatio(m_shared.layers->plan().scale);
    return out;
}

GlyphLayer ExportBatch::glyph(const QString &iconName, bool isSystemIcon) const
{
    IconPainter::Request request = m_request;
    request.iconName = iconName;
    request.isSystemIcon = isSystemIcon;
    return GlyphLayer(IconPlan::resolve(request, m_context).glyph);
}

ExportBatch::Encoded ExportBatch::png(const QString &iconName, bool isSystemIcon) const
{
    return png(glyph(iconName, isSystemIcon));
}

ExportBatch::Encoded ExportBatch::png(const GlyphLayer &glyph) const
{
    const Shared &s = shared();
    const QRect area = changedArea(glyph);
    if (area.isEmpty())
        return {s.rows.encodePatch(QImage(), QPoint()), s.base.size()};
    // Only the area the glyph touches is drawn, a band of rows at a time as the encoder
    // reads them: the band stays in the cache from painting to packing, and no picture-sized
    // buffer is ever touched.
    const auto paint = [&](QImage &rows, int first) {
        paintPatch(rows, glyph, QRect(area.left(), area.top() + first, area.width(), rows.height()));
    };
    return {s.rows.encodePatch(area, paint), s.base.size()};
}
