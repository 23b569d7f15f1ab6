#pragma once
// The icon theme setting of the running desktop, read and changed through its own store:
// GSettings for GNOME and the desktops built on it, Cinnamon and MATE; xfconf for XFCE;
// kdeglobals for KDE Plasma (then its icon change signal); lxqt.conf for LXQt. Programs
// are run with argument lists, never through a shell.
#include "xdgenvironment.h"
#include <QString>
#include <optional>

class DesktopIconSetting
{
public:
    enum class Kind { Gnome, Cinnamon, Mate, Xfce, Kde, Lxqt, Unknown };

    explicit DesktopIconSetting(XdgEnvironment env);

    // The first of the current desktop's names that we know.
    [[nodiscard]] static Kind detect(const QStringList &currentDesktops);
    [[nodiscard]] static QString kindName(Kind kind);
    [[nodiscard]] Kind kind() const { return m_kind; }

    // The theme set now: nullopt with `error` empty when the store has none set (the
    // desktop's default applies), nullopt with `error` set when it cannot be read.
    [[nodiscard]] std::optional<QString> current(QString *error) const;
    // Sets the theme; nullopt removes the setting again. An error text, empty on success.
    [[nodiscard]] QString set(const std::optional<QString> &theme) const;
    // For a desktop we cannot switch: how the user chooses the theme.
    [[nodiscard]] static QString howToChoose(const QString &displayName);

private:
    [[nodiscard]] QString run(const QString &program, const QStringList &args, QString *out) const;
    [[nodiscard]] QString gsettingsSchema() const;
    [[nodiscard]] QString iniPath() const;
    [[nodiscard]] QString iniGroup() const;
    [[nodiscard]] QString iniKey() const;

    XdgEnvironment m_env;
    Kind m_kind;
};
