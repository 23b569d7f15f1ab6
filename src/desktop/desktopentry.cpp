/*
 * Parses the text of a desktop entry file into a DesktopEntry. read loads the file and hands it to
 * parse, which takes the keys of the main group and passes each value through unescape or, for
 * lists, splitList. Keys it does not know, localised ones such as Name[de] among them, are passed
 * over.
 */
#include "desktopentry.h"
#include <QFile>

QString DesktopEntry::unescape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A lone backslash at the very end has nothing to escape and is kept.
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar n = value.at(++i);
        switch (n.unicode()) {
        case 's': out += u' '; break;
        case 'n': out += u'\n'; break;
        case 't': out += u'\t'; break;
        case 'r': out += u'\r'; break;
        case '\\': out += u'\\'; break;
        default: out += c; out += n; break; // "\;" stays for the list split
        }
    }
    return out;
}

QStringList DesktopEntry::splitList(const QString &value)
{
    QStringList out;
    QString item;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // The escaped separator is resolved before unescape sees the item: "a\;b;c" gives "a;b"
        // and "c".
        if (c == u'\\' && i + 1 < value.size() && value.at(i + 1) == u';') {
            item += u';';
            ++i;
        } else if (c == u';') {
            out << unescape(item);
            item.clear();
        } else {
            item += c;
        }
    }
    // The last item may lack its ';', and a closing ';' adds no empty item: "a;b" and "a;b;" both
    // give two. An empty item between two separators is kept.
    if (!item.isEmpty())
        out << unescape(item);
    return out;
}

std::optional<DesktopEntry> DesktopEntry::parse(const QByteArray &text, const QString &path, const QString &id)
{
    DesktopEntry e;
    e.id = id;
    e.path = path;
    // inGroup says whether the current line belongs to the main group, sawGroup whether that group
    // was met at all. Groups before it are skipped, and the next header after it ends the loop.
    bool inGroup = false;
    bool sawGroup = false;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Only the first group's keys describe the app; actions follow in their own.
            if (sawGroup && inGroup)
                break;
            inGroup = line == u"[Desktop Entry]";
            sawGroup = sawGroup || inGroup;
            continue;
        }
        if (!inGroup)
            continue;
        // Splitting at the first '=' leaves any later ones in the value; a line with no '=' or no
        // key is skipped. A key given twice keeps its last value.
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == u"Type") e.type = unescape(value);
        else if (key == u"Name") e.name = unescape(value);
        else if (key == u"Icon") e.icon = unescape(value);
        else if (key == u"TryExec") e.tryExec = unescape(value);
        else if (key == u"Categories") e.categories = splitList(value);
        else if (key == u"Keywords") e.keywords = splitList(value);
        else if (key == u"OnlyShowIn") e.onlyShowIn = splitList(value);
        else if (key == u"NotShowIn") e.notShowIn = splitList(value);
        else if (key == u"NoDisplay") e.noDisplay = value == u"true";
        else if (key == u"Hidden") e.hidden = value == u"true";
        else if (key == copyMarker) e.ours = value == u"true";
    }
    // A file without the main group is no entry, but one with an empty group is, with its fields
    // at their defaults.
    if (!sawGroup)
        return std::nullopt;
    return e;
}

std::optional<DesktopEntry> DesktopEntry::read(const QString &path, const QString &id)
{
    QFile f(path);
    // Entries are small; a huge file is no entry of ours to read whole.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
        return std::nullopt;
    return parse(f.readAll(), path, id);
}
