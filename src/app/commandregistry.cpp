#include "commandregistry.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Read by AppContext::startUp for every command.
const QList<CommandRegistry::Option> deviceOptions{
    {QStringLiteral("--data-dir")},   {QStringLiteral("--device")}, {QStringLiteral("--os-version")},
    {QStringLiteral("--appearance")}, {QStringLiteral("--scale")},  {QStringLiteral("--photo-access")}};

QString numberText(double v) { return QString::number(v, 'g', 10); }

std::optional<QString> optionValue(const QStringList &args, const QString &name)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == name && i + 1 < args.size())
            return args.at(i + 1);
        if (args.at(i).startsWith(name + u'='))
            return args.at(i).mid(name.size() + 1);
    }
    return std::nullopt;
}

} // namespace

std::map<QString, CommandRegistry::Entry> &CommandRegistry::commands()
{
    static std::map<QString, Entry> all;
    return all;
}

CommandRegistry::Registration::Registration(const QString &name, const QString &usage, const QList<Option> &options,
                                            Command run)
{
    Command checked = [name, usage, options, run = std::move(run)](const QStringList &args, AppContext &context) {
        if (const QString error = cli::checkArguments(args, options); !error.isEmpty()) {
            const int rc = cli::fail(name + QStringLiteral(": ") + error);
            std::fprintf(stderr, "usage: lumora %s\n", qPrintable(usage));
            return rc;
        }
        return run(args, context);
    };
    commands()[name] = Entry{std::move(checked), usage};
}

namespace cli {

QString option(const QStringList &args, const QString &name, const QString &fallback)
{
    return optionValue(args, name).value_or(fallback);
}

bool flag(const QStringList &args, const QString &name)
{
    return args.contains(name);
}

bool given(const QStringList &args, const QString &name)
{
    return std::any_of(args.begin(), args.end(),
                       [&name](const QString &a) { return a == name || a.startsWith(name + u'='); });
}

QString checkArguments(const QStringList &args, const QList<CommandRegistry::Option> &options)
{
    QStringList seen;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (!arg.startsWith(u"--"))
            return arg.startsWith(u'-') && arg.size() > 1
                       ? QStringLiteral("unknown option %1").arg(arg)
                       : QStringLiteral("unexpected argument \"%1\"").arg(arg);
        const qsizetype eq = arg.indexOf(u'=');
        const QString name = eq < 0 ? arg : arg.left(eq);
        const auto matches = [&name](const CommandRegistry::Option &o) { return o.name == name; };
        auto known = std::find_if(options.begin(), options.end(), matches);
        if (known == options.end()) {
            known = std::find_if(deviceOptions.begin(), deviceOptions.end(), matches);
            if (known == deviceOptions.end())
                return QStringLiteral("unknown option %1").arg(name);
        }
        if (seen.contains(name))
            return QStringLiteral("%1 is given twice").arg(name);
        seen << name;
        if (!known->takesValue) {
            if (eq >= 0)
                return QStringLiteral("%1 takes no value").arg(name);
            continue;
        }
        // A following option is a forgotten value, not the value.
        if (eq < 0 && (i + 1 >= args.size() || args.at(i + 1).startsWith(u"--")))
            return QStringLiteral("%1 needs a value").arg(name);
        if (eq < 0)
            ++i;
    }
    return {};
}

std::optional<double> number(const QStringList &args, const QString &name, double fallback, double min, double max,
                             QString *error)
{
    const std::optional<QString> given = optionValue(args, name);
    if (!given)
        return fallback;
    const QString &text = *given;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // toDouble reads "nan" and "inf" as numbers.
    if (!ok || !std::isfinite(value) || value < min || value > max) {
        *error = QStringLiteral("%1 takes a number from %2 to %3, not \"%4\"")
                     .arg(name, numberText(min), numberText(max), text);
        return std::nullopt;
    }
    return value;
}

QString checkPictureSize(const QSizeF &pixels, int maxSide, const QString &advice)
{
    const qint64 w = qint64(std::ceil(pixels.width())), h = qint64(std::ceil(pixels.height()));
    if (w <= maxSide && h <= maxSide)
        return {};
    return QStringLiteral("the picture would be %1 × %2 pixels; the limit is %3 pixels a side (%4)")
        .arg(w)
        .arg(h)
        .arg(maxSide)
        .arg(advice);
}

int fail(const QString &message)
{
    std::fprintf(stderr, "lumora: %s\n", qPrintable(message));
    return 2;
}

void warn(const QString &message)
{
    std::fprintf(stderr, "lumora: warning: %s\n", qPrintable(message));
}

} // namespace cli
