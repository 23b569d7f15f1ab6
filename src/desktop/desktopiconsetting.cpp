/*
 * Reads and changes the desktop's icon theme in the store that fits its kind, which the
 * constructor detects once from the desktop names. GNOME, Cinnamon, MATE and XFCE are reached by
 * running their settings tool through run; KDE and LXQt by editing one line of an INI file through
 * IniEdit. current and set switch over the same kinds and must stay in step, so that what one
 * writes the other reads back. Errors travel as text, with an empty string for success.
 */
#include "desktopiconsetting.h"
#include "atomicfile.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// GVariant's text form of a string, which gsettings reads.
QString gvariantString(const QString &s)
{
    QString q = s;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash added
    // for a quote would be doubled too. The name it's becomes 'it\'s'.
    q.replace(u'\\', QStringLiteral("\\\\"));
    q.replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + q + u'\'';
}

QString fromGvariantString(QString s)
{
    s = s.trimmed();
    // Either quote is accepted, because GVariant prints a string holding an apostrophe in double
    // quotes. The trim above takes off the newline that ends the tool's output, which would
    // otherwise hide the closing quote.
    if (s.size() >= 2 && (s.front() == u'\'' || s.front() == u'"') && s.back() == s.front()) {
        s = s.mid(1, s.size() - 2);
        s.replace(QStringLiteral("\\'"), QStringLiteral("'"));
        s.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    }
    return s;
}

// One key of one group of an INI-style file (kdeglobals, lxqt.conf), changed in place:
// every other line stays as it was.
struct IniEdit {
    QStringList lines;
    QString group, key;

    [[nodiscard]] qsizetype groupLine() const { return lines.indexOf(u'[' + group + u']'); }
    // The key's line in the group, -1 when absent; `end` gets the line after the group.
    qsizetype keyLine(qsizetype *end) const
    {
        // Without the group, `end` is the end of the file and no key counts as found, even if
        // another group has one of that name.
        const qsizetype g = groupLine();
        *end = lines.size();
        if (g < 0)
            return -1;
        // The search runs on to the group's end, so of a repeated key the last line is the one
        // read, replaced or removed.
        qsizetype found = -1;
        for (qsizetype i = g + 1; i < lines.size(); ++i) {
            const QString t = lines.at(i).trimmed();
            if (t.startsWith(u'[')) {
                *end = i;
                break;
            }
            const qsizetype eq = t.indexOf(u'=');
            // "Theme[$e]=" is the same key with a flag.
            if (eq > 0 && t.left(eq).section(u'[', 0, 0).trimmed() == key)
                found = i;
        }
        return found;
    }
    [[nodiscard]] std::optional<QString> value() const
    {
        qsizetype end = 0;
        const qsizetype k = keyLine(&end);
        if (k < 0)
            return std::nullopt;
        // Everything after the first '=' is the value, including any further '='.
        return lines.at(k).section(u'=', 1).trimmed();
    }
    void set(const std::optional<QString> &v)
    {
        qsizetype end = 0;
        const qsizetype k = keyLine(&end);
        // Removing takes out the key's line alone; the group header stays, and an absent key
        // changes nothing.
        if (!v) {
            if (k >= 0)
                lines.removeAt(k);
            return;
        }
        const QString line = key + u'=' + *v;
        if (k >= 0) {
            lines[k] = line;
        } else if (groupLine() >= 0) {
            // After the group's last key, before the blank lines that part it from the next.
            qsizetype at = end;
            // With "[Icons]", "A=1", "" and "[Other]", `end` is 3 and steps back to 2, so the new
            // line lands right under "A=1". The lower bound keeps it below the header when the
            // group holds nothing but blank lines.
            while (at > groupLine() + 1 && lines.at(at - 1).trimmed().isEmpty())
                --at;
            lines.insert(at, line);
        } else {
            if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
                lines << QString();
            lines << u'[' + group + u']' << line;
        }
    }
};

IniEdit readIni(const QString &path, const QString &group, const QString &key)
{
    IniEdit e{{}, group, key};
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        e.lines = QString::fromUtf8(f.readAll()).split(u'\n');
        // The text's final newline yields an empty last element, dropped here because set adds
        // that newline again when it joins the lines. A missing file gives no lines: its key reads
        // as absent, and set starts the file with the group and key.
        if (!e.lines.isEmpty() && e.lines.constLast().isEmpty())
            e.lines.removeLast();
    }
    return e;
}

} // namespace

