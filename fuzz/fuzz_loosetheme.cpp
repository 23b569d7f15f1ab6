// A theme as people write one by hand (a --theme-json file): read leniently, but never into a record that would not read back.
#include "fuzzsupport.h"
#include "jsonfields.h"
#include "theme.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!doc.isObject())
        return 0;
    const QJsonObject obj = doc.object();
    const std::optional<Theme> strict = Theme::fromJson(obj);
    const std::optional<Theme> loose = Theme::fromLooseJson(obj);
    if (strict)
        fuzz::check(loose == strict, "a complete theme reads the same leniently");
    if (!loose)
        return 0;

    // Whatever was accepted is a complete record: it saves and reads back unchanged.
    fuzz::check(Theme::fromJson(loose->toJson()) == loose, "a leniently read theme reads back strictly");
    fuzz::check(Theme::fromVariant(loose->toJson().toVariantMap()) == loose, "a leniently read theme survives a variant map");
    // Given texts are kept (a title as a name: one line, trimmed, cut to the limit); absent
    // or null ones read as empty.
    for (const auto &[key, text] : {std::pair{QStringLiteral("title"), loose->title},
                                    std::pair{QStringLiteral("imageName"), loose->imageName}}) {
        const QJsonValue given = obj.value(key);
        const QString expected = key == QLatin1String("title") ? jsonfields::cleanName(given.toString()) : given.toString();
        fuzz::check(given.isString() ? text == expected : text.isEmpty(), "title and imageName are kept or empty");
    }
    if (obj.value(QStringLiteral("id")).isString())
        fuzz::check(loose->id == QUuid::fromString(obj.value(QStringLiteral("id")).toString()), "a given id is kept");
    else
        fuzz::check(!loose->id.isNull(), "a theme without an id gets a fresh one");
    (void)qHash(*loose);
    return 0;
}
