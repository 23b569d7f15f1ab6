#pragma once
// A run of the app itself (its start-up, renderer choice and window, as `lumora` runs it)
// with a script that drives the window once it is up and has drawn.
//   PROGRAM [--expect-renderer software|opengl] [--shots DIR] -- lumora's options…
#include <QString>
#include <functional>

class WindowDriver;

namespace WindowRun {
struct Options {
    QString expectedRenderer; // empty: any
    QString shots;            // where to save what the screens showed; empty: nowhere
};
// The script returns its failures; the process exits non-zero when there are any, or
// when the window draws with another renderer than expected.
using Script = std::function<int(WindowDriver &, const Options &)>;
int run(int argc, char *argv[], Script script);
} // namespace WindowRun
