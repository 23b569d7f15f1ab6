#pragma once
// One desktop entry file, read by the Desktop Entry rules: the [Desktop Entry] group's
// unlocalised keys, escapes and lists undone.
#include <QString>
#include <QStringList>
#include <optional>

struct DesktopEntry {
    QString id;   // desktop-file ID: its path under applications/ with '/' as '-'
    QString path; // the file it was read from
    QString type;
    QString name;
    QString icon; // Icon= as written: a theme icon name or an absolute path
    QString tryExec;
    QStringList categories;
    QStringList keywords;
    QStringList onlyShowIn;
    QStringList notShowIn;
    bool noDisplay = false;
    bool hidden = false;
    bool ours = false; // a copy this program wrote (marked with copyMarker)

    // The key that marks a copy as ours, and the one naming the entry it copies.
    static inline const QString copyMarker = QStringLiteral("X-Lumora-Copy");
    static inline const QString copySource = QStringLiteral("X-Lumora-Source");

    // nullopt when the file cannot be read or has no [Desktop Entry] group.
    [[nodiscard]] static std::optional<DesktopEntry> read(const QString &path, const QString &id);
    [[nodiscard]] static std::optional<DesktopEntry> parse(const QByteArray &text, const QString &path, const QString &id);
    // A string value with \s \n \t \r \\ undone; a list value split at unescaped ';'.
    [[nodiscard]] static QString unescape(const QString &value);
    [[nodiscard]] static QStringList splitList(const QString &value);
    // Whether Icon= names a theme icon rather than a file.
    [[nodiscard]] bool iconIsPath() const { return icon.startsWith(u'/'); }
};
