#include "datalocation.h"
#include "atomicfile.h"
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

DataLocation::DataLocation(const QString &dataDir)
{
    if (!dataDir.isEmpty()) {
        m_dataDir = QDir(dataDir).absolutePath();
        m_portable = true;
    } else {
        m_dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    // The folder the app runs on is the one whose links are kept inside.
    AtomicFile::setDataFolder(m_dataDir);
}

QString DataLocation::documentsDir() const { return QDir(m_dataDir).filePath(QStringLiteral("Documents")); }
QString DataLocation::userDefaultsFile() const { return QDir(m_dataDir).filePath(QStringLiteral("defaults.json")); }
QString DataLocation::customSymbolsDir() const { return QDir(documentsDir()).filePath(QStringLiteral("customSymbols")); }
QString DataLocation::customLayersDir() const { return QDir(documentsDir()).filePath(QStringLiteral("customLayers")); }
QString DataLocation::cacheDir() const
{
    if (m_portable)
        return QDir(m_dataDir).filePath(QStringLiteral("Cache"));
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString DataLocation::picturesDir()
{
    // The chooser opens where it is pointed; a Pictures folder that does not exist would
    // leave it in whatever folder the app was started from.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString DataLocation::photoLibraryDir() const
{
    if (m_portable)
        return QDir(m_dataDir).filePath(QStringLiteral("Photos"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Only an empty location falls back to home; a Pictures folder that does not exist yet is
    // still used.
    return QDir(pictures.isEmpty() ? QDir::homePath() : pictures).filePath(QStringLiteral("Lumora"));
}
