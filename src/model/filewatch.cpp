#include "filewatch.h"
#include <QFileInfo>

namespace {
// Long enough to take a write's few events as one, short enough to seem at once.
constexpr int settleMs = 50;
} // namespace

FileWatch::FileWatch(const QStringList &files, QObject *parent) : QObject(parent), m_files(files)
{
    for (const QString &file : files) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!m_folders.contains(folder))
            m_folders << folder;
    }
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    // Not restarted by later events: a folder written to without pause still gets looked at.
    const auto arm = [this] {
        if (!m_settle.isActive())
            m_settle.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, arm);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, arm);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        rewatch();
        emit changed();
    });
    rewatch();
}

void FileWatch::rewatch()
{
    QStringList missing;
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    for (const QString &path : m_folders + m_files) {
        if (!watched.contains(path) && QFileInfo::exists(path))
            missing << path;
    }
    if (!missing.isEmpty())
        (void)m_watcher.addPaths(missing);
}
