#include "jsonfields.h"

namespace jsonfields {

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
    return v.toString();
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
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString()) {
        ok = false;
        return std::nullopt;
    }
    return v.toString();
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
    QStringList out;
    for (const QJsonValue &e : v.toArray()) {
        if (!e.isString()) {
            ok = false;
            return std::nullopt;
        }
        out << e.toString();
    }
    return out;
}

void putOptional(QJsonObject &obj, const QString &key, const std::optional<QString> &v)
{
    if (v)
        obj.insert(key, *v);
}

void putOptional(QJsonObject &obj, const QString &key, const std::optional<bool> &v)
{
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
