/*
 * Keeps the table of headless commands and the helpers they share for usage text, numeric options,
 * picture limits, PNG output and messages. Static Registration objects fill the table before main
 * runs, each wrapping its command so that an exit code of 0 becomes 1 when lists or settings
 * report failed saves. Helpers that can refuse their input hand back a text or nullopt, and
 * cli::fail turns a message into exit code 2.
 */
#include "commandregistry.h"
#include "appcontext.h"
#include "atomicfile.h"
#include <QBuffer>
#include <QCommandLineParser>
#include <QImageWriter>
#include <cmath>
#include <cstdio>

namespace {

QString numberText(double v) { return QString::number(v, 'g', 10); }

} // namespace

std::map<QString, CommandRegistry::Entry> &CommandRegistry::commands()
{
    // Built on the first call, so a Registration in another source file can add its entry whatever
    // order the files' statics are initialised in.
    static std::map<QString, Entry> all;
    return all;
}

CommandRegistry::Registration::Registration(const QString &name, const QString &usage,
                                            const QList<QCommandLineOption> &options, Command run, int positionals,
                                            bool ownContext, bool uiFonts)
{
    // However a command ends, one that meant to change the saved lists or settings and
    // could not has not done what it said.
    Command checked = [name, run = std::move(run)](const QCommandLineParser &args, AppContext &context) {
        const int rc = run(args, context);
        const QStringList unsaved = cli::unsavedChanges(context);
        // A command's own failure code wins; unsaved changes matter only after a 0.
        if (rc != 0 || unsaved.isEmpty())
            return rc;
        for (const QString &line : unsaved)
            cli::fail(QStringLiteral("%1: a change was not saved: %2").arg(name, line));
        return 1;
    };
    // A name registered twice keeps the later entry.
    commands()[name] = Entry{std::move(checked), usage, options, positionals, ownContext, uiFonts};
}

namespace cli {

QString savePng(const QImage &image, const QString &path)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString();
    return AtomicFile::write(path, data);
}

QString sharedUsage(const QString &indent)
{
    QString out, line;
    for (const QCommandLineOption &o : AppOptions::options()) {
        const QString part = QStringLiteral("[--%1 %2]").arg(o.names().constFirst(), o.valueName());
        // The joining space and the indent are not counted: 60 characters plus a 12-character part
        // stay on one line, while a 13-character part starts the next.
        if (!line.isEmpty() && line.size() + part.size() > 72) {
            out += line + u'\n' + indent;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + part;
    }
    return out + line;
}

std::optional<double> number(const QCommandLineParser &args, const QString &name, double fallback, double min,
                             double max, QString *error)
{
    // The fallback is returned without a range check.
    if (!args.isSet(name))
        return fallback;
    const QString text = args.value(name);
    bool ok = false;
    const double value = text.toDouble(&ok);
    // toDouble reads "nan" and "inf" as numbers.
    if (!ok || !std::isfinite(value) || value < min || value > max) {
        *error = QStringLiteral("--%1 takes a number from %2 to %3, not \"%4\"")
                     .arg(name, numberText(min), numberText(max), text);
        return std::nullopt;
    }
    return value;
}

QString checkPictureSize(const QSizeF &pixels, int maxSide, const QString &advice)
{
    // Rounded up before comparing, so with a limit of 16384 a side of 16384 passes and 16384.1
    // counts as 16385 and is refused.
    const qint64 w = qint64(std::ceil(pixels.width())), h = qint64(std::ceil(pixels.height()));
    if (w <= maxSide && h <= maxSide)
        return {};
    return QStringLiteral("the picture would be %1 × %2 pixels; the limit is %3 pixels a side (%4)")
        .arg(w)
        .arg(h)
        .arg(maxSide)
        .arg(advice);
}

QStringList unsavedChanges(const AppContext &context)
{
    QStringList out;
    // Either store may be null, and then adds nothing.
    if (context.lists)
        out << context.lists->failedSaves();
    if (context.defaults)
        out << context.defaults->failedSaves();
    return out;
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
