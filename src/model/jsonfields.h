#pragma once
// Typed reading of record fields from a JSON object. A wrong type or a missing
// required key marks the whole record unreadable (ok = false); null reads as absent.
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUuid>
#include <optional>

namespace jsonfields {

// The longest text and the longest list of texts a record field keeps (a stripe list is
// the longest list any theme has, and a handful of stripes is all a tile can show).
inline constexpr qsizetype maxTextLength = 1000;
inline constexpr qsizetype maxListLength = 64;
// The longest name of a theme or an app: what a card's title band or a list row shows on
// one line. The fields where names are typed stop there too.
inline constexpr qsizetype maxNameLength = 60;

// A name as it can be drawn on one line: control characters (C0, DEL, C1) and line and
// paragraph separators become spaces, the ends are trimmed (a name of nothing but spaces
// stays one), and it is cut to maxNameLength, never inside a surrogate pair.
[[nodiscard]] QString cleanName(const QString &text);

[[nodiscard]] QString uuidText(const QUuid &id);
[[nodiscard]] std::optional<QUuid> parseUuid(const QString &text);

struct Reader {
    const QJsonObject &obj;
    bool ok = true;

    QUuid requiredUuid(const QString &key);
    QString requiredString(const QString &key);
    // A required text that is a name: cleaned as cleanName does, never refused for what it holds.
    QString requiredName(const QString &key);
    bool requiredBool(const QString &key);
    std::optional<QString> optionalString(const QString &key);
    std::optional<bool> optionalBool(const QString &key);
    std::optional<double> optionalDouble(const QString &key);
    std::optional<QStringList> optionalStringList(const QString &key);
};

void putOptional(QJsonObject &obj, const QString &key, const std::optional<QString> &v);
void putOptional(QJsonObject &obj, const QString &key, const std::optional<bool> &v);
void putOptional(QJsonObject &obj, const QString &key, const std::optional<double> &v);
void putOptional(QJsonObject &obj, const QString &key, const std::optional<QStringList> &v);

} // namespace jsonfields
