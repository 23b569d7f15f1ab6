#include "glyphs.h"
#include "glyphframes.h"
#include "continuouscorners.h"
#include "budgetedcache.h"
#include <QFile>
#include <QFont>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace {

// Where a glyph's shape comes from.
struct Source {
    enum Kind { Svg, Circled, Monogram } kind = Svg;
    QString value; // resource path of the SVG, or the monogram's letters
    // A monogram's badge and lettering, so that two brands with the same initial differ.
    enum Badge { Squircle, Circle, Pill } badge = Squircle;
    bool serif = false;
};

Source monogram(const QJsonObject &o)
{
    const QString badge = o.value(u"badge").toString();
    Source s{Source::Monogram, o.value(u"monogram").toString()};
    s.badge = badge == u"circle" ? Source::Circle : badge == u"pill" ? Source::Pill : Source::Squircle;
    s.serif = o.value(u"font").toString() == u"serif";
    return s;
}

QHash<QString, Source> readMap(const QString &file, const QString &section)
{
    QHash<QString, Source> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QJsonObject map = QJsonDocument::fromJson(f.readAll()).object().value(section).toObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QJsonValue v = it.value();
        const QJsonObject o = v.toObject();
        QString path;
        if (v.isString())
            path = QStringLiteral(":/lumora/glyphs/phosphor/%1.svg").arg(v.toString());
        else if (o.contains(u"phosphor"))
            path = QStringLiteral(":/lumora/glyphs/phosphor/%1.svg").arg(o.value(u"phosphor").toString());
        else if (o.contains(u"phosphorBold"))
            path = QStringLiteral(":/lumora/glyphs/phosphor-bold/%1.svg").arg(o.value(u"phosphorBold").toString());
        else if (o.contains(u"circledBold")) {
            path = QStringLiteral(":/lumora/glyphs/phosphor-bold/%1.svg").arg(o.value(u"circledBold").toString());
            if (QFile::exists(path))
                out.insert(it.key(), {Source::Circled, path});
            continue;
        }
        else if (o.contains(u"simpleIcons"))
            path = QStringLiteral(":/lumora/glyphs/simple-icons/%1.svg").arg(o.value(u"simpleIcons").toString());
        else if (o.contains(u"monogram")) {
            out.insert(it.key(), monogram(o));
            continue;
        }
        // A map entry whose file the build could not copy draws nothing, like an unknown name.
        if (!path.isEmpty() && QFile::exists(path))
            out.insert(it.key(), {Source::Svg, path});
    }
    return out;
}

const QHash<QString, Source> &symbols()
{
    static const auto m = readMap(QStringLiteral(":/lumora/symbols.json"), QStringLiteral("symbols"));
    return m;
}

const QHash<QString, Source> &marks()
{
    static const auto m = readMap(QStringLiteral(":/lumora/assetmarks.json"), QStringLiteral("marks"));
    return m;
}

QImage toAlpha(const QImage &argb)
{
    return argb.convertToFormat(QImage::Format_Alpha8);
}

QSize fitted(const QSizeF &shape, const QSize &box)
{
    if (shape.isEmpty() || box.isEmpty())
        return {};
    const double k = std::min(box.width() / shape.width(), box.height() / shape.height());
    return QSize(std::max(1, int(std::lround(shape.width() * k))), std::max(1, int(std::lround(shape.height() * k))));
}

QImage renderSvg(const QString &path, const QSize &box)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    const QRectF vb = GlyphFrames::tightViewBox(path, svg);
    svg.setViewBox(vb);
    const QSize size = fitted(vb.size(), box);
    if (size.isEmpty())
        return {};
    // Only the coverage is kept: painted straight into one channel.
    QImage img(size, QImage::Format_Alpha8);
    img.fill(0);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(QPointF(0, 0), size));
    }
    return img;
}

// A mask drawn in black on a clear square as large as fits in `box`; `draw` gets an
// antialiased painter and the side. Null when nothing fits.
template<typename Draw>
QImage squareMask(const QSize &box, Draw draw)
{
    const int side = std::min(box.width(), box.height());
    if (side <= 0)
        return {};
    QImage img(side, side, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, side);
    p.end();
    return toAlpha(img);
}

