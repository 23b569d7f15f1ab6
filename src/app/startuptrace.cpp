/*
 * Prints clock, CPU and memory readings to stderr; mark and memory return at once unless the
 * environment asked for them.
 */
#include "startuptrace.h"
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace StartupTrace {

bool enabled()
{
    // Read once, on the first call, so a later change of the environment has no effect.
    static const bool on = qEnvironmentVariableIntValue("LUMORA_STARTUP_TRACE") == 1;
    return on;
}

void mark(const char *stage)
{
    if (!enabled())
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Both parts become milliseconds: 2 s and 500000 ns print as 2000.500.
    std::fprintf(stderr, "lumora-trace %s %.3f\n", stage, double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6);
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    std::fprintf(stderr, "lumora-cpu %s %.3f\n", stage, double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6);
}

void memory()
{
    if (!enabled())
        return;
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    // A value stays -1 when its line is missing.
    long peak = -1, anon = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            peak = std::atol(line + 6);
        else if (std::strncmp(line, "RssAnon:", 8) == 0)
            anon = std::atol(line + 8);
    }
    std::fclose(status);
    std::fprintf(stderr, "lumora-memory %ld %ld\n", peak, anon);
}

} // namespace StartupTrace
