#pragma once
// The wallpaper import: the picked picture read through the checked reader, redrawn
// upright and cropped to its centred square off the main thread, written by the ImageSaver
// under a name of its own and its themes made from that file; then, holding the wallpaper's
// lock, the picture and its themes change together (see commit()), and the customWallpaper
// preference. A refused picture changes nothing.
#include "imagesaver.h"
#include "imagetothememodel.h"
#include "picturereader.h"
#include "preferences.h"
#include "usagesignals.h"
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class WallpaperImport : public QObject
{
    Q_OBJECT
public:
    struct Services {
        jsonLists *lists = nullptr;
        preferences *prefs = nullptr;
        UsageSignals *usageSignals = nullptr; // null: no signal
        QString documentsDir;
    };
    static inline const QString baseName = QStringLiteral("customWallpaper");
    // The steps of a change, in order; a gate (tests) may stop the process at any of them.
    enum class Step { Locked, Staged, ThemesSaved, Switched };
    using Gate = std::function<void(Step)>;

    explicit WallpaperImport(const Services &services, QObject *parent = nullptr);

    struct Prepared {
        QImage square; // null when the redraw or the crop gave nothing
        PictureReader::Refusal refusal = PictureReader::Refusal::None;
    };
    // Read (orientation applied) and cropped in one decode, with an alpha channel. Any thread.
    [[nodiscard]] static Prepared prepare(const QString &path, const PictureReader::Limits &limits = {});

    // Starts an import; the outcome arrives through the signals on this object's thread.
    void start(const QString &path);
    [[nodiscard]] bool busy() const { return m_pending > 0; }
    [[nodiscard]] QString wallpaperPath() const;
    // Deletes this object now when idle, otherwise once the running import has ended,
    // so that leaving a screen never cuts an import short.
    void deleteWhenIdle();
    // Called on reaching each step of a change, with the wallpaper's lock held.
    void setGate(Gate gate) { m_gate = std::move(gate); }

    // Finishes a change that a killed process left half done: the picture it had put in
    // place to be switched in, with the themes made from it. Holds the lock itself.
    static void recover(const QString &documentsDir, jsonLists *lists);
    // The same at start, its themes made off the main thread; `done` then runs on
    // `context`'s thread (tests wait for it). Pictures of imports whose process died
    // before their change began are removed too.
    static void recoverInBackground(const QString &documentsDir, jsonLists *lists, QObject *context,
                                    std::function<void()> done = {});
    [[nodiscard]] static QString pendingPath(const QString &documentsDir);
    // The file name a picture of this process's import is written under before its change.
    [[nodiscard]] static QString stagedName();
    // Removes the pictures written by imports of processes that are no longer running.
    static void removeLeftovers(const QString &documentsDir);

signals:
    void busyChanged();
    // The picture was refused; `message` says why. Nothing changed.
    void refused(const QString &message);
    // The preference is set and the write has started: the moment for the usage signal
    // and, from the introduction, the success feedback.
    void imported();
    void written();
    void writeFailed(const QString &error);
    void themesGenerated(int themeCount);

private:
    // Count the decodes and writes under way: busy while any is, and a deletion asked for
    // meanwhile waits for the last.
    void startedWork();
    void finishedWork();
    void accept(const QImage &square);
    void commit(const QString &stagedPath, const QList<Theme> &themes);
    // The pending picture and its themes in place; false (and `error`) when the themes
    // could not be saved, which leaves the earlier pair as it was.
    // recover() with the lock already held.
    static void finishPending(const QString &documentsDir, jsonLists *lists);
    static bool switchIn(const QString &documentsDir, jsonLists *lists, const QList<Theme> &themes,
                         const Gate &gate, QString *error);

    QString m_documentsDir;
    QPointer<preferences> m_prefs;
    QPointer<UsageSignals> m_usageSignals;
    ImageSaver m_saver;
    QPointer<jsonLists> m_lists;
    Gate m_gate;
    int m_pending = 0; // stages in flight: preparing, writing, generating
    quint64 m_latest = 0; // the import whose picture counts; older ones are dropped
    bool m_deleteWhenIdle = false;
};
