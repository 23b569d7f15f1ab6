#pragma once
// Headless subcommands (`lumora render …`). Each command file registers itself with a
// static Registration, so adding a command touches no central list.
#include <QStringList>
#include <functional>
#include <map>

struct AppContext;

class CommandRegistry
{
public:
    // args: the arguments after the command name. Returns the process exit code.
    using Command = std::function<int(const QStringList &args, AppContext &context)>;
    struct Entry {
        Command run;
        QString usage;
    };

    static std::map<QString, Entry> &commands();

    struct Registration {
        Registration(const QString &name, const QString &usage, Command run);
    };
};

// Small helpers for parsing "--name value" options.
namespace cli {
[[nodiscard]] QString option(const QStringList &args, const QString &name, const QString &fallback = {});
[[nodiscard]] bool flag(const QStringList &args, const QString &name);
int fail(const QString &message);
} // namespace cli
