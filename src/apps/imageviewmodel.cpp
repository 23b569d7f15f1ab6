/*
 * Lists, saves, deletes and imports the pictures of one folder, which is worked out from
 * m_documentsDir at each call. An import runs importInto() on a worker with the path and folder
 * copied in, so it touches no member; its answer map returns to a handler that updates the list
 * and the pending count and then emits imported(). saveIcon() and deleteIcon() leave m_icons as it
 * was, so their callers need loadIcons() to see the change.
 */
#include "imageviewmodel.h"
#include "importedpictures.h"
#include "picturereader.h"
#include "plainfilename.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUuid>

Q_LOGGING_CATEGORY(lcCustomSymbols, "lumora.customsymbols")

ImageViewModel::ImageViewModel(QObject *parent) : QObject(parent) {}

void ImageViewModel::setDocumentsDir(const QString &dir)
{
    if (dir == m_documentsDir)
        return;
    m_documentsDir = dir;
    emit documentsDirChanged();
}

QString ImageViewModel::customSymbolsDirectory() const
{
    return ImportedPictures::folder(m_documentsDir, QStringLiteral("customSymbols"), lcCustomSymbols());
}

void ImageViewModel::loadIcons()
{
    const QString dir = customSymbolsDirectory();
    const std::optional<QFileInfoList> files = ImportedPictures::list(dir);
    // A folder that cannot be listed keeps the icons loaded before, while an empty one clears
    // them.
    if (!files) {
        qCDebug(lcCustomSymbols).noquote().nospace() << "Error loading images: cannot list " << dir;
        return;
    }
    QList<Icon> icons;
    QStringList names;
    for (const QFileInfo &file : *files) {
        // The UUID is new at each load, so only the file name identifies an icon across reloads.
        // The base name drops just the last suffix: "my.icon.png" gives "my.icon".
        icons.append(Icon{QUuid::createUuid(), file.fileName(), file.completeBaseName(), false});
        names << file.fileName();
    }
    m_icons = icons;
    emit iconsChanged();
    qCDebug(lcCustomSymbols).noquote().nospace() << "Loaded icons: [" << names.join(QStringLiteral(", ")) << "]";
}

QString ImageViewModel::saveIcon(const QImage &picture, const QString &fileName) const
{
    if (!PlainFileName::isPlain(fileName)) {
        qCDebug(lcCustomSymbols).noquote().nospace() << "Error saving image: not a plain file name: " << fileName;
        return {};
    }
    const QString path = QDir(customSymbolsDirectory()).filePath(fileName);
    QString error;
    if (!ImportedPictures::write(picture, path, &error)) {
        // A failure without an error text is not logged; the empty return value is then its only
        // sign.
        if (!error.isEmpty())
            qCDebug(lcCustomSymbols).noquote().nospace() << "Error saving image: " << error;
        return {};
    }
    return path;
}

void ImageViewModel::deleteIcon(const QString &fileName)
{
    if (!PlainFileName::isPlain(fileName)) {
        qCDebug(lcCustomSymbols).noquote().nospace() << "Error deleting image: not a plain file name: " << fileName;
        return;
    }
    QFile file(QDir(customSymbolsDirectory()).filePath(fileName));
    if (!file.remove())
        qCDebug(lcCustomSymbols).noquote().nospace() << "Error deleting image: " << file.errorString();
}

QVariantMap ImageViewModel::importInto(const QString &path, const QString &folder)
{
    const PictureReader::Result read = PictureReader::read(path);
    if (!read.ok())
        return {{QStringLiteral("alert"), QStringLiteral("refused")},
                {QStringLiteral("message"), PictureReader::message(read.refusal)}};
    if (!PictureReader::hasAlphaChannel(read.image))
        return {{QStringLiteral("alert"), QStringLiteral("noAlpha")}};
    // The ending is fixed because only pictures with an alpha channel get this far.
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    QString error;
    if (!ImportedPictures::write(read.image, QDir(folder).filePath(name), &error)) {
        if (!error.isEmpty())
            qCDebug(lcCustomSymbols).noquote().nospace() << "Error saving image: " << error;
        // The alert is empty as after a success; only the missing iconName tells a failed write
        // apart.
        return {{QStringLiteral("alert"), QString()}};
    }
    return {{QStringLiteral("alert"), QString()}, {QStringLiteral("iconName"), name}};
}

void ImageViewModel::importPicture(const QUrl &picture)
{
    const QString path = picture.isLocalFile() ? picture.toLocalFile() : picture.toString();
    const QString folder = customSymbolsDirectory();
    // Imports may overlap, and busyChanged marks only the ends: two at once take the count 0, 1,
    // 2, 1, 0 and emit it twice.
    if (m_pending++ == 0)
        emit busyChanged();
    ImportedPictures::start(
        this, m_gate, [path, folder] { return importInto(path, folder); },
        [this](const QVariantMap &answer) {
            // The list is reloaded and the count lowered before imported() goes out, so its
            // receivers already find the new icon in the list.
            if (answer.contains(QStringLiteral("iconName")))
                loadIcons();
            if (--m_pending == 0)
                emit busyChanged();
            emit imported(answer);
        });
}

QVariantList ImageViewModel::iconsVariant() const
{
    QVariantList out;
    for (const Icon &icon : m_icons)
        out << icon.toJson().toVariantMap();
    return out;
}