// m_env is declared before m_kind and so is ready when detect reads it; the parameter has been
// moved from by then.
DesktopIconSetting::DesktopIconSetting(XdgEnvironment env) : m_env(std::move(env)), m_kind(detect(m_env.currentDesktops)) {}

DesktopIconSetting::Kind DesktopIconSetting::detect(const QStringList &currentDesktops)
{
    // The list's order decides and case does not matter: for "ubuntu" and "GNOME" the first name
    // matches nothing and the second gives Kind::Gnome.
    for (const QString &raw : currentDesktops) {
        const QString d = raw.toLower();
        if (d == u"x-cinnamon" || d == u"cinnamon")
            return Kind::Cinnamon;
        if (d == u"mate")
            return Kind::Mate;
        if (d == u"xfce")
            return Kind::Xfce;
        if (d == u"kde")
            return Kind::Kde;
        if (d == u"lxqt")
            return Kind::Lxqt;
        if (d == u"gnome" || d == u"gnome-classic" || d == u"gnome-flashback" || d == u"unity" || d == u"budgie"
            || d == u"pantheon")
            return Kind::Gnome;
    }
    return Kind::Unknown;
}

QString DesktopIconSetting::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Gnome: return QStringLiteral("GNOME");
    case Kind::Cinnamon: return QStringLiteral("Cinnamon");
    case Kind::Mate: return QStringLiteral("MATE");
    case Kind::Xfce: return QStringLiteral("XFCE");
    case Kind::Kde: return QStringLiteral("KDE Plasma");
    case Kind::Lxqt: return QStringLiteral("LXQt");
    case Kind::Unknown: break;
    }
    return QStringLiteral("this desktop");
}

QString DesktopIconSetting::howToChoose(const QString &displayName)
{
    return QStringLiteral("Lumora does not know how to switch this desktop's icons. Choose the icon theme \"%1\" "
                          "in its appearance settings.")
        .arg(displayName);
}

QString DesktopIconSetting::run(const QString &program, const QStringList &args, QString *out) const
{
    // The program is looked up in the environment's own path and run with its variables, so the
    // caller's XdgEnvironment governs both, not this process's settings.
    const QString exe = QStandardPaths::findExecutable(program, m_env.path);
    if (exe.isEmpty())
        return QStringLiteral("%1 is not installed").arg(program);
    QProcess p;
    p.setProcessEnvironment(m_env.process);
    p.start(exe, args);
    // The wait also fails when the program could not be started. The second wait after kill lets
    // the process end before the QProcess is destroyed.
    if (!p.waitForFinished(20'000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("%1 did not answer").arg(program);
    }
    // Output is handed over before the exit check, so `out` may be filled even when an error is
    // returned.
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    // A crash is checked apart from the exit code, which means nothing unless the program ended
    // normally.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        return QStringLiteral("%1 failed%2").arg(program, err.isEmpty() ? QString() : QStringLiteral(": ") + err);
    }
    return {};
}

QString DesktopIconSetting::gsettingsSchema() const
{
    // Called for the three GSettings kinds, of which GNOME takes the default branch.
    switch (m_kind) {
    case Kind::Cinnamon: return QStringLiteral("org.cinnamon.desktop.interface");
    case Kind::Mate: return QStringLiteral("org.mate.interface");
    default: return QStringLiteral("org.gnome.desktop.interface");
    }
}

QString DesktopIconSetting::iniPath() const
{
    // This path, the group and the key below form one set: each takes KDE's value for Kind::Kde
    // and LXQt's otherwise, so they are meant for those two kinds.
    return m_kind == Kind::Kde ? m_env.configHome + QStringLiteral("/kdeglobals")
                               : m_env.configHome + QStringLiteral("/lxqt/lxqt.conf");
}
QString DesktopIconSetting::iniGroup() const { return m_kind == Kind::Kde ? QStringLiteral("Icons") : QStringLiteral("General"); }
QString DesktopIconSetting::iniKey() const { return m_kind == Kind::Kde ? QStringLiteral("Theme") : QStringLiteral("icon_theme"); }

