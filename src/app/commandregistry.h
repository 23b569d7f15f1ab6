#pragma once
// Headless subcommands (`lumora render …`). Each command file registers itself with a
// static Registration, so adding a command touches no central list.
#include <QList>
#include <QSize>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

struct AppContext;

class CommandRegistry
{
public:
    // args: the arguments after the command name, already checked against the command's
    // options. Returns the process exit code.
    using Command = std::function<int(const QStringList &args, AppContext &context)>;
    // An option a command accepts, "--name value" (or "--name=value") or a bare flag.
    struct Option {
        QString name;
        bool takesValue = true;
    };
    struct Entry {
        Command run;
        QString usage;
    };

    static std::map<QString, Entry> &commands();

    struct Registration {
        // The device and data options every command reads (--data-dir, --scale, …) need
        // not be listed in `options`.
        Registration(const QString &name, const QString &usage, const QList<Option> &options, Command run);
    };
};

// Small helpers for parsing "--name value" options.
namespace cli {
[[nodiscard]] QString option(const QStringList &args, const QString &name, const QString &fallback = {});
[[nodiscard]] bool flag(const QStringList &args, const QString &name);
// Whether the option appears at all, with or without a value.
[[nodiscard]] bool given(const QStringList &args, const QString &name);
// An unknown option, a stray argument, a missing value or a repeated option, as an error
// text; empty when the arguments are well formed.
[[nodiscard]] QString checkArguments(const QStringList &args, const QList<CommandRegistry::Option> &options);
// A numeric option: a finite number from `min` to `max`, or `fallback` when it is absent.
// nullopt with `error` set otherwise.
[[nodiscard]] std::optional<double> number(const QStringList &args, const QString &name, double fallback, double min,
                                           double max, QString *error);
// An error text when a picture of `pixels` would be larger than `maxSide` pixels a side.
[[nodiscard]] QString checkPictureSize(const QSizeF &pixels, int maxSide, const QString &advice);
// "lumora: <message>" on stderr; returns the exit code for a usage error.
int fail(const QString &message);
void warn(const QString &message);
} // namespace cli
