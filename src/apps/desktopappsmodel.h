#pragma once
// The apps of this desktop for "Add Apps from This Desktop": one row per app its menus
// list, with the entry's own icon, whether it is in the app list already, and whether the
// user chose it. The entries are read and the icons chosen on a worker thread.
#include "desktopapplycontroller.h"
#include "desktopentry.h"
#include <QAbstractListModel>
#include <QFutureWatcher>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class DesktopAppsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    // Where the desktop's apps are found and where chosen ones are added.
    Q_PROPERTY(DesktopApplyController *desktop READ desktop WRITE setDesktop NOTIFY desktopChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY chosenCountChanged)

public:
    enum Role { EntryIdRole = Qt::UserRole + 1, NameRole, EntryIconRole, AddedRole, ChosenRole };
    Q_ENUM(Role)

    explicit DesktopAppsModel(QObject *parent = nullptr);
    ~DesktopAppsModel() override;

    [[nodiscard]] DesktopApplyController *desktop() const { return m_desktop; }
    void setDesktop(DesktopApplyController *desktop);
    [[nodiscard]] bool loading() const { return m_watcher.isRunning(); }
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int chosenCount() const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Reads the desktop's entries again.
    Q_INVOKABLE void reload();
    // Apps already in the list cannot be chosen again.
    Q_INVOKABLE void setChosen(int row, bool chosen);
    // Adds the chosen apps to the app list; returns how many were added.
    Q_INVOKABLE int addChosen();

signals:
    void desktopChanged();
    void loadingChanged();
    void countChanged();
    void chosenCountChanged();

private:
    struct Row {
        DesktopEntry entry;
        CustomApp app; // what adding it puts in the list
        bool added = false;
        bool chosen = false;
    };
    void refreshAdded();

    QPointer<DesktopApplyController> m_desktop;
    QList<Row> m_rows;
    QFutureWatcher<QList<Row>> m_watcher;
    QMetaObject::Connection m_listWatch;
};
