#pragma once
// The folders of imported pictures (customSymbols, customLayers) in the documents
// folder: where they are, what they list and how a picture is written into one.
#include <QFileInfoList>
#include <QImage>
#include <QLoggingCategory>
#include <QString>
#include <optional>

namespace ImportedPictures {
// <documentsDir>/<folderName>, created with its parents when nothing is there yet. A
// failure is logged as "Error creating <folderName> directory: …" and the location is
// returned anyway.
[[nodiscard]] QString folder(const QString &documentsDir, const QString &folderName, const QLoggingCategory &log);
// The pictures of a folder by name: plain file names whose contents pass the picture
// reader's header checks. Nothing when the folder cannot be listed.
[[nodiscard]] std::optional<QFileInfoList> list(const QString &dir);
// PNG when the picture has an alpha channel, else JPEG at full quality. False when it
// could not be encoded or written; `error` then says why, if it was the write.
[[nodiscard]] bool write(const QImage &picture, const QString &path, QString *error);
} // namespace ImportedPictures
