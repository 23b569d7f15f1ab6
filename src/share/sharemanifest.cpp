/*
 * Writes and reads the small JSON manifest that says what an archive holds and in which format. On
 * the way out, make() fills in a manifest for this version and encode() turns it into bytes. On
 * the way in, openArchive() collects the entries by name, hands the manifest entry to decode(),
 * and gives the archive back only when decode() accepts it. Failures come back as nullopt with a
 * sentence in `error`, which must point to a string.
 */
#include "sharemanifest.h"
#include <QCoreApplication>
#include "infodictionary.h"
#include <QJsonDocument>
#include <QRegularExpression>

namespace ShareManifest {

Manifest make(const QString &kind)
{
    Manifest m;
    m.kind = kind;
    m.appVersion = InfoDictionary().shortVersionString();
    m.created = QDateTime::currentDateTimeUtc();
    return m;
}

QByteArray encode(const Manifest &m)
{
    // The kept keys go in first, so a key of the same name among them is overwritten by the
    // manifest's own value.
    QJsonObject o = m.unknown;
    o.insert(u"kind"_qs, m.kind);
    // A manifest that was decoded keeps the format it was read with; only one from make() is sure
    // to carry this version's numbers.
    o.insert(u"format"_qs, QStringLiteral("%1.%2").arg(m.major).arg(m.minor));
    o.insert(u"appVersion"_qs, m.appVersion);
    o.insert(u"created"_qs, m.created.toUTC().toString(Qt::ISODate));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<Archive> openArchive(const ZipArchive::Read &read, const QString &kind, QString *error)
{
    if (!read.ok()) {
        *error = read.error;
        return std::nullopt;
    }
    Archive archive;
    // Should two entries share a name, the later one replaces the earlier.
    for (const ZipArchive::Entry &e : read.entries)
        archive.entries.insert(e.name, e.data);
    if (!archive.entries.contains(entryName)) {
        *error = kind == u"theme"_qs ? QCoreApplication::translate("ShareManifest", "It is not a Lumora theme file: it has no manifest.")
                                     : QCoreApplication::translate("ShareManifest", "It is not a Lumora backup: it has no manifest.");
        return std::nullopt;
    }
    const std::optional<Manifest> manifest = decode(archive.entries.value(entryName), kind, error);
    if (!manifest)
        return std::nullopt;
    archive.manifest = *manifest;
    return archive;
}

QJsonObject unknownKeys(const QJsonObject &object, const QStringList &known)
{
    QJsonObject out;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key()))
            out.insert(it.key(), it.value());
    }
    return out;
}

std::optional<Manifest> decode(const QByteArray &bytes, const QString &kind, QString *error)
{
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QCoreApplication::translate("ShareManifest", "Its manifest is not a JSON object.");
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    Manifest m;
    m.kind = o.value(u"kind"_qs).toString();
    // The kind is judged before the format, so a backup opened as a theme is named as a backup
    // even when its format is also too new.
    if (m.kind != kind) {
        *error = m.kind == u"theme"_qs    ? QCoreApplication::translate("ShareManifest", "It is a theme file, not a backup.")
                 : m.kind == u"backup"_qs ? QCoreApplication::translate("ShareManifest", "It is a backup, not a theme file.")
                                          : QCoreApplication::translate("ShareManifest", "Its manifest does not say what it holds.");
        return std::nullopt;
    }
    // One to four digits on each side keep toInt() from overflowing. "1.10" gives major 1 and
    // minor 10, while "1" and "1.0.2" do not match.
    static const QRegularExpression version(u"^(\\d{1,4})\\.(\\d{1,4})$"_qs);
    const QString format = o.value(u"format"_qs).toString();
    const QRegularExpressionMatch match = version.match(format);
    if (!match.hasMatch()) {
        *error = QCoreApplication::translate("ShareManifest", "Its manifest names no format version.");
        return std::nullopt;
    }
    m.major = match.captured(1).toInt();
    m.minor = match.captured(2).toInt();
    // Only the major number can refuse a file here: with formatMajor at 1, "1.7" is read and "2.0"
    // is not.
    if (m.major > formatMajor) {
        *error = QCoreApplication::translate("ShareManifest", "It was made in format %1 by a newer version of Lumora%2; this version reads format %3.x. "
                                                            "Update Lumora to open it.")
                     .arg(format,
                          o.value(u"appVersion"_qs).isString() ? u" ("_qs + o.value(u"appVersion"_qs).toString() + u')'
                                                                : QString())
                     .arg(formatMajor);
        return std::nullopt;
    }
    // The pattern lets "0.9" through, so a major number of zero has to be caught here.
    if (m.major < 1) {
        *error = QCoreApplication::translate("ShareManifest", "Its format %1 is not one Lumora ever wrote.").arg(format);
        return std::nullopt;
    }
    m.appVersion = o.value(u"appVersion"_qs).toString();
    // A missing or malformed time leaves an invalid QDateTime and is no reason to refuse the file.
    m.created = QDateTime::fromString(o.value(u"created"_qs).toString(), Qt::ISODate);
    m.unknown = unknownKeys(o, {u"kind"_qs, u"format"_qs, u"appVersion"_qs, u"created"_qs});
    return m;
}

} // namespace ShareManifest
