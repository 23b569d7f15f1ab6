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

[[nodiscard]] QString uuidText(const QUuid &id);
[[nodiscard]] std::optional<QUuid> parseUuid(const QString &text);

struct Reader {
    const QJsonObject &obj;
    bool ok = true;

    QUuid requiredUuid(const QString &key);
    QString requiredString(const QString &key);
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
