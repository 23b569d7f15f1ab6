#pragma once
// Start-up timing for the start-up benchmark. With LUMORA_STARTUP_TRACE=1 the app prints
// "lumora-trace STAGE MS" lines to stderr, MS on the system's monotonic clock, so the
// process that started it can tell how long after its start each stage came, and
// "lumora-cpu STAGE MS" with the CPU time of the thread that reached it, which a loaded
// machine stretches less, for comparing two builds.
class QQuickWindow;

namespace StartupTrace {

// Whether LUMORA_STARTUP_TRACE=1 asked for the trace.
[[nodiscard]] bool enabled();
void mark(const char *stage);
// Prints "lumora-memory PEAK ANON": the process's peak resident memory and the anonymous
// memory it holds now, in kB. Fresh memory is a large part of a short command's cost on a
// virtual machine, so the benchmarks report it beside the time.
void memory();
// Marks the first frame on screen ("first-frame") and the first frame in which every
// tile inside the window is drawn ("tiles-drawn"). In the interface module only.
void watch(QQuickWindow *window);

} // namespace StartupTrace