// A filled disc with the glyph's strokes cut out of it, as the ".circle.fill" symbols are
// drawn, so they differ from their bare forms at a glance.
QImage renderCircled(const QString &path, const QSize &box)
{
    return squareMask(box, [&path](QPainter &p, int side) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(0, 0, side, side));
        const int inner = std::max(1, int(std::lround(side * 0.56)));
        const QImage glyph = renderSvg(path, QSize(inner, inner));
        if (glyph.isNull())
            return;
        QImage cut(glyph.size(), QImage::Format_ARGB32_Premultiplied);
        cut.fill(Qt::black);
        {
            QPainter m(&cut);
            m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            m.drawImage(0, 0, glyph);
        }
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(QPointF((side - glyph.width()) / 2.0, (side - glyph.height()) / 2.0), cut);
    });
}

// Letters cut out of a badge: our own mark for brands without a published one. The badge
// (rounded square, disc or pill) and the lettering tell apart marks with the same letters.
QImage renderMonogram(const Source &mark, const QSize &box)
{
    return squareMask(box, [&mark](QPainter &p, int side) {
        double maxW = side * 0.68;
        double maxH = side * (mark.value.size() > 2 ? 0.34 : 0.5);
        switch (mark.badge) {
        case Source::Squircle:
            p.fillPath(ContinuousCorners::path(QRectF(0, 0, side, side), side * 0.225), Qt::black);
            break;
        case Source::Circle:
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QRectF(0, 0, side, side));
            maxW = side * 0.62;
            maxH = std::min(maxH, side * 0.42);
            break;
        case Source::Pill: {
            QPainterPath pill;
            pill.addRoundedRect(QRectF(0, side * 0.2, side, side * 0.6), side * 0.3, side * 0.3);
            p.fillPath(pill, Qt::black);
            maxW = side * 0.74;
            maxH = side * 0.34;
            break;
        }
        }
        QFont font(mark.serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setItalic(mark.serif);
        font.setPixelSize(100);
        QPainterPath text;
        text.addText(0, 0, font, mark.value);
        const QRectF tb = text.boundingRect();
        const double k = std::min(maxW / tb.width(), maxH / tb.height());
        QTransform t;
        t.translate(side / 2.0, side / 2.0);
        t.scale(k, k);
        t.translate(-tb.center().x(), -tb.center().y());
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(t.map(text), Qt::black);
    });
}

QImage cachedMask(const QHash<QString, Source> &map, const QString &name, const QSize &box, char tag)
{
    const auto it = map.constFind(name);
    if (it == map.cend() || box.isEmpty())
        return {};
    // Masks for the screens are small and come back often. Picture-sized ones (an export,
    // the editor's large preview) get a few places of their own: an export asks for each
    // only once, and a kept mask is memory the next one could have reused.
    constexpr qsizetype largeMask = 256 * 1024;
    static BudgetedCache<QString, QImage> cache;
    static BudgetedCache<QString, QImage> largeCache(2 * 1024 * 1024);
    BudgetedCache<QString, QImage> &kept = qsizetype(box.width()) * box.height() > largeMask ? largeCache : cache;
    const QString key = QStringLiteral("%1|%2|%3x%4").arg(QChar(tag)).arg(name).arg(box.width()).arg(box.height());
    if (std::optional<QImage> hit = kept.find(key))
        return *hit;
    QImage img = it->kind == Source::Svg       ? renderSvg(it->value, box)
                 : it->kind == Source::Circled ? renderCircled(it->value, box)
                                               : renderMonogram(*it, box);
    kept.insert(key, img, img.sizeInBytes());
    return img;
}

} // namespace

bool Glyphs::hasSystemSymbol(const QString &name) { return symbols().contains(name); }
QImage Glyphs::systemSymbol(const QString &name, const QSize &box) { return cachedMask(symbols(), name, box, 's'); }
QStringList Glyphs::systemSymbolNames() { return symbols().keys(); }

bool Glyphs::hasAssetMark(const QString &name) { return marks().contains(name); }
QImage Glyphs::assetMark(const QString &name, const QSize &box) { return cachedMask(marks(), name, box, 'a'); }
QStringList Glyphs::assetMarkNames() { return marks().keys(); }
