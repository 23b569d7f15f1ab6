/*
 * Judges a name by its characters alone, without looking at the disk, and stops at the first bad
 * one.
 */
#include "plainfilename.h"
#include <QDir>

bool PlainFileName::isPlain(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'.') || QDir::isAbsolutePath(name))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}
