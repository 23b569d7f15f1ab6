#pragma once
// One run of lumora from its command line: the options, the application object and the
// shared objects, then a command or the window.
class QCommandLineParser;
class QGuiApplication;
struct AppContext;

namespace Launch {
// The window's part of a run; the headless executable has none, and hands every run that
// shows the window (or a command it does not have) to the interface module instead.
using Window = int (*)(QGuiApplication &app, AppContext &context, const QCommandLineParser &parser);

// argv as main() has it; returns the exit code.
int run(int argc, char *argv[], Window window);
} // namespace Launch
