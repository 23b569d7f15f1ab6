#pragma once
// The user's imported icons: the PNG files of the customSymbols folder in the documents
// folder. The folder listing is the list; one model per custom icons row.
#include "icon.h"
#include "importedpictures.h"
#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ImageViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The documents folder; the icons live in its customSymbols folder.
    Q_PROPERTY(QString documentsDir READ documentsDir WRITE setDocumentsDir NOTIFY documentsDirChanged)
    // The icons as their JSON objects, in listing order.
    Q_PROPERTY(QVariantList icons READ iconsVariant NOTIFY iconsChanged)
    // An import is being decoded and stored.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit ImageViewModel(QObject *parent = nullptr);

    [[nodiscard]] QString documentsDir() const { return m_documentsDir; }
    void setDocumentsDir(const QString &dir);
    [[nodiscard]] const QList<Icon> &icons() const { return m_icons; }

    // The folder, created with its parents when nothing is there yet.
    Q_INVOKABLE QString customSymbolsDirectory() const;
    // Rebuilds icons from the folder: every file that reads as a PNG or JPEG, by name.
    Q_INVOKABLE void loadIcons();
    // PNG when the picture has an alpha channel, else JPEG at full quality. Returns the
    // file's location, or an empty text when it could not be written.
    QString saveIcon(const QImage &picture, const QString &fileName) const;
    Q_INVOKABLE void deleteIcon(const QString &fileName);

    [[nodiscard]] bool busy() const { return m_pending > 0; }
    // Import of a picked picture, on a worker: it is checked and decoded, refused without
    // an alpha channel, and otherwise stored under a new UUID name and the list reloaded.
    // imported() answers {alert: "" | "noAlpha" | "refused", message, iconName}; nothing
    // is written unless alert is "".
    Q_INVOKABLE void importPicture(const QUrl &picture);
    // The worker's part of an import into `folder`. Any thread.
    [[nodiscard]] static QVariantMap importInto(const QString &path, const QString &folder);
    // Tests: holds each import's worker before it starts.
    void setGate(ImportedPictures::Gate gate) { m_gate = std::move(gate); }

signals:
    void documentsDirChanged();
    void iconsChanged();
    void busyChanged();
    void imported(const QVariantMap &answer);

private:
    [[nodiscard]] QVariantList iconsVariant() const;

    QString m_documentsDir;
    QList<Icon> m_icons;
    ImportedPictures::Gate m_gate;
    int m_pending = 0; // imports on the worker
};
