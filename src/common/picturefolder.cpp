/*
 * Fills a list model with the pictures of a folder. setFolder() and refresh() start scan() on a
 * worker, and the finished handler swaps its result in on the model's thread. Each refresh takes a
 * new generation number, and a listing that ends with an older number is dropped. The watcher
 * pointer doubles as the busy state: it is set from refresh() until the current listing arrives,
 * and the old entries stay in the model meanwhile.
 */
#include "picturefolder.h"
#include <QDir>
#include <QtConcurrent>
#include <algorithm>

PictureFolder::PictureFolder(QObject *parent) : QAbstractListModel(parent) {}

PictureFolder::~PictureFolder() = default;

void PictureFolder::setFolder(const QUrl &folder)
{
    if (m_folder == folder)
        return;
    m_folder = folder;
    emit folderChanged();
    refresh();
}

QList<PictureFolder::Entry> PictureFolder::scan(const QString &dir)
{
    QList<Entry> out;
    // A URL that is not a local file arrives as an empty path, which QDir would take for the
    // working directory.
    if (dir.isEmpty())
        return out;
    // Names in any case: a camera's IMG_0001.JPG too.
    for (const QFileInfo &file : QDir(dir).entryInfoList(QDir::Files | QDir::Readable)) {
        const QString suffix = file.suffix().toLower();
        if ((suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg") && !file.fileName().startsWith(QLatin1Char('.')))
            out << Entry{file.filePath(), file.fileName(), file.lastModified()};
    }
    // The name settles equal times, since std::sort keeps no order between equal entries and they
    // could change places from one listing to the next.
    std::sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) {
        return a.modified != b.modified ? a.modified > b.modified : a.name < b.name;
    });
    return out;
}

void PictureFolder::refresh()
{
    const quint64 generation = ++m_generation;
    // Read before the watcher is replaced: a refresh during a listing leaves `listing` true, so no
    // change is signalled.
    const bool wasListing = listing();
    if (m_watcher)
        m_watcher->deleteLater();
    m_watcher = new QFutureWatcher<QList<Entry>>(this);
    connect(m_watcher, &QFutureWatcher<QList<Entry>>::finished, this, [this, generation, watcher = m_watcher] {
        watcher->deleteLater();
        // Refresh twice quickly and the first handler holds 1 while m_generation is 2: it returns
        // and leaves m_watcher, by then the second watcher, alone.
        if (generation != m_generation)
            return;
        m_watcher = nullptr;
        const int before = int(m_entries.size());
        beginResetModel();
        m_entries = watcher->result();
        endResetModel();
        if (before != m_entries.size())
            emit countChanged();
        emit listingChanged();
    });
    // scan() is static and gets its own copy of the path, so it may go on running after the model
    // is destroyed.
    m_watcher->setFuture(QtConcurrent::run(&PictureFolder::scan, m_folder.toLocalFile()));
    if (!wasListing)
        emit listingChanged();
}

int PictureFolder::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant PictureFolder::data(const QModelIndex &index, int role) const
{
    // This also checks the row against rowCount(), which at() below relies on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &e = m_entries.at(index.row());
    switch (role) {
    case PathRole:
        return e.path;
    case UrlRole:
        return QUrl::fromLocalFile(e.path);
    case NameRole:
    case Qt::DisplayRole:
        return e.name;
    case ModifiedRole:
        return e.modified;
    default:
        return {};
    }
}

QHash<int, QByteArray> PictureFolder::roleNames() const
{
    return {{PathRole, "path"}, {UrlRole, "url"}, {NameRole, "name"}, {ModifiedRole, "modified"}};
}