std::optional<QString> DesktopIconSetting::current(QString *error) const
{
    // Cleared first, because the caller tells "nothing set" from "cannot be read" by this text
    // alone. `error` must point to a string.
    error->clear();
    QString out;
    switch (m_kind) {
    case Kind::Gnome:
    case Kind::Cinnamon:
    case Kind::Mate:
        if (QString e = run(QStringLiteral("gsettings"), {QStringLiteral("get"), gsettingsSchema(), QStringLiteral("icon-theme")}, &out);
            !e.isEmpty()) {
            *error = e;
            return std::nullopt;
        }
        return fromGvariantString(out);
    case Kind::Xfce:
        // A property never set is an error to xfconf-query: the default applies.
        if (!run(QStringLiteral("xfconf-query"), {QStringLiteral("-c"), QStringLiteral("xsettings"), QStringLiteral("-p"),
                                                  QStringLiteral("/Net/IconThemeName")},
                 &out)
                 .isEmpty())
            return std::nullopt;
        return out.trimmed();
    case Kind::Kde:
    case Kind::Lxqt:
        return readIni(iniPath(), iniGroup(), iniKey()).value();
    case Kind::Unknown: break;
    }
    *error = howToChoose(QString());
    return std::nullopt;
}

QString DesktopIconSetting::set(const std::optional<QString> &theme) const
{
    switch (m_kind) {
    case Kind::Gnome:
    case Kind::Cinnamon:
    case Kind::Mate:
        if (theme)
            return run(QStringLiteral("gsettings"),
                       {QStringLiteral("set"), gsettingsSchema(), QStringLiteral("icon-theme"), gvariantString(*theme)}, nullptr);
        return run(QStringLiteral("gsettings"), {QStringLiteral("reset"), gsettingsSchema(), QStringLiteral("icon-theme")}, nullptr);
    case Kind::Xfce: {
        // The same channel and property that current reads. When a theme is set, -n with a type
        // lets xfconf-query create a property that does not exist yet.
        const QStringList prop{QStringLiteral("-c"), QStringLiteral("xsettings"), QStringLiteral("-p"), QStringLiteral("/Net/IconThemeName")};
        if (theme)
            return run(QStringLiteral("xfconf-query"),
                       prop + QStringList{QStringLiteral("-n"), QStringLiteral("-t"), QStringLiteral("string"), QStringLiteral("-s"), *theme},
                       nullptr);
        QString ignored;
        (void)run(QStringLiteral("xfconf-query"), prop + QStringList{QStringLiteral("-r")}, &ignored);
        return {};
    }
    case Kind::Kde:
    case Kind::Lxqt: {
        // The whole file is read, changed in memory and written back, which is how the other
        // settings in it survive.
        IniEdit ini = readIni(iniPath(), iniGroup(), iniKey());
        ini.set(theme);
        // The section call drops the file name: /c/lxqt/lxqt.conf gives /c/lxqt, a folder that may
        // not exist yet.
        if (const QString e = AtomicFile::makeFolder(iniPath().section(u'/', 0, -2)); !e.isEmpty())
            return e;
        if (const QString e = AtomicFile::write(iniPath(), (ini.lines.join(u'\n') + u'\n').toUtf8()); !e.isEmpty())
            return iniPath() + QStringLiteral(": ") + e;
        // Without a bus address dbus-send would start a bus of its own through X11.
        if (m_kind == Kind::Kde && m_env.process.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"))) {
            // Running KDE apps reload their icons on these signals; without a session bus
            // they are read at the next start, so a failure here is no failure of the switch.
            QString ignored;
            (void)run(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--type=signal"),
                                                    QStringLiteral("/KIconLoader"), QStringLiteral("org.kde.KIconLoader.iconChanged"),
                                                    QStringLiteral("int32:0")},
                      &ignored);
            (void)run(QStringLiteral("dbus-send"), {QStringLiteral("--session"), QStringLiteral("--type=signal"),
                                                    QStringLiteral("/KGlobalSettings"), QStringLiteral("org.kde.KGlobalSettings.notifyChange"),
                                                    QStringLiteral("int32:4"), QStringLiteral("int32:0")},
                      &ignored);
        }
        return {};
    }
    case Kind::Unknown: break;
    }
    return howToChoose(QString());
}
