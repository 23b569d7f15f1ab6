// Colour strings as themes carry them: any text reads as some colour, and the digit
// forms read as documented and write back the same.
#include "colors.h"
#include "fuzzsupport.h"
#include <QRegularExpression>

namespace {

// The text between any surrounding punctuation, as the reader trims it.
QString trimmed(const QString &text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && !text.at(begin).isLetterOrNumber())
        ++begin;
    while (end > begin && !text.at(end - 1).isLetterOrNumber())
        --end;
    return text.mid(begin, end - begin);
}

void checkText(const QString &text)
{
    const QColor c = colorFromHex(text);
    fuzz::check(c.isValid(), "every text reads as a colour");
    const QString digits = trimmed(text);
    static const QRegularExpression hexOnly(QStringLiteral("^[0-9A-Fa-f]+$"));
    const bool hex = hexOnly.match(digits).hasMatch();
    const std::optional<QString> written = hexFromColor(c);
    fuzz::check(written.has_value(), "a colour read from text can be written");
    if (!hex || (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)) {
        if (!hex || digits.isEmpty())
            return;
        // Any other length is the practically transparent fallback.
        fuzz::check(c.rgba() == qRgba(1, 1, 0, 1), "an unreadable length gives the fallback");
        return;
    }
    const QString upper = digits.toUpper();
    if (digits.size() == 3) {
        const QString doubled = QString(upper[0]) + upper[0] + upper[1] + upper[1] + upper[2] + upper[2];
        fuzz::check(*written == doubled, "three digits read as RGB, each doubled");
    } else if (digits.size() == 6) {
        fuzz::check(*written == upper, "six digits read as RRGGBB and write back the same");
    } else {
        // AARRGGBB in, RRGGBB (opaque) or RRGGBBAA out.
        const QString alpha = upper.left(2);
        const QString expected = alpha == u"FF" ? upper.mid(2) : upper.mid(2) + alpha;
        fuzz::check(*written == expected, "eight digits read as AARRGGBB");
    }
    if (written->size() == 6)
        fuzz::check(colorFromHex(*written).rgba() == c.rgba(), "a written opaque colour reads back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    checkText(QString::fromUtf8(chars, qsizetype(size)));
    // Texts from QML arrive as UTF-16, unpaired surrogates and all.
    checkText(QString(reinterpret_cast<const QChar *>(data), qsizetype(size / 2)));
    return 0;
}
