#pragma once
// Zip archives from and to memory, through libzip. Reading is for files from strangers:
// every entry is checked before any is used (its name stays inside the archive, no links,
// no duplicates, no encryption, bounded sizes and compression ratio, no archive inside),
// and any failure refuses the whole archive with a sentence for the user.
#include <QByteArray>
#include <QList>
#include <QString>

namespace ZipArchive {

struct Entry {
    QString name; // "folder/file.png": relative, '/' separated
    QByteArray data;
    bool compress = true; // pictures are compressed already: stored as they are
};

struct Limits {
    qint64 maxFileBytes = 512LL * 1024 * 1024;
    int maxEntries = 5000;
    qint64 maxEntryBytes = 64LL * 1024 * 1024;  // what one entry unpacks to
    qint64 maxTotalBytes = 512LL * 1024 * 1024; // what all of them unpack to
    // Unpacked over packed, for entries larger than ratioFloor: text compresses up to
    // about 10:1, a bomb's zeros a thousand times better.
    int maxRatio = 100;
    qint64 ratioFloor = 1024 * 1024;
};

struct Read {
    QList<Entry> entries; // files only, in the archive's order; folder entries are dropped
    QString error;        // empty when the archive was read whole
    [[nodiscard]] bool ok() const { return error.isEmpty(); }
};

[[nodiscard]] Read read(const QByteArray &archive, const Limits &limits = {});
// The file's bytes (at most limits.maxFileBytes of them) through read().
[[nodiscard]] Read readFile(const QString &path, const Limits &limits = {});

// Whether `name` is one an entry may have: relative, no empty, "." or ".." part, no
// backslash, drive or control character.
[[nodiscard]] bool isSafeName(const QString &name);

// The archive holding `entries`, each a plain file readable by its owner and others;
// empty with `error` set when it could not be made.
[[nodiscard]] QByteArray build(const QList<Entry> &entries, QString *error);

} // namespace ZipArchive
