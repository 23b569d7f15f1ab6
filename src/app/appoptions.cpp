/*
 * Turns the command line and the LUMORA_ environment variables into one AppOptions, and holds the
 * parsing that commands share. withoutQtOptions drops the arguments meant for Qt itself;
 * cli::parse adds the common options to a command's own and checks how they were typed;
 * AppOptions::read then checks what the values mean. read needs a parser that has already parsed.
 * Problems come back as text for the caller, and nothing is printed here.
 */
#include "appoptions.h"
#include <QCommandLineParser>
#include <QLocale>
#include <QProcessEnvironment>
#include <algorithm>
#include <cmath>

namespace {

// "--name", or "-n" for a one-letter name, as the user types it.
QString spelled(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The option's value when given, else the environment's; empty counts as not given.
QString pick(const QCommandLineParser &parser, const QString &name, const char *variable)
{
    // An option given as empty ("--device=") still wins over the variable. The caller then sees an
    // empty text and keeps the default.
    if (parser.isSet(name))
        return parser.value(name);
    return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(variable));
}

// Accepts one or two numbers with a major version from 1 to 999: "18" and "18.3" pass, while
// "18.3.1" has three segments and "0.9" too low a major.
std::optional<QVersionNumber> version(const QString &text)
{
    // Receives where the number stopped. For "18.3b" that is 4 of 5 characters, so trailing text
    // is refused instead of ignored.
    qsizetype end = 0;
    const QVersionNumber v = QVersionNumber::fromString(text, &end);
    if (v.isNull() || end != text.size() || v.segmentCount() > 2 || v.majorVersion() < 1 || v.majorVersion() > 999)
        return std::nullopt;
    return v;
}

// The options of the application object and its platform plugins (xcb, Wayland).
const QStringList qtValued{QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
                           QStringLiteral("platformtheme"), QStringLiteral("plugin"),
                           QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                           QStringLiteral("qwindowtitle"),  QStringLiteral("session"),
                           QStringLiteral("display"),       QStringLiteral("name"),
                           QStringLiteral("title"),         QStringLiteral("geometry"),
                           QStringLiteral("visual"),        QStringLiteral("style"),
                           QStringLiteral("stylesheet")};
const QStringList qtFlags{QStringLiteral("reverse"), QStringLiteral("nograb"), QStringLiteral("dograb"),
                          QStringLiteral("sync"), QStringLiteral("testability")};

} // namespace

// Walks the arguments and copies those that are not Qt's. From "lumora -platform offscreen --scale
// 2" it keeps "lumora --scale 2": "-platform" is dropped and the index steps over "offscreen".
QStringList cli::withoutQtOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (i == 0 || !a.startsWith(u'-') || a == u"--") {
            kept << a;
            continue;
        }
        // One or two dashes are both accepted, and "name=value" is cut to the name for the lookups
        // below.
        QString name = a.mid(a.startsWith(u"--") ? 2 : 1);
        const qsizetype equals = name.indexOf(u'=');
        const bool inline_ = equals >= 0;
        if (inline_)
            name.truncate(equals);
        // -qmljsdebugger takes its value only after "=".
        if (name == u"qmljsdebugger" && inline_)
            continue;
        // A flag written with "=" is not dropped here; it stays in the list for the command's own
        // parser to judge.
        if (qtFlags.contains(name) && !inline_)
            continue;
        if (qtValued.contains(name)) {
            // If the option comes last with no value, the index just passes the end and the loop
            // stops.
            if (!inline_)
                ++i; // its value
            continue;
        }
        kept << a;
    }
    return kept;
}

// Each name that read() asks for has to be listed here too, or cli::parse reports it as an unknown
// option.
QList<QCommandLineOption> AppOptions::options()
{
    using cli::valued;
    return {valued(QStringLiteral("data-dir"), QStringLiteral("DIR")),
            valued(QStringLiteral("device"), QStringLiteral("phone|tablet")),
            valued(QStringLiteral("os-version"), QStringLiteral("X.Y")),
            valued(QStringLiteral("appearance"), QStringLiteral("light|dark")),
            valued(QStringLiteral("scale"), QStringLiteral("N")),
            valued(QStringLiteral("photo-access"),
                   QStringLiteral("notDetermined|restricted|denied|authorized|limited")),
            valued(QStringLiteral("locale"), QStringLiteral("NAME"))};
}

