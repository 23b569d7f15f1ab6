#pragma once
// The app's window: a second launch handed to the running app, the store, the QML engine
// and its event loop, until the window closes.
class QCommandLineParser;
class QGuiApplication;
struct AppContext;

namespace AppWindow {
// The window's part of a run (Launch::Window).
int run(QGuiApplication &app, AppContext &context, const QCommandLineParser &parser);
} // namespace AppWindow
