#include "imageviewmodel.h"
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
    const QString path = QDir(m_documentsDir).filePath(QStringLiteral("customSymbols"));
    const QFileInfo info(path);
    if (!info.exists() && !QDir().mkpath(path)) {
        qCDebug(lcCustomSymbols).noquote().nospace()
            << "Error creating customSymbols directory: could not create " << path;
    } else if (info.exists() && !info.isDir()) {
        qCDebug(lcCustomSymbols).noquote().nospace()
            << "Error creating customSymbols directory: a file is in the way at " << path;
    }
    return path;
}

void ImageViewModel::loadIcons()
{
    const QDir dir(customSymbolsDirectory());
    if (!dir.exists() || !dir.isReadable()) {
        qCDebug(lcCustomSymbols).noquote().nospace() << "Error loading images: cannot list " << dir.path();
        return;
    }
    QList<Icon> icons;
    QStringList names;
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
        if (!PlainFileName::isPlain(file.fileName()) || PictureReader::inspect(file.filePath()) != PictureReader::Refusal::None)
            continue;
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
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    const bool encoded = PictureReader::hasAlphaChannel(picture) ? picture.save(&buffer, "PNG")
                                                                 : picture.save(&buffer, "JPEG", 100);
    if (!encoded || data.isEmpty())
        return {};
    const QString path = QDir(customSymbolsDirectory()).filePath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        qCDebug(lcCustomSymbols).noquote().nospace() << "Error saving image: " << file.errorString();
        file.remove();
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

QVariantMap ImageViewModel::importPicture(const QUrl &picture)
{
    const QString path = picture.isLocalFile() ? picture.toLocalFile() : picture.toString();
    const PictureReader::Result read = PictureReader::read(path);
    if (!read.ok())
        return {{QStringLiteral("alert"), QStringLiteral("refused")},
                {QStringLiteral("message"), PictureReader::message(read.refusal)}};
    if (!PictureReader::hasAlphaChannel(read.image))
        return {{QStringLiteral("alert"), QStringLiteral("noAlpha")}};
    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
    if (saveIcon(read.image, name).isEmpty())
        return {{QStringLiteral("alert"), QString()}};
    loadIcons();
    return {{QStringLiteral("alert"), QString()}, {QStringLiteral("iconName"), name}};
}

QVariantList ImageViewModel::iconsVariant() const
{
    QVariantList out;
    for (const Icon &icon : m_icons)
        out << icon.toJson().toVariantMap();
    return out;
}
