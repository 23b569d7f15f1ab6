#include "commandregistry.h"
#include <cstdio>

std::map<QString, CommandRegistry::Entry> &CommandRegistry::commands()
{
    static std::map<QString, Entry> all;
    return all;
}

CommandRegistry::Registration::Registration(const QString &name, const QString &usage, Command run)
{
    commands()[name] = Entry{std::move(run), usage};
}

namespace cli {

QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == name && i + 1 < args.size())
            return args.at(i + 1);
        if (args.at(i).startsWith(name + u'='))
            return args.at(i).mid(name.size() + 1);
    }
    return fallback;
}

bool flag(const QStringList &args, const QString &name)
{
    return args.contains(name);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "lumora: %s\n", qPrintable(message));
    return 2;
}

} // namespace cli
