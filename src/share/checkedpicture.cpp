#include "checkedpicture.h"
#include <QDir>
#include <QTemporaryDir>

namespace CheckedPicture {

QString check(const QByteArray &bytes, const PictureReader::Limits &limits, QString *extension)
{
    // The reader checks a file as it would a picture the user picked: the bytes go to a
    // private folder of their own, outside the data folder.
    QTemporaryDir dir;
    if (!dir.isValid())
        return QStringLiteral("no room to check a picture (%1)").arg(dir.errorString());
    const QString path = QDir(dir.path()).filePath(u"picture"_qs);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return QStringLiteral("no room to check a picture (%1)").arg(file.errorString());
    file.close();
    const PictureReader::Result result = PictureReader::read(path, limits, QSize(256, 256));
    if (!result.ok())
        return PictureReader::message(result.refusal);
    if (extension)
        *extension = bytes.startsWith("\x89PNG") ? u".png"_qs : u".jpg"_qs;
    return {};
}

} // namespace CheckedPicture
