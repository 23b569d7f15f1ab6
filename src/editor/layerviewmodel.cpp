/*
 * Keeps a list of layers that mirrors a picture folder. Pictures arrive in two ways: saveLayer()
 * writes the full size at once and shrinks it on a later turn of the event loop, while
 * importPicture() has importInto() read, shrink and store the file on a worker. The list is not
 * edited entry by entry: saving, deleting and a successful import end in loadLayers(), which
 * builds it anew from the folder.
 */
#include "layerviewmodel.h"
#include "importedpictures.h"
#include "picturereader.h"
#include "plainfilename.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>
#include <QUuid>

Q_LOGGING_CATEGORY(lcCustomLayers, "lumora.customlayers")

LayerViewModel::LayerViewModel(QObject *parent) : QObject(parent) {}

void LayerViewModel::setDocumentsDir(const QString &dir)
{
    if (dir == m_documentsDir)
        return;
    m_documentsDir = dir;
    emit documentsDirChanged();
}

void LayerViewModel::setScreenScale(double scale)
{
    // A scale of zero or less would give a side limit that no picture can be scaled to.
    if (scale <= 0 || scale == m_scale)
        return;
    m_scale = scale;
    emit screenScaleChanged();
}

QStringList LayerViewModel::names() const
{
    QStringList out;
    for (const QVariant &layer : m_layers)
        out << layer.toMap().value(QStringLiteral("name")).toString();
    return out;
}

QString LayerViewModel::customLayersDirectory() const
{
    return ImportedPictures::folder(m_documentsDir, QStringLiteral("customLayers"), lcCustomLayers());
}

