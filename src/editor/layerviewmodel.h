#pragma once
// The user's imported background pictures: the files of the customLayers folder in the
// documents folder, the folder listing being the list. One model per custom section.
#include "importedpictures.h"
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class LayerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The documents folder; the pictures live in its customLayers folder.
    Q_PROPERTY(QString documentsDir READ documentsDir WRITE setDocumentsDir NOTIFY documentsDirChanged)
    // Pixels per point of the main screen: stored pictures are at most 400 points a side.
    Q_PROPERTY(double screenScale READ screenScale WRITE setScreenScale NOTIFY screenScaleChanged)
    // { id, name, isDeleted } per picture file, in listing order.
    Q_PROPERTY(QVariantList layers READ layers NOTIFY layersChanged)
    // An import is being decoded and stored.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    static constexpr double maxSidePoints = 400.0;

    explicit LayerViewModel(QObject *parent = nullptr);

    [[nodiscard]] QString documentsDir() const { return m_documentsDir; }
    void setDocumentsDir(const QString &dir);
    [[nodiscard]] double screenScale() const { return m_scale; }
    void setScreenScale(double scale);
    [[nodiscard]] QVariantList layers() const { return m_layers; }
    [[nodiscard]] QStringList names() const;

    // The folder, created with its parents when nothing is there yet.
    Q_INVOKABLE QString customLayersDirectory() const;
    // Rebuilds the list from the folder: every file that reads as a PNG or JPEG.
    Q_INVOKABLE void loadLayers();
    // Writes the picture at full size at once; on the next turn of the event loop replaces
    // it with a copy at most 400 points × scale a side and reloads. False when nothing
    // could be written.
    bool saveLayer(const QImage &picture, const QString &fileName);
    // Removes the file on the next turn of the event loop, then reloads.
    Q_INVOKABLE void deleteLayer(const QString &fileName);

    // "<UUID>.png" for a picture with an alpha channel, else "<UUID>.jpg".
    [[nodiscard]] static QString newFileName(const QImage &picture);
    // The picture scaled so that its longest side is at most maxSide pixels.
    [[nodiscard]] static QImage downsampled(const QImage &picture, int maxSide);

    [[nodiscard]] bool busy() const { return m_pending > 0; }
    // Import of a picked picture, on a worker: checked before it is decoded, made at most
    // 400 points × scale a side and stored under a new name, then the list reloaded.
    // imported() answers {alert: "" | "refused", message, name}; nothing is written on a
    // refusal.
    Q_INVOKABLE void importPicture(const QUrl &picture);
    // The worker's part of an import into `folder`. Any thread.
    [[nodiscard]] static QVariantMap importInto(const QString &path, const QString &folder, int maxSide);
    // Tests: holds each import's worker before it starts.
    void setGate(ImportedPictures::Gate gate) { m_gate = std::move(gate); }

signals:
    void documentsDirChanged();
    void screenScaleChanged();
    void layersChanged();
    void busyChanged();
    void imported(const QVariantMap &answer);

private:
    bool writePicture(const QImage &picture, const QString &path, const char *errorPrefix) const;
    void downsampleAndReload(const QString &fileName);

    QString m_documentsDir;
    double m_scale = 3.0;
    QVariantList m_layers;
    ImportedPictures::Gate m_gate;
    int m_pending = 0; // imports on the worker
};
