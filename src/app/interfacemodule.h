#pragma once
// The interface module ("lumora-interface.so", in the app's private library folder): the
// window and the commands that build screens. Loaded at run time, so that the commands
// without a window never load Qt Quick.
namespace InterfaceModule {
// Loads the module and hands it the whole run; its exit code, or 1 (with the reason on
// stderr) when the module cannot be loaded.
int run(int argc, char *argv[]);

// The entry point the module exports.
inline constexpr const char *entryName = "lumora_interface_main";
using Entry = int (*)(int argc, char *argv[]);
} // namespace InterfaceModule
