#pragma once
// The XDG folders and desktop names this desktop's apps and settings are found by, read
// once from the process environment (tests build their own).
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct XdgEnvironment {
    QString dataHome;            // $XDG_DATA_HOME, else ~/.local/share
    QStringList dataDirs;        // $XDG_DATA_DIRS, else /usr/local/share:/usr/share
    QString configHome;          // $XDG_CONFIG_HOME, else ~/.config
    QStringList currentDesktops; // $XDG_CURRENT_DESKTOP, split at ':'
    QStringList path;            // $PATH, for TryExec
    QProcessEnvironment process; // what the desktop's own tools are run with

    [[nodiscard]] static XdgEnvironment from(const QProcessEnvironment &env);
    [[nodiscard]] static XdgEnvironment fromProcess() { return from(QProcessEnvironment::systemEnvironment()); }
    // Where icon themes and entries of this user live.
    [[nodiscard]] QString iconsHome() const { return dataHome + QStringLiteral("/icons"); }
    [[nodiscard]] QString applicationsHome() const { return dataHome + QStringLiteral("/applications"); }
    // dataHome, then dataDirs: the order in which the first entry of an ID wins.
    [[nodiscard]] QStringList dataSearchPath() const { return QStringList{dataHome} + dataDirs; }
};