void LayerViewModel::loadLayers()
{
    const QString dir = customLayersDirectory();
    const std::optional<QFileInfoList> files = ImportedPictures::list(dir);
    // A folder that cannot be listed leaves the previous layers in place, and no signal is sent.
    if (!files) {
        qCDebug(lcCustomLayers).noquote().nospace() << "Error loading layers: cannot list " << dir;
        return;
    }
    QVariantList layers;
    QStringList names;
    for (const QFileInfo &file : *files) {
        // The id is made anew on each load, so only the name identifies a layer across reloads.
        layers << QVariantMap{{QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
                              {QStringLiteral("name"), file.fileName()},
                              {QStringLiteral("isDeleted"), false}};
        names << file.fileName();
    }
    m_layers = layers;
    emit layersChanged();
    qCDebug(lcCustomLayers).noquote().nospace() << "Loaded layers: [" << names.join(QStringLiteral(", ")) << "]";
}

bool LayerViewModel::writePicture(const QImage &picture, const QString &path, const char *errorPrefix) const
{
    QString error;
    if (ImportedPictures::write(picture, path, &error))
        return true;
    // A failed write may come without an error text; the caller then gets false and nothing is
    // logged.
    if (!error.isEmpty())
        qCDebug(lcCustomLayers).noquote().nospace() << errorPrefix << error;
    return false;
}

bool LayerViewModel::saveLayer(const QImage &picture, const QString &fileName)
{
    // Checked before joining, because QDir::filePath() returns an absolute name unchanged and
    // keeps "../" parts, which would lead out of the folder.
    if (!PlainFileName::isPlain(fileName)) {
        qCDebug(lcCustomLayers).noquote().nospace() << "Error saving image: not a plain file name: " << fileName;
        return false;
    }
    const QString path = QDir(customLayersDirectory()).filePath(fileName);
    if (!writePicture(picture, path, "Error saving image: "))
        return false;
    // The name is captured by value, as the caller's string may be gone by then. With the model as
    // context, the call is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this, fileName] { downsampleAndReload(fileName); });
    return true;
}

void LayerViewModel::downsampleAndReload(const QString &fileName)
{
    const QString path = QDir(customLayersDirectory()).filePath(fileName);
    // The file is our own, just written; it is still read through the checked reader,
    // which also applies the picture's orientation.
    const PictureReader::Result read = PictureReader::read(path);
    if (read.ok()) {
        // At scale 3 the limit is 400 × 3 = 1200 pixels, so a 4000×3000 picture is rewritten as
        // 1200×900 and an 800×600 one is left untouched.
        const int maxSide = int(maxSidePoints * m_scale);
        if (std::max(read.image.width(), read.image.height()) > maxSide)
            writePicture(downsampled(read.image, maxSide), path, "Error saving downsampled image: ");
    }
    // Could not be made smaller: the full-size file stays.
    loadLayers();
}

void LayerViewModel::deleteLayer(const QString &fileName)
{
    // Both the name check and the removal wait for the event loop, and the reload follows even
    // when either fails, so the list shows what is really there.
    QTimer::singleShot(0, this, [this, fileName] {
        if (!PlainFileName::isPlain(fileName)) {
            qCDebug(lcCustomLayers).noquote().nospace() << "Error deleting image: not a plain file name: " << fileName;
        } else {
            QFile file(QDir(customLayersDirectory()).filePath(fileName));
            if (!file.remove())
                qCDebug(lcCustomLayers).noquote().nospace() << "Error deleting image: " << file.errorString();
        }
        loadLayers();
    });
}

QString LayerViewModel::newFileName(const QImage &picture)
{
    // Only the UUID is put in upper case; the ending stays lower case. A random name keeps an
    // import from replacing an existing picture.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()
           + (PictureReader::hasAlphaChannel(picture) ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}

QImage LayerViewModel::downsampled(const QImage &picture, int maxSide)
{
    // Pictures are only ever made smaller; one already within the limit, a null one or a limit of
    // zero or less comes back as it is.
    if (picture.isNull() || maxSide <= 0 || std::max(picture.width(), picture.height()) <= maxSide)
        return picture;
    return picture.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QVariantMap LayerViewModel::importInto(const QString &path, const QString &folder, int maxSide)
{
    const PictureReader::Result read = PictureReader::read(path);
    if (!read.ok())
        return {{QStringLiteral("alert"), QStringLiteral("refused")},
                {QStringLiteral("message"), PictureReader::message(read.refusal)}};
    // The ending is chosen from the picture as read, before scaling, and the same name is used for
    // the file and the answer.
    const QString name = newFileName(read.image);
    QString error;
    if (!ImportedPictures::write(downsampled(read.image, maxSide), QDir(folder).filePath(name), &error)) {
        if (!error.isEmpty())
            qCDebug(lcCustomLayers).noquote().nospace() << "Error saving image: " << error;
        // A failed write gives an empty alert and no name; the missing name is how importPicture()
        // knows there is nothing to reload.
        return {{QStringLiteral("alert"), QString()}};
    }
    return {{QStringLiteral("alert"), QString()}, {QStringLiteral("name"), name}};
}

void LayerViewModel::importPicture(const QUrl &picture)
{
    // A URL without the file scheme, such as a bare "/home/a.png", goes on as its text.
    const QString path = picture.isLocalFile() ? picture.toLocalFile() : picture.toString();
    // Folder and limit are worked out here and captured by value, so the worker reads no members
    // of the model and later changes to them do not affect a running import.
    const QString folder = customLayersDirectory();
    const int maxSide = int(maxSidePoints * m_scale);
    // busyChanged() is sent only when the count leaves 0 or returns to it: two overlapping imports
    // give one signal at the start of the first and one at the end of the last.
    if (m_pending++ == 0)
        emit busyChanged();
    ImportedPictures::start(
        this, m_gate, [path, folder, maxSide] { return importInto(path, folder, maxSide); },
        [this](const QVariantMap &answer) {
            // The list is reloaded before imported() is emitted, so a listener can already find
            // the new name in it.
            if (answer.contains(QStringLiteral("name")))
                loadLayers();
            if (--m_pending == 0)
                emit busyChanged();
            emit imported(answer);
        });
}
