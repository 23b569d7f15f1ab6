#pragma once
// The options every run accepts, the app's and each command's: where the data lives, the
// device to pretend to be and a forced photo access. Parsed once into typed values that
// start-up hands to the platform classes.
#include "deviceprofile.h"
#include "photolibrary.h"
#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <optional>

class QCommandLineParser;

struct AppOptions {
    // nullopt: the platform's app-data location.
    std::optional<QString> dataDir;
    DeviceOptions device;
    // nullopt: the answer remembered from our prompt.
    std::optional<PhotoLibrary::AuthorizationStatus> photoAccess;
    // nullopt: the system's language (LANG).
    std::optional<QString> locale;

    // --data-dir, --device, --os-version, --appearance, --scale, --photo-access, --locale.
    [[nodiscard]] static QList<QCommandLineOption> options();
    // The values of a parser that knows options(); LUMORA_DATA_DIR, LUMORA_DEVICE,
    // LUMORA_OS_VERSION, LUMORA_APPEARANCE, LUMORA_SCALE, LUMORA_PHOTO_ACCESS and LUMORA_LOCALE stand in
    // for options not given. nullopt with *error naming the option for a value it cannot use.
    [[nodiscard]] static std::optional<AppOptions> read(const QCommandLineParser &parser, QString *error);
};

namespace cli {
// "--name VALUE" (takes a value) and "--name" (a flag).
[[nodiscard]] QCommandLineOption valued(const QString &name, const QString &valueName);
[[nodiscard]] QCommandLineOption flag(const QString &name);
// `arguments` (the program first) without the options Qt itself reads (-platform NAME,
// -reverse, --display NAME, …, in either spelling and with "=VALUE"): those are left for
// the application object, which takes them out of argv, and are not ours to refuse.
[[nodiscard]] QStringList withoutQtOptions(const QStringList &arguments);
// Sets `parser` up with `own` options, AppOptions::options() and -h/--help, and parses
// `arguments` (the program first). Returns the first fault as a message (an unknown
// option, a stray argument, a missing value, a value for a flag, an option given twice),
// empty when the arguments are well formed. Up to `positionals` plain arguments (FILE)
// are allowed. --help is for the caller to check.
[[nodiscard]] QString parse(QCommandLineParser &parser, const QList<QCommandLineOption> &own,
                            const QStringList &arguments, int positionals = 0);
} // namespace cli
