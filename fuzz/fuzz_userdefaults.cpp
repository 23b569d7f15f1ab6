// The user-defaults file as it comes off the disk, read by the store and the typed
// preferences on top of it.
#include "datafile.h"
#include "fuzzsupport.h"
#include "preferences.h"
#include "userdefaults.h"
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QStringList keptAside(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("defaults.json.unreadable-*")}, QDir::Files);
}

// What Qt itself keeps of a JSON object through one write and read; our store must keep
// at least that.
QJsonObject throughQt(const QJsonObject &o)
{
    return QJsonDocument::fromJson(QJsonDocument(o).toJson()).object();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::input(data, size);
    const QString dir = fuzz::scratchDir();
    const QString path = QDir(dir).filePath(QStringLiteral("defaults.json"));
    fuzz::writeFile(path, bytes);

    QJsonParseError err{};
    const QJsonDocument doc = datafile::parse(bytes, &err);
    const bool readable = err.error == QJsonParseError::NoError && doc.isObject();
    QJsonObject kept;
    {
        UserDefaults store(path);
        fuzz::check(store.wasDamaged() == !readable, "damage is reported exactly for an unreadable file");
        if (readable) {
            fuzz::check(fuzz::readFile(path) == bytes, "a readable file is not rewritten on load");
            fuzz::check(keptAside(dir).isEmpty(), "a readable file is not kept aside");
        } else {
            const QStringList aside = keptAside(dir);
            fuzz::check(aside.size() == 1, "an unreadable file is kept aside once");
            fuzz::check(aside.isEmpty() || fuzz::readFile(QDir(dir).filePath(aside.first())) == bytes,
                        "the kept file holds the user's bytes");
        }
        const QJsonValue storedChoice = store.rawValue(QStringLiteral("shareAnalytics"));
        preferences prefs(&store);
        // Sharing is on only by a readable "true", or by default when an intact file never chose.
        const bool mayShare = storedChoice.isBool() ? storedChoice.toBool() : (readable && storedChoice.isUndefined());
        fuzz::check(prefs.shareAnalytics() == mayShare, "a damaged or odd choice never turns sharing on");

        const double icon = prefs.iconSize();
        fuzz::check(icon >= 75 && icon <= 115, "the icon size stays in the slider's range");
        const int launches = prefs.appLaunchCount();
        const int views = prefs.timesViewedThemes();
        prefs.incrementAppLaunchCount();
        prefs.incrementTimesViewedThemes();
        fuzz::check(prefs.appLaunchCount() >= launches && prefs.timesViewedThemes() >= views, "counters never go down");
        (void)prefs.customWallpaper();
        (void)prefs.returnAfterInstall();
        (void)prefs.compactGallery();
        prefs.setIconSize(90);
        kept = throughQt(readable ? doc.object() : QJsonObject{});
    }
    // After the writes, a fresh store reads them back, and every value of an intact file
    // that was not written survives (a newer version may still need it).
    UserDefaults again(path);
    fuzz::check(!again.wasDamaged(), "what the store wrote is readable");
    fuzz::check(again.value(QStringLiteral("iconSize")).toDouble() == 90, "a written value reads back");
    for (auto it = kept.constBegin(); it != kept.constEnd(); ++it) {
        const QString &key = it.key();
        if (key == u"iconSize" || key == u"appLaunchCount" || key == u"timesViewedThemes" || key == u"shareAnalytics")
            continue;
        fuzz::check(again.rawValue(key) == it.value(), "values the app did not change survive its writes");
    }
    return 0;
}
