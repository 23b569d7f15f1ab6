#pragma once
// Headless subcommands (`lumora render …`). Each command file registers itself with a
// static Registration, so adding a command touches no central list.
#include "appoptions.h"
#include <QCommandLineOption>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

class QCommandLineParser;
struct AppContext;

class CommandRegistry
{
public:
    // args: the command's options, parsed and checked (its own and the shared device and
    // data options, which start-up has already applied). Returns the process exit code.
    using Command = std::function<int(const QCommandLineParser &args, AppContext &context)>;
    struct Entry {
        Command run;
        QString usage;
        QList<QCommandLineOption> options;
        int positionals = 0; // plain arguments the command takes (`palette FILE`)
        // The command starts its own context on a copy of the data; the real folder is
        // only located, never opened (so nothing in it is moved aside or written).
        bool ownContext = false;
        // The command draws text in the app's own font (screens, sheets with titles), which
        // is then registered first; registering it costs a start-up a fair part of its time.
        bool uiFonts = true;
    };

    static std::map<QString, Entry> &commands();

    struct Registration {
        // The device and data options every command reads (--data-dir, --scale, …) and
        // --help need not be listed in `options`.
        Registration(const QString &name, const QString &usage, const QList<QCommandLineOption> &options, Command run,
                     int positionals = 0, bool ownContext = false, bool uiFonts = true);
    };
};

namespace cli {
// The shared options for a usage text, "[--data-dir DIR] [--device phone|tablet] …",
// its lines after the first starting with `indent`.
[[nodiscard]] QString sharedUsage(const QString &indent);
// A numeric option: a finite number from `min` to `max`, or `fallback` when it is absent.
// nullopt with `error` set otherwise.
[[nodiscard]] std::optional<double> number(const QCommandLineParser &args, const QString &name, double fallback,
                                           double min, double max, QString *error);
// An error text when a picture of `pixels` would be larger than `maxSide` pixels a side.
[[nodiscard]] QString checkPictureSize(const QSizeF &pixels, int maxSide, const QString &advice);
// Writes `image` as a PNG to `path` atomically: an existing file is replaced only by a
// complete picture, never left cut off. An error text, or empty on success.
[[nodiscard]] QString savePng(const QImage &image, const QString &path);
// Each change the command's saved lists and settings could not write ("<file>: <reason>");
// empty when everything was saved. A command with any has failed, whatever it returned.
[[nodiscard]] QStringList unsavedChanges(const AppContext &context);
// "lumora: <message>" on stderr; returns the exit code for a usage error.
int fail(const QString &message);
void warn(const QString &message);
} // namespace cli
