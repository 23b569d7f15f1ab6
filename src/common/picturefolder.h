#pragma once
// The pictures of one folder for the picture chooser's grid, newest first: its PNG and
// JPEG files by name (no sub-folders, no hidden files), listed on a worker so a large or
// slow folder never holds up the window. Reset on every listing.
#include <QAbstractListModel>
#include <QDateTime>
#include <QFutureWatcher>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PictureFolder : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool listing READ listing NOTIFY listingChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { PathRole = Qt::UserRole + 1, UrlRole, NameRole, ModifiedRole };
    struct Entry {
        QString path;
        QString name;
        QDateTime modified;
    };

    explicit PictureFolder(QObject *parent = nullptr);
    ~PictureFolder() override;

    [[nodiscard]] QUrl folder() const { return m_folder; }
    void setFolder(const QUrl &folder);
    [[nodiscard]] bool listing() const { return m_watcher != nullptr; }
    // Lists the folder again (the chooser opens again, a picture was added).
    Q_INVOKABLE void refresh();

    // The pictures of `dir`, newest first, then by name. Any thread.
    [[nodiscard]] static QList<Entry> scan(const QString &dir);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void folderChanged();
    void listingChanged();
    void countChanged();

private:
    QUrl m_folder;
    QList<Entry> m_entries;
    QFutureWatcher<QList<Entry>> *m_watcher = nullptr;
    quint64 m_generation = 0;
};
