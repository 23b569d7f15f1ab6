#pragma once
// Writes one freedesktop icon theme: every icon at every size a desktop asks for, with its
// index.theme. The theme is built in a hidden folder beside its place and renamed into
// it whole, so a desktop never sees half of it. It has no icon cache: a folder without
// one is read as it is, where a stale cache would hide what is in it.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>

class IconThemeWriter
{
public:
    struct Size {
        int size = 0;
        int scale = 1;
        [[nodiscard]] QString folder() const; // "48x48/apps", "48x48@2/apps"
        [[nodiscard]] int pixels() const { return size * scale; }
    };
    // 16 to 512 at scale 1, and each at scale 2 for high-density screens.
    [[nodiscard]] static QList<Size> sizes();
    // The index.theme text. `inherits` are theme folder names, tried in order.
    [[nodiscard]] static QByteArray indexTheme(const QString &displayName, const QStringList &inherits);
    // Whether `name` can be an icon's file name in the theme (a plain name: letters,
    // digits, "._-+@", not starting with a dot).
    [[nodiscard]] static bool isPlainIconName(const QString &name);

    // `iconsHome`: the folder of the user's icon themes; `name`: the theme's folder there.
    IconThemeWriter(QString iconsHome, QString name);

    [[nodiscard]] QString partialPath() const;
    [[nodiscard]] QString finalPath() const { return m_iconsHome + u'/' + m_name; }
    // Makes the hidden folder and its size folders (anew). An error text, empty on success.
    [[nodiscard]] QString begin();
    // One icon's picture at one size. Safe from several threads for different files.
    [[nodiscard]] QString addIcon(const QString &iconName, const Size &size, const QByteArray &png) const;
    // Writes index.theme, makes everything durable and renames the folder into place.
    [[nodiscard]] QString finish(const QByteArray &index);
    // Removes the hidden folder, if any.
    void discard() const;
    [[nodiscard]] qint64 bytesWritten() const { return m_bytes; }

private:
    QString m_iconsHome;
    QString m_name;
    mutable std::atomic<qint64> m_bytes = 0;
};
