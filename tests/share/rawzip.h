#pragma once
// Zip archives written byte by byte for tests, so that they can hold what no honest zip
// writer makes: names that climb out, links, two entries of one name, sizes that lie.
#include "picturefixtures.h"
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>
#include <sys/stat.h>

namespace rawzip {

struct Entry {
    QByteArray name;
    QByteArray data;
    quint32 mode = S_IFREG | 0644; // unix mode in the external attributes
    qint64 declaredSize = -1;      // in the central directory; -1: the real one
};

inline void put16(QByteArray &out, quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); }
inline void put32(QByteArray &out, quint32 v) { put16(out, quint16(v & 0xffff)); put16(out, quint16(v >> 16)); }

// Stored (uncompressed) entries, each with its local header, then the central directory.
inline QByteArray build(const QList<Entry> &entries)
{
    QByteArray out, central;
    for (const Entry &e : entries) {
        const quint32 offset = quint32(out.size());
        const quint32 crc = fixtures::crc32(e.data);
        const quint32 size = quint32(e.data.size());
        const quint32 declared = e.declaredSize < 0 ? size : quint32(e.declaredSize);
        put32(out, 0x04034b50); put16(out, 20); put16(out, 0); put16(out, 0); put16(out, 0); put16(out, 0);
        put32(out, crc); put32(out, size); put32(out, size); put16(out, quint16(e.name.size())); put16(out, 0);
        out += e.name + e.data;
        put32(central, 0x02014b50); put16(central, (3 << 8) | 20); put16(central, 20); put16(central, 0);
        put16(central, 0); put16(central, 0); put16(central, 0); put32(central, crc); put32(central, declared);
        put32(central, declared); put16(central, quint16(e.name.size())); put16(central, 0); put16(central, 0);
        put16(central, 0); put16(central, 0); put32(central, e.mode << 16); put32(central, offset);
        central += e.name;
    }
    const quint32 centralOffset = quint32(out.size());
    out += central;
    put32(out, 0x06054b50); put16(out, 0); put16(out, 0); put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size())); put32(out, quint32(central.size())); put32(out, centralOffset); put16(out, 0);
    return out;
}

} // namespace rawzip
