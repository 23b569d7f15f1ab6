/*
 * Turns hex text into colours and colours back into hex, and serves named colours, each with a
 * light and a dark variant, from a JSON resource. Parsing trims the text, scans it into one
 * integer and lets the trimmed length decide how that integer splits into channels. The named
 * table is filled through the same parser on the first lookup and only read after that.
 */
#include "colors.h"
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

bool isLetterOrDigit(QChar c) { return c.isLetterOrNumber(); }

// Returns -1 for anything but an ASCII hex digit, which scanHex takes as the end of the number.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Longest leading run of hex digits (after an optional 0x), as an unsigned 64-bit number
// that wraps like the platform scanner's accumulator would.
quint64 scanHex(QStringView s)
{
    qsizetype i = 0;
    // The prefix is skipped only if a hex digit follows it; otherwise the scan reads the 0, stops
    // at the x and yields 0.
    if (s.size() >= 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X') && s.size() > 2 && hexDigit(s[2]) >= 0)
        i = 2;
    quint64 v = 0;
    for (; i < s.size(); ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0)
            break;
        v = (v << 4) | quint64(d);
    }
    return v;
}

long roundAway(float v) { return std::lround(v); } // lround rounds halves away from zero

} // namespace

QColor colorFromHex(const QString &text)
{
    // Only the ends are trimmed, so "#F80" becomes "F80", while punctuation inside stays, counts
    // towards the length and stops the scan.
    qsizetype begin = 0, end = text.size();
    while (begin < end && !isLetterOrDigit(text.at(begin)))
        ++begin;
    while (end > begin && !isLetterOrDigit(text.at(end - 1)))
        --end;
    const QStringView trimmed = QStringView(text).mid(begin, end - begin);
    const quint64 v = scanHex(trimmed);

    quint64 r = 1, g = 1, b = 0, a = 1;
    switch (trimmed.size()) {
    case 3:
        // Multiplying by 17 doubles a digit (0xF * 17 = 0xFF), so "F80" gives 255, 136, 0.
        r = (v >> 8) * 17, g = ((v >> 4) & 15) * 17, b = (v & 15) * 17, a = 255;
        break;
    case 6:
        r = v >> 16, g = (v >> 8) & 255, b = v & 255, a = 255;
        break;
    case 8:
        r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255, a = v >> 24;
        break;
    default:
        break;
    }
    auto unit = [](quint64 c) { return float(c) / 255.0f; };
    return QColor::fromRgbF(float(unit(r)), float(unit(g)), float(unit(b)), float(unit(a)));
}

std::optional<QString> hexFromColor(const QColor &color)
{
    if (!color.isValid())
        return std::nullopt;
    const QColor c = color.spec() == QColor::Rgb || color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    // Extended RGB components may lie outside 0 to 1; clamping keeps each channel within two hex
    // digits.
    auto clamp = [](float f) { return std::clamp(f, 0.0f, 1.0f); };
    const long r = roundAway(clamp(float(c.redF())) * 255.0f);
    const long g = roundAway(clamp(float(c.greenF())) * 255.0f);
    const long b = roundAway(clamp(float(c.blueF())) * 255.0f);
    const float alpha = clamp(float(c.alphaF()));
    // Compared before rounding, so an alpha of 0.999 still gets eight digits, with FF as its
    // alpha.
    if (alpha == 1.0f)
        return QString::asprintf("%02lX%02lX%02lX", r, g, b);
    const long a = roundAway(alpha * 255.0f);
    return QString::asprintf("%02lX%02lX%02lX%02lX", r, g, b, a);
}

namespace {

struct NamedColorTable {
    QHash<QString, std::pair<QColor, QColor>> colors; // light, dark
    NamedColorTable()
    {
        QFile f(QStringLiteral(":/lumora/namedcolors.json"));
        // If the resource can't be opened the table stays empty, and every lookup then returns an
        // invalid colour.
        if (!f.open(QIODevice::ReadOnly))
            return;
        const QJsonObject all = QJsonDocument::fromJson(f.readAll()).object().value(u"colors").toObject();
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QJsonObject o = it.value().toObject();
            colors.insert(it.key(), {colorFromHex(o.value(u"light").toString()), colorFromHex(o.value(u"dark").toString())});
        }
    }
};

const NamedColorTable &table()
{
    // Built once, on the first call; initialisation of a local static is thread-safe.
    static const NamedColorTable t;
    return t;
}

} // namespace

QColor NamedColors::color(const QString &name, bool dark)
{
    const auto it = table().colors.constFind(name);
    // An unknown name gives an invalid QColor, which hexFromColor turns into nullopt.
    if (it == table().colors.cend())
        return {};
    return dark ? it->second : it->first;
}

QColor NamedColors::accent(bool dark) { return color(QStringLiteral("AccentColor"), dark); }

// QHash keeps no order, so sort the names before showing them.
QStringList NamedColors::names() { return table().colors.keys(); }
