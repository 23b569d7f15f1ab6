/*
 * Builds a throwaway directory tree of desktop entries for tests, along with an environment that
 * points at it. Constructing the struct writes the whole tree, so a test can use it straight away.
 * The path helpers all derive from the one temporary folder, and env() hands the same paths out as
 * XDG variables, so the files written and the folders searched stay in step.
 */
#pragma once
// A fake XDG tree: the user's data folder, a system one and a Flatpak-style exports one,
// with a handful of desktop entries: plain ones, a Flatpak ID, an icon given by path, a
// hidden one, ones for other desktops, one whose program is missing, one shadowed.
#include "xdgenvironment.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct XdgFixture {
    // Owns the tree: QTemporaryDir deletes it on destruction, so paths taken from here, including
    // those in env(), are good only while the fixture lives.
    QTemporaryDir dir;
    QString home() const { return dir.filePath(QStringLiteral("home/.local/share")); }
    QString system() const { return dir.filePath(QStringLiteral("usr/share")); }
    QString flatpak() const { return dir.filePath(QStringLiteral("flatpak/exports/share")); }
    QString bin() const { return dir.filePath(QStringLiteral("bin")); }

    // Puts the group header and Type in front of the body, so a body starts with bare keys and may
    // open further groups itself. Writing the same path twice replaces the file.
    void entry(const QString &dataDir, const QString &relative, const QByteArray &body) const
    {
        const QString path = dataDir + QStringLiteral("/applications/") + relative;
        // Drops the file name and creates the rest: "kde4/legacy.desktop" needs applications/kde4
        // to exist before the file can be opened.
        QDir().mkpath(path.section(u'/', 0, -2));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("[Desktop Entry]\nType=Application\n" + body);
    }

    XdgFixture()
    {
        QDir().mkpath(home());
        QDir().mkpath(dir.filePath(QStringLiteral("data")));
        QDir().mkpath(bin());
        QFile tool(bin() + QStringLiteral("/present-tool"));
        tool.open(QIODevice::WriteOnly);
        tool.write("#!/bin/sh\n");
        tool.close();
        // A new file normally has no execute bit, and a program lookup on PATH passes over files
        // without one.
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        entry(system(), QStringLiteral("org.gnome.Maps.desktop"),
              "Name=Maps\nIcon=org.gnome.Maps\nCategories=GNOME;GTK;Utility;Maps;\nExec=gnome-maps\n");
        entry(system(), QStringLiteral("firefox.desktop"), "Name=Firefox\nIcon=firefox\nCategories=Network;WebBrowser;\n");
        entry(flatpak(), QStringLiteral("com.spotify.Client.desktop"),
              "Name=Spotify\nIcon=com.spotify.Client\nCategories=Audio;Music;Player;AudioVideo;\n");
        // The action group repeats Name, Icon and Exec, so a reader that ignores group headers
        // would mix up the two sets.
        entry(system(), QStringLiteral("snapapp_snapapp.desktop"),
              "Name=Snap App\nIcon=/snap/snapapp/current/meta/gui/icon.png\nExec=snapapp\n"
              "\n[Desktop Action new]\nName=New Window\nIcon=/snap/snapapp/current/new.png\nExec=snapapp --new\n");
        entry(system(), QStringLiteral("secret.desktop"), "Name=Secret\nIcon=secret\nHidden=true\n");
        // Unlike Hidden, which counts as deleted, NoDisplay means installed but kept out of menus.
        entry(system(), QStringLiteral("menuless.desktop"), "Name=Menuless\nIcon=menuless\nNoDisplay=true\n");
        entry(system(), QStringLiteral("org.kde.kate.desktop"), "Name=Kate\nIcon=kate\nOnlyShowIn=KDE;\n");
        entry(system(), QStringLiteral("gnome-only-not.desktop"), "Name=Not On GNOME\nIcon=x-not\nNotShowIn=GNOME;\n");
        entry(system(), QStringLiteral("missing-tool.desktop"), "Name=Missing Tool\nIcon=missing\nTryExec=no-such-tool-here\n");
        entry(system(), QStringLiteral("present-tool.desktop"), "Name=Present Tool\nIcon=present\nTryExec=present-tool\n");
        // In a subfolder the ID joins the path with dashes: kde4-legacy.desktop.
        entry(system(), QStringLiteral("kde4/legacy.desktop"), "Name=Legacy\nIcon=legacy\nCategories=Game;\n");
        // The user's own entry of an ID wins over the system's; a hidden one removes it.
        entry(system(), QStringLiteral("org.gnome.Terminal.desktop"), "Name=Terminal\nIcon=org.gnome.Terminal\n");
        entry(home(), QStringLiteral("org.gnome.Terminal.desktop"), "Name=My Terminal\nIcon=utilities-terminal\nCategories=System;TerminalEmulator;\n");
        entry(system(), QStringLiteral("removed.desktop"), "Name=Removed\nIcon=removed\n");
        entry(home(), QStringLiteral("removed.desktop"), "Name=Removed\nHidden=true\n");
        // A link: not an application.
        entry(system(), QStringLiteral("website.desktop"), "Name=Website\n");
        // Reopening with WriteOnly truncates, so this text replaces the Type=Application entry
        // just written.
        QFile link(system() + QStringLiteral("/applications/website.desktop"));
        link.open(QIODevice::WriteOnly);
        link.write("[Desktop Entry]\nType=Link\nName=Website\nURL=https://example.invalid\n");
    }

    // Passing "KDE" instead of the default reverses which of the OnlyShowIn and NotShowIn entries
    // apply.
    XdgEnvironment env(const QString &desktop = QStringLiteral("GNOME")) const
    {
        // Starts empty, so nothing from the machine running the test gets in.
        QProcessEnvironment e;
        e.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        e.insert(QStringLiteral("XDG_DATA_HOME"), home());
        // Order matters: earlier folders take precedence, so exports come before the system
        // folder.
        e.insert(QStringLiteral("XDG_DATA_DIRS"), flatpak() + u':' + system());
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/.config")));
        e.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        // Only the fixture's bin is searched, so present-tool is found and no-such-tool-here is
        // not, whatever the machine has installed.
        e.insert(QStringLiteral("PATH"), bin());
        return XdgEnvironment::from(e);
    }
};
