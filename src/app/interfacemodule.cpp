#include "interfacemodule.h"
#include <cstdio>
#include <algorithm>
#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <string>
#include <unistd.h>
#include <vector>

extern ElfW(Dyn) _DYNAMIC[];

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

// The folders of this executable's RUNPATH (or RPATH), $ORIGIN expanded: where dlopen
// by name looks. A sanitizer's dlopen wrapper has the loader look from the wrapper's own
// library instead, whose path leads nowhere, so the folders are tried here as well.
std::vector<std::string> runPath(const std::string &origin)
{
    const char *strings = nullptr;
    std::vector<ElfW(Xword)> entries;
    for (const ElfW(Dyn) *d = _DYNAMIC; d->d_tag != DT_NULL; ++d) {
        if (d->d_tag == DT_STRTAB)
            strings = reinterpret_cast<const char *>(d->d_un.d_ptr);
        else if (d->d_tag == DT_RUNPATH || d->d_tag == DT_RPATH)
            entries.push_back(d->d_un.d_val);
    }
    std::vector<std::string> folders;
    if (!strings)
        return folders;
    for (const ElfW(Xword) entry : entries) {
        const std::string list = strings + entry;
        size_t from = 0;
        while (from <= list.size()) {
            const size_t colon = std::min(list.find(':', from), list.size());
            std::string folder = list.substr(from, colon - from);
            for (const char *token : {"$ORIGIN", "${ORIGIN}"}) {
                if (folder.rfind(token, 0) == 0)
                    folder = origin + folder.substr(std::char_traits<char>::length(token));
            }
            if (!folder.empty())
                folders.push_back(folder);
            from = colon + 1;
        }
    }
    return folders;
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
        std::vector<std::string> folders = dir.empty() ? std::vector<std::string>() : runPath(dir);
        folders.push_back(dir);
        std::string last = "no folder for the executable";
        for (const std::string &folder : folders) {
            if (folder.empty())
                continue;
            path = folder + "/" + moduleName;
            if ((module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)))
                break;
            last = ::dlerror();
        }
        if (!module) {
            std::fprintf(stderr, "lumora: cannot load the app's interface: %s; %s\n", byName.c_str(), last.c_str());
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