// Starts from the defaults and overwrites only what was given. The first bad value ends the
// reading with nullopt and a message in `error`, which must not be null. Messages name the option
// even when the value came from the environment.
std::optional<AppOptions> AppOptions::read(const QCommandLineParser &parser, QString *error)
{
    AppOptions o;
    const auto refuse = [error](const QString &message) {
        *error = message;
        return std::nullopt;
    };
    if (parser.isSet(QStringLiteral("data-dir"))) {
        // An empty folder name (an unset variable in a script) must not mean the user's real data.
        const QString dir = parser.value(QStringLiteral("data-dir"));
        if (dir.isEmpty())
            return refuse(QStringLiteral("--data-dir needs a folder"));
        o.dataDir = dir;
    } else if (const QString dir = qEnvironmentVariable("LUMORA_DATA_DIR"); !dir.isEmpty()) {
        o.dataDir = dir;
    }

    if (const QString d = pick(parser, QStringLiteral("device"), "LUMORA_DEVICE"); !d.isEmpty()) {
        if (d != u"phone" && d != u"tablet")
            return refuse(QStringLiteral("--device takes phone or tablet, not \"%1\"").arg(d));
        // Only the two accepted words get this far, so anything but "tablet" is "phone".
        o.device.idiom = d == u"tablet" ? DeviceProfile::Idiom::Tablet : DeviceProfile::Idiom::Phone;
    }
    if (const QString v = pick(parser, QStringLiteral("os-version"), "LUMORA_OS_VERSION"); !v.isEmpty()) {
        const auto parsed = version(v);
        if (!parsed)
            return refuse(QStringLiteral("--os-version takes a version such as 18.3, not \"%1\"").arg(v));
        o.device.osVersion = *parsed;
    }
    if (const QString a = pick(parser, QStringLiteral("appearance"), "LUMORA_APPEARANCE"); !a.isEmpty()) {
        if (a == u"light")
            o.device.appearance = DeviceProfile::Appearance::Light;
        else if (a == u"dark")
            o.device.appearance = DeviceProfile::Appearance::Dark;
        else if (a == u"unspecified")
            o.device.appearance = DeviceProfile::Appearance::Unspecified;
        else
            return refuse(QStringLiteral("--appearance takes light or dark, not \"%1\"").arg(a));
    }
    if (const QString s = pick(parser, QStringLiteral("scale"), "LUMORA_SCALE"); !s.isEmpty()) {
        bool ok = false;
        const double scale = s.toDouble(&ok);
        if (!ok || !std::isfinite(scale) || scale <= 0 || scale > 8)
            return refuse(QStringLiteral("--scale takes a number above 0, up to 8, not \"%1\"").arg(s));
        o.device.scale = scale;
    }
    if (const QString p = pick(parser, QStringLiteral("photo-access"), "LUMORA_PHOTO_ACCESS"); !p.isEmpty()) {
        // A negative status marks an unknown name, so the cast below sees known values only.
        const int status = PhotoLibrary::statusFromName(p);
        if (status < 0)
            return refuse(
                QStringLiteral("--photo-access takes notDetermined, restricted, denied, authorized or limited, not \"%1\"")
                    .arg(p));
        o.photoAccess = PhotoLibrary::AuthorizationStatus(status);
    }
    if (const QString l = pick(parser, QStringLiteral("locale"), "LUMORA_LOCALE"); !l.isEmpty()) {
        // QLocale falls back to the C locale for a name it does not know, so C counts as an answer
        // only when "C" was typed.
        if (QLocale(l).language() == QLocale::C && l != u"C")
            return refuse(QStringLiteral("--locale takes a locale such as de_DE, not \"%1\"").arg(l));
        o.locale = l;
    }
    return o;
}

namespace cli {

// The value name is what makes Qt expect a value, and parse() uses it to tell these options from
// flags. It must not be empty.
QCommandLineOption valued(const QString &name, const QString &valueName)
{
    return QCommandLineOption(name, QString(), valueName);
}

QCommandLineOption flag(const QString &name)
{
    return QCommandLineOption(name);
}

// Returns an empty text on success, else the message for the first problem. Specific checks come
// before Qt's own error text, so the user gets the clearest message available. The options are
// added to `parser` here, so each parser goes through this once.
QString parse(QCommandLineParser &parser, const QList<QCommandLineOption> &own, const QStringList &arguments,
              int positionals)
{
    const QList<QCommandLineOption> all = own + AppOptions::options();
    parser.addOptions(all);
    parser.addHelpOption();
    // The result is only kept for now, because the checks below can name the problem more exactly.
    const bool parsed = parser.parse(arguments);

    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("unknown option %1").arg(spelled(parser.unknownOptionNames().constFirst()));
    const QStringList found = parser.optionNames(); // one entry per occurrence
    for (const QCommandLineOption &option : all) {
        const QString name = option.names().constFirst();
        // Counts over all names of the option, so a short and a long spelling used together are
        // two occurrences.
        const qsizetype given =
            std::count_if(found.begin(), found.end(), [&option](const QString &n) { return option.names().contains(n); });
        if (given == 0)
            continue;
        if (given > 1)
            return QStringLiteral("%1 is given twice").arg(spelled(name));
        if (option.valueName().isEmpty())
            continue;
        // A following option is a forgotten value, not the value.
        const QStringList values = parser.values(name);
        // In "--data-dir --scale 2" Qt takes "--scale" as the folder, which this catches. A single
        // dash passes, so "--scale -1" reaches read() and is refused there by its range.
        if (values.isEmpty() || values.constFirst().startsWith(u"--"))
            return QStringLiteral("%1 needs a value").arg(spelled(name));
    }
    if (!parsed) {
        // What is left is a flag given a value ("--json=yes").
        for (const QCommandLineOption &option : all) {
            for (const QString &name : option.names()) {
                const QString withValue = spelled(name) + u'=';
                // Skips the program name.
                const QStringList given = arguments.mid(1);
                if (option.valueName().isEmpty()
                    && std::any_of(given.begin(), given.end(),
                                   [&withValue](const QString &a) { return a.startsWith(withValue); }))
                    return QStringLiteral("%1 takes no value").arg(spelled(name));
            }
        }
        return parser.errorText();
    }
    // `positionals` is the number allowed, so it is also the index of the first one too many: with
    // 1 allowed and two given, the second is named.
    if (parser.positionalArguments().size() > positionals)
        return QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().at(positionals));
    return {};
}

} // namespace cli
