#pragma once
// A picture that came out of an archive, put through the checks every imported picture
// passes (format by content, size, dimensions, memory, a whole stream that decodes) before
// it is written anywhere.
#include "picturereader.h"
#include <QByteArray>
#include <QString>

namespace CheckedPicture {
// Empty when `bytes` is a picture that passes `limits`; otherwise why not, for the user.
// `extension` gets ".png" or ".jpg" from the contents.
[[nodiscard]] QString check(const QByteArray &bytes, const PictureReader::Limits &limits, QString *extension = nullptr);
} // namespace CheckedPicture
