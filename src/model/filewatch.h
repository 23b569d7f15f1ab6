#pragma once
// Tells when other processes change a few files: written in place, or replaced by a rename
// over them as every atomic write does (hence the folders are watched as well as the files).
#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

class FileWatch : public QObject
{
    Q_OBJECT
public:
    explicit FileWatch(const QStringList &files, QObject *parent = nullptr);

signals:
    // Once for a burst of changes, a moment after its first: a write is several events (the
    // new file, its rename, a lock file), and a reader wants the file when they are over.
    // Our own writes come too; the reader tells them apart by what the file holds.
    void changed();

private:
    // A file replaced by a rename is no longer watched (its old self is gone): take it up
    // again, and any watched file that has appeared since.
    void rewatch();

    QStringList m_files;
    QStringList m_folders;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
