#include "datafile.h"
#include "atomicfile.h"
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDataFile, "lumora.datafile")

namespace datafile {

namespace {
const QByteArray rawBom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray escapedBom = QByteArrayLiteral("\\ufeff");

// Outside a string a U+FEFF is not JSON either way, so escaping everywhere past the first
// byte changes only what is inside strings.
QByteArray escapeInnerBoms(const QByteArray &text, qsizetype from)
{
    if (text.indexOf(rawBom, from) < 0)
        return text;
    QByteArray out = text.left(from);
    out.append(QByteArray(text.mid(from)).replace(rawBom, escapedBom));
    return out;
}
} // namespace

QJsonDocument parse(const QByteArray &text, QJsonParseError *error)
{
    return QJsonDocument::fromJson(escapeInnerBoms(text, text.startsWith(rawBom) ? rawBom.size() : 0), error);
}

QByteArray serialize(const QJsonDocument &doc, QJsonDocument::JsonFormat format)
{
    return escapeInnerBoms(doc.toJson(format), 0);
}

bool isOurs(const QString &path, const QString &folder)
{
    return AtomicFile::followsLinkRule(path, folder) && AtomicFile::followsLinkRule(path);
}

bool save(const QString &path, const QString &folder, const QByteArray &bytes, QString *error)
{
    if (!isOurs(path, folder)) {
        if (error)
            *error = QStringLiteral("%1 is a link that leads out of %2; it is not written through").arg(path, folder);
        return false;
    }
    const QString failure = AtomicFile::write(path, bytes);
    if (error)
        *error = failure;
    return failure.isEmpty();
}

Lock::Lock(const QString &dataFilePath)
{
    const QFileInfo info(dataFilePath);
    // A folder the link rule refuses gets no lock file either; the write is refused anyway.
    if (!AtomicFile::makeFolder(info.absolutePath()).isEmpty())
        return;
    m_file = std::make_unique<QLockFile>(info.absoluteDir().filePath(QStringLiteral(".%1.lock").arg(info.fileName())));
    // A read-change-write takes milliseconds; a holder stuck for this long has gone.
    m_file->setStaleLockTime(10000);
    m_held = m_file->tryLock(5000);
    if (!m_held)
        qCWarning(lcDataFile) << "Could not lock" << dataFilePath << "(" << m_file->error() << "); writing without it";
}

Lock::~Lock()
{
    if (m_held)
        m_file->unlock();
}

} // namespace datafile
