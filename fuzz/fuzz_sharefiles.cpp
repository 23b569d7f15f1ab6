// Theme files and backups from strangers: the bytes as a theme file, then as a backup.
// Neither reader writes anything; what one accepts holds only checked, plainly named
// pictures, and a theme it accepts reads back the same from its JSON form.
#include "backupfile.h"
#include "fuzzsupport.h"
#include "themefile.h"
#include <QJsonDocument>

namespace {
bool plainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::input(data, size);

    const ThemeFile::Opened theme = ThemeFile::openBytes(bytes);
    fuzz::check(theme.contents.has_value() != !theme.error.isEmpty(), "a theme file is either opened or refused with a reason");
    if (theme.contents) {
        const Theme &t = theme.contents->theme;
        fuzz::check(Theme::fromJson(t.toJson()) == t, "an opened theme reads back from its JSON");
        for (auto it = theme.contents->layers.cbegin(); it != theme.contents->layers.cend(); ++it) {
            fuzz::check(plainName(it.key()), "a theme's picture has a plain name");
            fuzz::check(!it.value().isEmpty(), "a theme's picture has bytes");
        }
    }

    const BackupFile::Opened backup = BackupFile::openBytes(bytes);
    fuzz::check(backup.contents.has_value() != !backup.error.isEmpty(), "a backup is either opened or refused with a reason");
    if (backup.contents) {
        for (auto it = backup.contents->files.cbegin(); it != backup.contents->files.cend(); ++it) {
            const QString &path = it.key();
            fuzz::check(!path.startsWith(u'/') && !path.split(u'/').contains(u".."_qs), "a backup's file stays under the data folder");
        }
        const BackupFile::Summary &s = backup.contents->summary;
        fuzz::check(s.favorites >= 0 && s.apps >= 0 && s.customIcons >= 0 && s.customLayers >= 0,
                    "a backup's counts are counts");
    }
    return 0;
}
