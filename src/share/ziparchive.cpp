/*
 * Turns a zip archive in memory into a list of named files, and such a list back into an archive.
 * Reading runs in two passes over one libzip handle: the first judges names, types, methods and
 * declared sizes from the headers and fills the list with empty items, the second unpacks data
 * into those items in the same order. A refusal travels back as a sentence in the result's error.
 * The path-based reader only loads bytes and hands them to the in-memory one. Building writes into
 * a libzip buffer that is kept alive past closing and then copied out.
 */
#include "ziparchive.h"
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <sys/stat.h>
#include <zip.h>

namespace ZipArchive {
namespace {

// The text has to be taken before zip_error_fini() is called on the same error, since that
// releases what the message is built from.
QString libzipError(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// Packed formats that have no business inside one of ours: an archive in an archive is
// how a bomb hides its layers from the outer checks.
bool looksLikeArchive(const QByteArray &data)
{
    // One literal is split in two because a hex escape takes in every hex digit that follows it:
    // joined, the 7 would become part of the escape.
    static const QByteArray magics[] = {
        QByteArrayLiteral("PK\x03\x04"), QByteArrayLiteral("PK\x05\x06"), QByteArrayLiteral("PK\x07\x08"),
        QByteArrayLiteral("\x1f\x8b"), QByteArrayLiteral("BZh"), QByteArrayLiteral("\xfd" "7zXZ"),
        QByteArrayLiteral("7z\xbc\xaf"), QByteArrayLiteral("Rar!"), QByteArrayLiteral("\x28\xb5\x2f\xfd"),
    };
    for (const QByteArray &magic : magics) {
        if (data.startsWith(magic))
            return true;
    }
    return false;
}

bool isArchiveName(const QString &name)
{
    static const QStringList endings = {u".zip"_qs, u".lumoratheme"_qs, u".lumorabackup"_qs, u".gz"_qs,
                                        u".tar"_qs, u".7z"_qs, u".rar"_qs, u".xz"_qs, u".bz2"_qs, u".zst"_qs};
    // Only the end of the name counts, in either case: "old/Theme.ZIP" matches, "a.zip.txt" does
    // not.
    for (const QString &ending : endings) {
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

struct ZipCloser {
    void operator()(zip_t *z) const { zip_discard(z); }
};

} // namespace

// Judges the whole path, not just its last part. read() calls it before a name is used for
// anything else, so the later checks can count on a non-empty, relative, '/' separated name.
bool isSafeName(const QString &name)
{
    // The length is counted in UTF-16 units over the full path, folders included. Refusing every
    // colon also covers drive prefixes such as "C:".
    if (name.isEmpty() || name.size() > 255 || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
        return false;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    QString path = name;
    // Only one slash is taken off: "a/" becomes "a" and passes, while "a//" becomes "a/", whose
    // last part is empty, and is refused.
    if (path.endsWith(u'/'))
        path.chop(1); // a folder entry
    // Parts are compared whole, so "a/../b" is refused but "a..b" is an ordinary name.
    for (const QString &part : path.split(u'/')) {
        if (part.isEmpty() || part == u"."_qs || part == u".."_qs)
            return false;
    }
    return true;
}

Read read(const QByteArray &archive, const Limits &limits)
{
    Read out;
    if (archive.size() > limits.maxFileBytes) {
        out.error = QCoreApplication::translate("ZipArchive", "The file is larger than %1 MB.").arg(limits.maxFileBytes / (1024 * 1024));
        return out;
    }
    if (archive.isEmpty()) {
        out.error = QCoreApplication::translate("ZipArchive", "The file is damaged or cut off: it is empty.");
        return out;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 means libzip neither copies nor frees the bytes, so `archive` must stay unchanged
    // until the handle is discarded on return.
    zip_source_t *source = zip_source_buffer_create(archive.constData(), zip_uint64_t(archive.size()), 0, &error);
    if (!source) {
        out.error = QCoreApplication::translate("ZipArchive", "The file could not be read: %1.").arg(libzipError(&error));
        zip_error_fini(&error);
        return out;
    }
    // On success the handle owns the source and frees it when discarded; on failure the source is
    // still ours, hence the zip_source_free() below. ZIP_CHECKCONS makes libzip compare the
    // archive's own records with each other and fail the open when they disagree.
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        zip_source_free(source);
        if (zip_error_code_zip(&error) == ZIP_ER_EXISTS) // libzip's own check of names
            out.error = QCoreApplication::translate("ZipArchive", "The file holds two entries of one name.");
        else
            out.error = QCoreApplication::translate("ZipArchive", "The file is damaged or cut off: it is not a whole zip archive (%1).")
                                        .arg(libzipError(&error));
        zip_error_fini(&error);
        return out;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > limits.maxEntries) {
        out.error = QCoreApplication::translate("ZipArchive", "The file holds %1 entries; at most %2 are read.").arg(count).arg(limits.maxEntries);
        return out;
    }
    // First every entry's header, so that a refusal reads no data at all.
    QSet<QString> names;
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            out.error = QCoreApplication::translate("ZipArchive", "The file is damaged: entry %1 cannot be read.").arg(i + 1);
            return out;
        }
        const QString name = QString::fromUtf8(st.name);
        if (!isSafeName(name)) {
            out.error = QCoreApplication::translate("ZipArchive", "The file has an entry named \"%1\", which would lie outside its folder.").arg(name);
            return out;
        }
        // A file and a folder may not share a name either: "a" and "a/" both give the key "a", and
        // the second is refused.
        const QString key = name.endsWith(u'/') ? name.chopped(1) : name;
        if (names.contains(key)) {
            out.error = QCoreApplication::translate("ZipArchive", "The file holds two entries named \"%1\".").arg(key);
            return out;
        }
        names.insert(key);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // The upper 16 bits of the attributes are a Unix mode only when the entry says it was made
        // on Unix; for other systems they are not looked at.
        if (zip_file_get_external_attributes(zip.get(), zip_uint64_t(i), 0, &system, &attributes) == 0
            && system == ZIP_OPSYS_UNIX) {
            const mode_t mode = mode_t(attributes >> 16);
            // A mode without type bits is let through, as some archives record only permissions.
            // For example 0100644 and 0644 pass, 0120777 is a link and is refused.
            if (S_ISLNK(mode) || (mode & S_IFMT && !S_ISREG(mode) && !S_ISDIR(mode))) {
                out.error = QCoreApplication::translate("ZipArchive", "The file's entry \"%1\" is a link or a special file, not a plain file.").arg(name);
                return out;
            }
        }
        // Folder entries have passed the name, duplicate and type checks by now; they hold no data
        // and get no item in the list.
        if (name.endsWith(u'/'))
            continue;
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            out.error = QCoreApplication::translate("ZipArchive", "The file's entry \"%1\" is encrypted.").arg(name);
            return out;
        }
        if ((st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) {
            out.error = QCoreApplication::translate("ZipArchive", "The file's entry \"%1\" is packed in a way this app does not read.").arg(name);
            return out;
        }
        if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
            out.error = QCoreApplication::translate("ZipArchive", "The file is damaged: the size of \"%1\" is not known.").arg(name);
            return out;
        }
        // Compared unsigned, before any cast: a declared size beyond the signed range would turn
        // negative as qint64 and slip under the limits below.
        if (st.size > zip_uint64_t(limits.maxEntryBytes)) {
            out.error = QCoreApplication::translate("ZipArchive", "The file's entry \"%1\" unpacks to more than %2 MB.")
                            .arg(name).arg(limits.maxEntryBytes / (1024 * 1024));
            return out;
        }
        // The division is whole-number: with the default limits 10 MiB packed into 100 KiB gives
        // 102 and is refused, while 100.9 counts as 100 and passes. qMax keeps a packed size of 0
        // from dividing by zero.
        if (qint64(st.size) > limits.ratioFloor && st.size / qMax<zip_uint64_t>(st.comp_size, 1) > zip_uint64_t(limits.maxRatio)) {
            out.error = QCoreApplication::translate("ZipArchive", "The file's entry \"%1\" unpacks to more than %2 times its packed size.")
                            .arg(name).arg(limits.maxRatio);
            return out;
        }
        // Tested after each addition, so the sum never passes the total limit by more than one
        // entry and cannot overflow with the default limits.
        total += qint64(st.size);
        if (total > limits.maxTotalBytes) {
            out.error = QCoreApplication::translate("ZipArchive", "The file unpacks to more than %1 MB.").arg(limits.maxTotalBytes / (1024 * 1024));
            return out;
        }
        if (isArchiveName(name)) {
            out.error = QCoreApplication::translate("ZipArchive", "The file holds another archive, \"%1\".").arg(name);
            return out;
        }
        // The data stays empty until the second pass. The flag remembers whether the entry was
        // packed, so build() would store or deflate it the same way.
        out.entries.append({name, {}, st.comp_method != ZIP_CM_STORE});
    }
    // Then the data, each entry read to its declared size and one byte more: libzip checks
    // its checksum at the end, and a size that lies shows as a short or a long read.
    int index = 0;
    // Must skip exactly the entries the first pass skipped, or `index` would pair one entry's data
    // with another's name.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        zip_stat_index(zip.get(), zip_uint64_t(i), 0, &st);
        if (QString::fromUtf8(st.name).endsWith(u'/'))
            continue;
        Entry &entry = out.entries[index++];
        zip_file_t *file = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        if (!file) {
            out.error = QCoreApplication::translate("ZipArchive", "The file is damaged: \"%1\" cannot be opened (%2).")
                            .arg(entry.name, QString::fromUtf8(zip_strerror(zip.get())));
            out.entries.clear();
            return out;
        }
        // For a declared 10 bytes the buffer holds 11: a count of 10 is right, 7 means the data
        // ended early, 11 that there is more than declared.
        entry.data.resize(qsizetype(st.size) + 1);
        zip_int64_t got = 0;
        // zip_fread() may return less than asked for, so it is called until the buffer is full,
        // the data ends (0) or it fails.
        while (got < qint64(entry.data.size())) {
            const zip_int64_t n = zip_fread(file, entry.data.data() + got, zip_uint64_t(entry.data.size() - got));
            if (n <= 0) {
                // -1 keeps a failed read apart from a short one, which gets a different message.
                if (n < 0)
                    got = -1;
                break;
            }
            got += n;
        }
        // Fetched before zip_fclose(), which frees the file handle and its error with it.
        const QString reason = got < 0 ? QString::fromUtf8(zip_file_strerror(file)) : QString();
        zip_fclose(file);
        if (got != qint64(st.size)) {
            out.error = got < 0 ? QCoreApplication::translate("ZipArchive", "The file is damaged: \"%1\" cannot be unpacked (%2).").arg(entry.name, reason)
                                : QCoreApplication::translate("ZipArchive", "The file is damaged: \"%1\" is not the size it says.").arg(entry.name);
            out.entries.clear();
            return out;
        }
        entry.data.truncate(qsizetype(st.size));
        if (looksLikeArchive(entry.data)) {
            out.error = QCoreApplication::translate("ZipArchive", "The file holds another archive, \"%1\".").arg(entry.name);
            out.entries.clear();
            return out;
        }
    }
    return out;
}

Read readFile(const QString &path, const Limits &limits)
{
    Read out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("%1 cannot be opened: %2.").arg(path, file.errorString());
        return out;
    }
    if (file.size() > limits.maxFileBytes) {
        out.error = QCoreApplication::translate("ZipArchive", "The file is larger than %1 MB.").arg(limits.maxFileBytes / (1024 * 1024));
        return out;
    }
    // Asks for one byte over the limit, so a file that grew after the size check, or reports its
    // size wrongly, is still refused by the size check in read() without being loaded whole.
    const QByteArray bytes = file.read(limits.maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        out.error = QStringLiteral("%1 cannot be read: %2.").arg(path, file.errorString());
        return out;
    }
    return read(bytes, limits);
}

