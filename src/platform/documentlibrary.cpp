/*
 * Turns a qrc address into a resource path and reads the document behind it. Every lookup goes
 * through resourcePath(), whose empty result stands for a refused address, so has() gives false
 * and text() and title() give empty strings.
 */
#include "documentlibrary.h"
#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDocuments, "lumora.documents")

QString DocumentLibrary::resourcePath(const QUrl &address)
{
    if (address.scheme() != u"qrc" || !address.host().isEmpty())
        return {};
    // Plain names inside the documents folder only; no way up or out of it.
    const QString path = u':' + address.path();
    // The size check refuses the bare folder; qrc:/lumora/documents/a.md passes and becomes
    // :/lumora/documents/a.md.
    if (!path.startsWith(folder) || path.contains(QStringLiteral("..")) || path.size() == folder.size())
        return {};
    return path;
}

bool DocumentLibrary::has(const QUrl &address) const
{
    const QString path = resourcePath(address);
    return !path.isEmpty() && QFile::exists(path);
}

QString DocumentLibrary::text(const QUrl &address) const
{
    const QString path = resourcePath(address);
    if (path.isEmpty())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCWarning(lcDocuments) << "Error reading document: " << f.errorString();
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

QString DocumentLibrary::title(const QUrl &address) const
{
    const QString markdown = text(address);
    for (QStringView line : QStringView(markdown).split(u'\n')) {
        // The space is part of the match, so "## Scope" is passed over while "# Terms" gives
        // "Terms".
        if (line.startsWith(u"# "))
            return line.mid(2).trimmed().toString();
    }
    return {};
}
