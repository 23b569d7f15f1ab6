/*
 * Converts authorisation states to and from text and builds file names for exported pictures.
 * pictureFileName() joins a padded position with the title cleaned by safeFileStem().
 */
#include "photolibrary.h"
#include <QMetaEnum>

QString PhotoLibrary::statusName(AuthorizationStatus s)
{
    switch (s) {
    case NotDetermined: return QStringLiteral("notDetermined");
    case Restricted: return QStringLiteral("restricted");
    case Denied: return QStringLiteral("denied");
    case Authorized: return QStringLiteral("authorized");
    case Limited: return QStringLiteral("limited");
    }
    return QStringLiteral("unknown");
}

int PhotoLibrary::statusFromName(const QString &name)
{
    // "not-determined" and "NOT_DETERMINED" both become "notdetermined", which matches the
    // lowercased statusName().
    QString key = name.toLower();
    key.remove(u'-');
    key.remove(u'_');
    for (const auto s : {NotDetermined, Restricted, Denied, Authorized, Limited}) {
        if (statusName(s).toLower() == key)
            return s;
    }
    // Not 0, which is NotDetermined.
    return -1;
}

QString PhotoLibrary::safeFileStem(const QString &name)
{
    // Letters, digits and a few harmless marks stay; separators, wildcards, quotes and
    // control characters become "_". No leading dot, so no hidden files.
    static const QString kept = QStringLiteral(" -_.+&()'");
    QString out;
    for (const QChar c : name.trimmed()) {
        if (c.isLetterOrNumber() || kept.contains(c))
            out.append(c);
        else if (!out.endsWith(u'_'))
            out.append(u'_');
    }
    while (out.startsWith(u'.') || out.startsWith(u' '))
        out.remove(0, 1);
    while (out.endsWith(u'.') || out.endsWith(u' '))
        out.chop(1);
    if (out.size() > 60)
        out.truncate(60);
    // A title of dots or spaces alone ends up empty and becomes "App".
    return out.isEmpty() ? QStringLiteral("App") : out;
}

QString PhotoLibrary::pictureFileName(const LibraryPicture &picture)
{
    // At least two digits: position 7 gives "07" of 12 pictures and "007" of 120, so names sort in
    // export order.
    const int width = qMax(2, int(QString::number(qMax(1, picture.count)).size()));
    return QStringLiteral("%1-%2.%3")
        .arg(picture.position, width, 10, QLatin1Char('0'))
        .arg(safeFileStem(picture.title), picture.extension.isEmpty() ? QStringLiteral("png") : picture.extension);
}