QByteArray build(const QList<Entry> &entries, QString *error)
{
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &zerror);
    if (!buffer) {
        *error = libzipError(&zerror);
        zip_error_fini(&zerror);
        return {};
    }
    zip_t *zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerror);
    if (!zip) {
        *error = libzipError(&zerror);
        zip_error_fini(&zerror);
        zip_source_free(buffer);
        return {};
    }
    zip_error_fini(&zerror);
    // The handle takes over one reference and drops it on close or discard. This second one is
    // ours, so each way out from here on has to free `buffer`.
    zip_source_keep(buffer); // the archive's bytes are read from it after closing
    for (const Entry &entry : entries) {
        // The entries' bytes live in `entries` until zip_close has read them.
        zip_source_t *data = zip_source_buffer(zip, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        // libzip owns `data` only once the entry is added; on failure it must be freed here. A
        // name already in the archive also fails, since overwriting is not asked for.
        const zip_int64_t index = data ? zip_file_add(zip, entry.name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (data)
                zip_source_free(data);
            *error = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            zip_source_free(buffer);
            return {};
        }
        zip_set_file_compression(zip, zip_uint64_t(index), entry.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        // The mode goes into the upper 16 bits, where read() looks for it: 0100644 is 0x81A4,
        // stored as 0x81A40000.
        zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFREG | 0644) << 16);
    }
    // Entries are packed and written only now. A failed close leaves the handle open, so it still
    // has to be discarded.
    if (zip_close(zip) != 0) {
        *error = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(buffer);
        return {};
    }
    QByteArray out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && zip_source_open(buffer) == 0) {
        out.resize(qsizetype(st.size));
        const zip_int64_t n = zip_source_read(buffer, out.data(), st.size);
        zip_source_close(buffer);
        // A short read gives an empty result rather than part of an archive, and the check below
        // then sets the error.
        if (n != zip_int64_t(st.size))
            out.clear();
    }
    zip_source_free(buffer);
    if (out.isEmpty())
        *error = QStringLiteral("the archive could not be read back from memory");
    return out;
}

} // namespace ZipArchive
