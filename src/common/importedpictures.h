#pragma once
// The folders of imported pictures (customSymbols, customLayers) in the documents
// folder: where they are, what they list, how a picture is written into one, and the
// worker an import runs on.
#include <QFileInfoList>
#include <QImage>
#include <QLoggingCategory>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class QObject;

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

// Called on the worker before an import's work starts; a test holds it there.
using Gate = std::function<void()>;
// Runs an import's `work` (decode, re-encode, write: seconds for a large picture) on the
// worker pool, never on the main thread, and hands its answer to `done` on `context`'s
// thread. Nothing arrives once `context` is gone; a decode still running when the app
// closes is abandoned (PictureReader::setDecodesAbandoned).
void start(QObject *context, const Gate &gate, std::function<QVariantMap()> work,
           std::function<void(const QVariantMap &)> done);
// The window has closed: every decode still running (imports of layers, icons and the
// wallpaper) is abandoned and their workers are waited for, which no longer takes the
// rest of a decode. No import answer is wanted after this.
void endAll();
} // namespace ImportedPictures
