// A saved list's bytes as the store reads them, in memory only, so many more inputs get
// through than the store on files allows: every record that decodes stays within the
// field limits and is written as bytes that read back as the same list.
#include "customapp.h"
#include "datafile.h"
#include "fuzzsupport.h"
#include "jsonfields.h"
#include "theme.h"
#include <QJsonArray>

namespace {

// One element that is not an object, or that fromJson refuses, fails the whole list: [valid, 5]
// gives nullopt, not a list of one. An empty array decodes to an empty list, which counts as
// success.
template<typename Record>
std::optional<QList<Record>> decode(const QJsonArray &array)
{
    QList<Record> out;
    for (const QJsonValue &v : array) {
        const auto rec = v.isObject() ? Record::fromJson(v.toObject()) : std::nullopt;
        if (!rec)
            return std::nullopt;
        out.append(*rec);
    }
    return out;
}

template<typename Record>
QJsonArray encode(const QList<Record> &list)
{
    QJsonArray out;
    for (const Record &r : list)
        out.append(r.toJson());
    return out;
}

// Sizes count UTF-16 units, so a character outside the BMP takes two. An absent optional text
// passes.
bool withinLimits(const Theme &t)
{
    const auto fits = [](const std::optional<QString> &s) { return !s || s->size() <= jsonfields::maxTextLength; };
    bool ok = t.title.size() <= jsonfields::maxTextLength && t.imageName.size() <= jsonfields::maxTextLength
        && fits(t.iconColor) && fits(t.backgroundColor) && fits(t.foregroundName) && fits(t.maskedImage);
    if (t.stripeColorHexes) {
        // The number of stripes has its own limit, apart from the length of each; a failure found
        // earlier stays in ok.
        ok = ok && t.stripeColorHexes->size() <= jsonfields::maxListLength;
        for (const QString &s : *t.stripeColorHexes)
            ok = ok && s.size() <= jsonfields::maxTextLength;
    }
    return ok;
}

bool withinLimits(const CustomApp &a)
{
    return a.appName.size() <= jsonfields::maxTextLength && a.iconName.size() <= jsonfields::maxTextLength;
}

// An array that does not decode as Record ends here without a failure, since refusing it is a
// valid outcome.
template<typename Record>
void roundTrip(const QJsonArray &array)
{
    const auto list = decode<Record>(array);
    if (!list)
        return;
    for (const Record &r : *list)
        fuzz::check(withinLimits(r), "a decoded record stays within the field limits");
    const QByteArray written = datafile::serialize(QJsonDocument(encode(*list)), QJsonDocument::Compact);
    QJsonParseError err{};
    const QJsonDocument again = datafile::parse(written, &err);
    fuzz::check(err.error == QJsonParseError::NoError && again.isArray(), "a written list is JSON");
    // Both sides are optionals and list holds a value here, so a second decode that gives nullopt
    // fails this check too.
    fuzz::check(decode<Record>(again.array()) == list, "a written list reads back as the same records");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument doc = datafile::parse(fuzz::input(data, size));
    if (!doc.isArray())
        return 0;
    // The same array is tried as both record types, so an input needs to suit only one of them to
    // be useful.
    roundTrip<Theme>(doc.array());
    roundTrip<CustomApp>(doc.array());
    return 0;
}
