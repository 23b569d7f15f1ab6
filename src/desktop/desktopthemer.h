#pragma once
// Puts a Lumora theme on this desktop's app icons and takes it off again, safe against a
// crash at any point. Apply: the journal names the new theme; the theme is written aside
// and renamed into place; entries whose icon is a file get a marked copy in the user's
// applications folder naming our icon; the desktop is switched to the new theme (a new
// name every time, so running apps reload); the previous theme of ours goes. Restore: the
// setting from before the first apply comes back, then our theme folders and entry
// copies go, exactly those. recover() at start finishes a journal a crash left: an apply
// whose theme is in place is finished, one whose theme is not is undone, a restore is
// finished, so the desktop is always on a complete theme.
#include "customapp.h"
#include "desktopiconsetting.h"
#include "xdgenvironment.h"
#include <QJsonObject>
#include <QList>
#include <QLockFile>
#include <functional>
#include <memory>

class DesktopThemer
{
public:
    // Where an apply or restore may be held by a test (and killed there).
    enum class Step { Journal, Written, Switched, Restoring, SwitchedBack };
    [[nodiscard]] static QString stepName(Step step);

    // Draws one app's icon as a PNG of `pixels` a side; called from several threads.
    using Renderer = std::function<QByteArray(const CustomApp &app, int pixels)>;

    struct Skipped {
        QString appName;
        QString reason;
    };
    struct Outcome {
        bool ok = false;
        QString error;            // why it failed; nothing changed when an apply fails
        QString themeName;        // the theme's folder name
        QString displayName;      // "Lumora – TITLE"
        QString desktop;          // the desktop switched, or empty
        QString advice;           // for a desktop we cannot switch: how to choose the theme
        int themed = 0;
        QList<Skipped> skipped;
        qint64 bytesWritten = 0;
    };

    // `stateFile`: our record of what is applied and the journal, in the data folder.
    DesktopThemer(XdgEnvironment env, QString stateFile);

    void setGate(std::function<void(Step)> gate) { m_gate = std::move(gate); }
    // How long an apply, restore or recovery waits for another one (this process's window
    // or a command) to end before it gives up.
    void setLockWait(int ms) { m_lockWait = ms; }

    [[nodiscard]] Outcome apply(const QString &title, const QList<CustomApp> &apps, const Renderer &render);
    [[nodiscard]] Outcome restore();
    // Finishes or undoes what a crash left. An error text, empty when there was nothing
    // or it was put right.
    [[nodiscard]] QString recover();
    // Whether a theme of ours is applied (what Restore Original Icons undoes).
    [[nodiscard]] bool applied() const;
    [[nodiscard]] QString appliedDisplayName() const;

    // "lumora-<title>-<8 hex digits>": a plain folder name, new for every apply.
    [[nodiscard]] static QString themeFolderName(const QString &title);
    // The icon's name in our theme for an app whose entry names a file.
    [[nodiscard]] static QString copiedIconName(const QString &entryId);

private:
    struct Planned {
        CustomApp app;
        QString iconName;
        QString copyFrom; // the entry to copy with our icon name, when its icon is a file
        QString copyTo;
    };
    // Held through an apply, restore or recovery so that two never interleave; only a
    // holder that has died loses it. nullptr with `error` set when it cannot be had.
    [[nodiscard]] std::unique_ptr<QLockFile> takeLock(QString *error) const;
    [[nodiscard]] QString recoverLocked();
    // Takes away folders the first apply made, when nothing of ours is left in them.
    void removeMadeFolders(const QJsonObject &state) const;
    [[nodiscard]] QList<Planned> plan(const QList<CustomApp> &apps, QList<Skipped> *skipped) const;
    [[nodiscard]] QJsonObject readState() const;
    [[nodiscard]] QString writeState(const QJsonObject &state) const;
    [[nodiscard]] QString finishApply(QJsonObject state);
    [[nodiscard]] QString finishRestore(QJsonObject state);
    [[nodiscard]] QString writeCopy(const QString &from, const QString &to, const QString &iconName) const;
    // Removes an entry copy if it is still ours.
    void removeCopy(const QString &path) const;
    void removeTheme(const QString &name) const;
    void hold(Step step) const;

    XdgEnvironment m_env;
    DesktopIconSetting m_setting;
    QString m_stateFile;
    std::function<void(Step)> m_gate;
    int m_lockWait = 30'000;
};
