/*
 * Connects the window to theme files: sharing runs on a worker thread, while opening runs from
 * start to end in the calling thread. share() checks the target, remembers title and path, and
 * starts ThemeFile::write(); the watcher then reports the result by signal. Opening reads, checks
 * and imports a file, then hands the theme on through opened() without adding it to the lists
 * itself.
 */
#include "themefilecontroller.h"
#include "jsonlists.h"
#include "themefile.h"
#include "localfile.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

ThemeFileController::ThemeFileController(const QString &layersDir, jsonLists *lists, PreviewPainter preview,
                                         QObject *parent)
    : QObject(parent), m_layersDir(layersDir), m_lists(lists), m_preview(std::move(preview))
{
    connect(&m_watcher, &QFutureWatcher<QString>::finished, this, [this] {
        const QString error = m_watcher.result();
        // Busy is cleared before the result is announced, so a slot answering shared() or
        // shareFailed() can start the next share at once.
        setBusy(false);
        if (error.isEmpty())
            emit shared(m_sharingTitle, QFileInfo(m_sharingFile).fileName());
        else
            emit shareFailed(m_sharingTitle, error);
    });
}

ThemeFileController::~ThemeFileController()
{
    // The worker reads the layers folder and the preview painter: let it end first.
    m_watcher.waitForFinished();
}

QString ThemeFileController::suffix() const
{
    return ThemeFile::suffix;
}

QString ThemeFileController::suggestedName(const Theme &theme) const
{
    static const QRegularExpression unsafe(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f]+)"));
    QString base = theme.title;
    base.replace(unsafe, QStringLiteral(" "));
    base = base.simplified();
    // A leading dot would hide the file.
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    if (base.isEmpty())
        base = QStringLiteral("Theme");
    return base + ThemeFile::suffix;
}

bool ThemeFileController::share(const Theme &theme, const QUrl &file)
{
    const QString &title = theme.title;
    QString path = LocalFile::pathOf(file);
    if (path.isEmpty()) {
        emit shareFailed(title, tr("Themes can only be saved to a folder on this computer."));
        return false;
    }
    // This must come before the title and path are stored, because the running share still needs
    // its own when it finishes.
    if (m_busy) {
        emit shareFailed(title, tr("Another theme is being saved. Try again when it is done."));
        return false;
    }
    // A name typed without the suffix would not open with the app.
    if (!path.endsWith(ThemeFile::suffix, Qt::CaseInsensitive))
        path += ThemeFile::suffix;
    m_sharingTitle = theme.title;
    m_sharingFile = path;
    setBusy(true);
    // The painter is called here, on this thread, and only the drawing it returns goes to the
    // worker. The worker gets copies of the theme, folder and path, so later changes to them do
    // not reach it. Without a painter the file has no preview.
    std::function<QImage()> draw = m_preview ? m_preview(theme) : nullptr;
    m_watcher.setFuture(QtConcurrent::run([layers = m_layersDir, draw = std::move(draw), t = theme, path] {
        return ThemeFile::write(path, t, layers, draw ? draw() : QImage());
    }));
    return true;
}

bool ThemeFileController::open(const QUrl &file)
{
    const QString path = LocalFile::pathOf(file);
    if (path.isEmpty()) {
        emit refused(file.fileName(), tr("Only files on this computer can be opened."));
        return false;
    }
    return openPath(path);
}

bool ThemeFileController::openPath(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const ThemeFile::Opened file = ThemeFile::open(path);
    if (!file.contents) {
        emit refused(name, file.error);
        return false;
    }
    // The favourites are the installed themes the file is compared with, as they stand at this
    // moment.
    const ThemeFile::Imported imported = ThemeFile::import(*file.contents, m_layersDir, m_lists->favoritesList());
    if (!imported.error.isEmpty()) {
        emit refused(name, imported.error);
        return false;
    }
    emit opened(imported.theme, imported.alreadyInstalled);
    return true;
}

bool ThemeFileController::isThemeFile(const QUrl &file)
{
    // Only the name is looked at, so a true here does not mean the file will open.
    return file.isLocalFile() && file.toLocalFile().endsWith(ThemeFile::suffix, Qt::CaseInsensitive);
}

void ThemeFileController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}
