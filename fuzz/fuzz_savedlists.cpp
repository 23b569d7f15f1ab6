// The saved lists as they come off the disk: the record decoders in memory, then the
// store itself on a folder holding the bytes as each list file.
#include "customapp.h"
#include "datafile.h"
#include "fuzzsupport.h"
#include "jsonlists.h"
#include "theme.h"
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The records of a list file, or nullopt when the store must refuse the file.
template<typename Record>
std::optional<QList<Record>> decode(const QByteArray &bytes)
{
    QJsonParseError err{};
    const QJsonDocument doc = datafile::parse(bytes, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<Record> out;
    for (const QJsonValue &v : doc.array()) {
        const auto rec = v.isObject() ? Record::fromJson(v.toObject()) : std::nullopt;
        if (!rec)
            return std::nullopt;
        // What is written must read back as the same record.
        fuzz::check(Record::fromJson(rec->toJson()) == rec, "a decoded record reads back unchanged");
        out.append(*rec);
    }
    return out;
}

template<typename Record>
QList<Record> defaultList(const QString &name)
{
    return decode<Record>(fuzz::readFile(QStringLiteral(":/lumora/defaults/%1.json").arg(name))).value_or(QList<Record>{});
}

QStringList keptAside(const QString &dir, const QString &name)
{
    return QDir(dir).entryList({name + QStringLiteral(".json.unreadable-*")}, QDir::Files);
}

// A list that decodes is used as it is and its file is left alone; one that does not is
// kept aside byte for byte and the default copy takes its place.
template<typename Record>
void checkLoaded(const QString &dir, const QString &name, const QByteArray &bytes, const QList<Record> &loaded)
{
    const QString path = QDir(dir).filePath(name + QStringLiteral(".json"));
    const QStringList aside = keptAside(dir, name);
    if (const auto decoded = decode<Record>(bytes)) {
        fuzz::check(loaded == *decoded, "a readable list loads as written");
        fuzz::check(fuzz::readFile(path) == bytes, "a readable list file is not rewritten on load");
        fuzz::check(aside.isEmpty(), "a readable list file is not kept aside");
        return;
    }
    fuzz::check(loaded == defaultList<Record>(name), "an unreadable list gives the default list");
    fuzz::check(aside.size() == 1, "an unreadable list file is kept aside once");
    fuzz::check(aside.isEmpty() || fuzz::readFile(QDir(dir).filePath(aside.first())) == bytes,
                "the kept file holds the user's bytes");
    fuzz::check(decode<Record>(fuzz::readFile(path)).has_value(), "the list file in place is readable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::input(data, size);
    const QString dir = fuzz::scratchDir();
    for (const QString &name : {jsonLists::favoritesFile, jsonLists::appListFile, jsonLists::wallpaperThemesFile})
        fuzz::writeFile(QDir(dir).filePath(name + QStringLiteral(".json")), bytes);

    Theme added = Theme::made(QStringLiteral("Fuzzed"), QStringLiteral("FFFFFF"), QStringLiteral("000000"));
    QList<Theme> favorites;
    QList<CustomApp> apps;
    {
        jsonLists store(dir);
        checkLoaded<Theme>(dir, jsonLists::favoritesFile, bytes, store.favoritesList());
        checkLoaded<CustomApp>(dir, jsonLists::appListFile, bytes, store.appList());
        checkLoaded<Theme>(dir, jsonLists::wallpaperThemesFile, bytes, store.wallpaperThemes());
        // A change is written whole: a second store on the folder sees exactly this.
        store.recordInstalledTheme(added);
        store.addApp(QStringLiteral("Fuzz"), QStringLiteral("phone.fill"), true, false);
        favorites = store.favoritesList();
        apps = store.appList();
    }
    const qsizetype aside = keptAside(dir, jsonLists::favoritesFile).size() + keptAside(dir, jsonLists::appListFile).size();
    jsonLists again(dir);
    fuzz::check(again.favoritesList() == favorites, "recorded favourites read back");
    fuzz::check(again.appList() == apps, "the changed app list reads back");
    fuzz::check(keptAside(dir, jsonLists::favoritesFile).size() + keptAside(dir, jsonLists::appListFile).size() == aside,
                "what the store wrote is never kept aside as unreadable");
    return 0;
}
