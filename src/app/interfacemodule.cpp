#include "interfacemodule.h"
#include <cstdio>
#include <dlfcn.h>
#include <limits.h>
#include <string>
#include <unistd.h>

namespace {

constexpr const char *moduleName = "lumora-interface.so";

// The folder of the running executable, from the kernel: neither the working folder nor
// how the program was named on the command line can point it elsewhere.
std::string executableDir()
{
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return {};
    const std::string exe(path, size_t(n));
    const size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

} // namespace

int InterfaceModule::run(int argc, char *argv[])
{
    // By name, through the executable's RPATH: an installed tree keeps the module in a
    // private library folder, a build tree beside the executable ($ORIGIN). Programs
    // without that RPATH (the real-window tests in the build's bin folder) find it beside
    // themselves.
    std::string path = moduleName;
    void *module = ::dlopen(moduleName, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const std::string byName = ::dlerror();
        const std::string dir = executableDir();
        path = dir + "/" + moduleName;
        module = dir.empty() ? nullptr : ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char *beside = dir.empty() ? "no folder for the executable" : ::dlerror();
            std::fprintf(stderr, "lumora: cannot load the app's interface: %s; %s\n", byName.c_str(), beside);
            return 1;
        }
    }
    auto entry = reinterpret_cast<Entry>(::dlsym(module, entryName));
    if (!entry) {
        std::fprintf(stderr, "lumora: %s is not lumora's interface module (no %s)\n", path.c_str(), entryName);
        return 1;
    }
    // Never unloaded: Qt keeps pointers into it (types, resources) until the process ends.
    return entry(argc, argv);
}
