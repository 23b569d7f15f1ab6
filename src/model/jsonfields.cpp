/*
 * Reads typed fields out of a JSON object and writes optional ones back. The Reader's methods
 * share its ok flag, which they only ever clear: a caller reads all its fields, then tests ok
 * once, and must not use the values if it is false. A wrong type is a failure, while text or a
 * list that is merely too long is cut and logged.
 */
#include "jsonfields.h"
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcRecords, "lumora.records")

namespace jsonfields {

namespace {
// No screen writes more than this: a longer text or list came from somewhere else, and
// using it whole would only cost time and memory. Cut where read; the file stays as it is.
QString bounded(const QString &key, QString text)
{
    if (text.size() > maxTextLength) {
        qCWarning(lcRecords) << "Field" << key << "has" << text.size() << "characters; using the first" << maxTextLength;
        text.truncate(maxTextLength);
    }
    return text;
}
} // namespace

QString cleanName(const QString &text)
{
    // A longer text cannot come out shorter than the limit by more than its trimmed ends;
    // looking at a megabyte name whole would only cost time.
    QString name = text.left(maxTextLength);
    for (QChar &c : name) {
        const char16_t u = c.unicode();
        // Control characters and the Unicode line and paragraph separators each become one space,
        // before the trim below, so "\tMaps\n" turns into " Maps " and then "Maps".
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            c = u' ';
    }
    // A name of spaces still counts as a name (the new-app screen takes one): kept, not emptied.
    if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
        name = trimmed;
    if (name.size() > maxNameLength) {
        qsizetype cut = maxNameLength;
        // A character outside the basic plane takes two UTF-16 units. If the limit falls between
        // them, the cut moves back by one, so the name ends a unit short rather than in half a
        // character. Reading at(cut) is in range because the name is longer than the limit here.
        if (name.at(cut - 1).isHighSurrogate() && name.at(cut).isLowSurrogate())
            --cut;
        name.truncate(cut);
        // The cut can leave a space at the new end, so the name is trimmed again.
        if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
            name = trimmed;
    }
    return name;
}

// Always upper case, while parseUuid takes either: an identifier read in lower case is written
// back in upper.
QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> parseUuid(const QString &text)
{
    // Canonical 8-4-4-4-12 form only, either case; braces are not accepted.
    if (text.size() != 36)
        return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // fromString gives the null identifier for malformed text too, so only comparing the text
    // tells a genuine all-zero identifier from a failed parse.
    if (id.isNull() && text != QLatin1String("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

QUuid Reader::requiredUuid(const QString &key)
{
    const QJsonValue v = obj.value(key);
    if (!v.isString()) {
        ok = false;
        return {};
    }
    const auto id = parseUuid(v.toString());
    if (!id) {
        ok = false;
        return {};
    }
    return *id;
}

QString Reader::requiredString(const QString &key)
{
    const QJsonValue v = obj.value(key);
    if (!v.isString()) {
        ok = false;
        return {};
    }
    return bounded(key, v.toString());
}

QString Reader::requiredName(const QString &key)
{
    // On failure this is an empty string with ok already cleared; cleaning leaves it empty and
    // nothing is logged.
    const QString text = requiredString(key);
    const QString name = cleanName(text);
    if (name != text)
        qCInfo(lcRecords) << "Field" << key << "cleaned to" << name;
    return name;
}

bool Reader::requiredBool(const QString &key)
{
    const QJsonValue v = obj.value(key);
    if (!v.isBool()) {
        ok = false;
        return false;
    }
    return v.toBool();
}

std::optional<QString> Reader::optionalString(const QString &key)
{
    const QJsonValue v = obj.value(key);
    // An absent key reads as undefined. It and an explicit null both mean unset and leave ok
    // alone.
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString()) {
        ok = false;
        return std::nullopt;
    }
    return bounded(key, v.toString());
}

std::optional<bool> Reader::optionalBool(const QString &key)
{
    const QJsonValue v = obj.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isBool()) {
        ok = false;
        return std::nullopt;
    }
    return v.toBool();
}

std::optional<double> Reader::optionalDouble(const QString &key)
{
    const QJsonValue v = obj.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isDouble()) {
        ok = false;
        return std::nullopt;
    }
    return v.toDouble();
}

std::optional<QStringList> Reader::optionalStringList(const QString &key)
{
    const QJsonValue v = obj.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isArray()) {
        ok = false;
        return std::nullopt;
    }
    const QJsonArray items = v.toArray();
    if (items.size() > maxListLength)
        qCWarning(lcRecords) << "Field" << key << "has" << items.size() << "entries; using the first" << maxListLength;
    QStringList out;
    for (const QJsonValue &e : items) {
        // Entries past the limit are still checked, so one non-string anywhere fails the whole
        // field, even where its value would have been dropped.
        if (!e.isString()) {
            ok = false;
            return std::nullopt;
        }
        if (out.size() < maxListLength)
            out << bounded(key, e.toString());
    }
    return out;
}

// An unset value writes no key at all, so a field read as null is absent when written again.
void putOptional(QJsonObject &obj, const QString &key, const std::optional<QString> &v)
{
    if (v)
        obj.insert(key, *v);
}

void putOptional(QJsonObject &obj, const QString &key, const std::optional<bool> &v)
{
    // This tests presence, not the value: a set false is still written.
    if (v)
        obj.insert(key, *v);
}

void putOptional(QJsonObject &obj, const QString &key, const std::optional<double> &v)
{
    if (v)
        obj.insert(key, *v);
}

void putOptional(QJsonObject &obj, const QString &key, const std::optional<QStringList> &v)
{
    if (v)
        obj.insert(key, QJsonArray::fromStringList(*v));
}

} // namespace jsonfields
