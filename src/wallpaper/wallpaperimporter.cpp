/*
 * Hands picked pictures to a WallpaperImport, which is created on the first request that finds a
 * folder and stores and is reused after that. A request that comes before componentComplete is
 * parked and replayed there. Most signals are passed on unchanged; written also yields a new
 * wallpaper address.
 */
#include "wallpaperimporter.h"
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWallpaperImporter, "lumora.wallpaper")

WallpaperImporter::WallpaperImporter(QObject *parent) : QObject(parent) {}

WallpaperImporter::~WallpaperImporter()
{
    if (m_import) {
        // Cut first, so that no later signal of the import, which may run on, reaches this object.
        disconnect(m_import, nullptr, this, nullptr);
        m_import->deleteWhenIdle();
    }
}

void WallpaperImporter::importPicture(const QUrl &picture)
{
    if (picture.isEmpty())
        return;
    if (!m_complete) {
        m_waiting = picture;
        return;
    }
    // Without a documents folder the file would land wherever the process runs.
    if (m_documentsDir.isEmpty() || !m_lists || !m_prefs) {
        qCWarning(lcWallpaperImporter) << "Error importing wallpaper: the importer has no documents folder or store";
        return;
    }
    if (!m_import) {
        m_import = new WallpaperImport({m_lists, m_prefs, m_usageSignals, m_documentsDir});
        connect(m_import, &WallpaperImport::busyChanged, this, &WallpaperImporter::busyChanged);
        connect(m_import, &WallpaperImport::refused, this, &WallpaperImporter::refused);
        connect(m_import, &WallpaperImport::writeFailed, this, &WallpaperImporter::writeFailed);
        connect(m_import, &WallpaperImport::imported, this, &WallpaperImporter::imported);
        connect(m_import, &WallpaperImport::themesGenerated, this, &WallpaperImporter::themesGenerated);
        connect(m_import, &WallpaperImport::written, this, [this] {
            QUrl url = QUrl::fromLocalFile(m_import->wallpaperPath());
            // The path alone may not change between writes, so the count does: ?v=1, then ?v=2.
            url.setQuery(QStringLiteral("v=%1").arg(++m_writes));
            m_wallpaper = url;
            emit wallpaperChanged();
        });
    }
    m_import->start(picture.isLocalFile() ? picture.toLocalFile() : picture.toString());
}

void WallpaperImporter::componentComplete()
{
    m_complete = true;
    // m_complete is already true here, or importPicture would park the picture again.
    if (!m_waiting.isEmpty())
        importPicture(std::exchange(m_waiting, QUrl()));
}
