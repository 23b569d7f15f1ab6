// The lumora executable. The commands that draw no window run in it; the window, and the
// commands that build screens, come from the interface module, loaded only for them:
// Qt Quick and the libraries under it would otherwise be loaded and linked at the start of
// every command, a large share of a short one's time.
#include "commandregistry.h"
#include "imagememory.h"
#include "interfacemodule.h"
#include "launch.h"
#include "startuptrace.h"

int main(int argc, char *argv[])
{
    StartupTrace::mark("main");
    ImageMemory::setUp();
    if (argc > 1 && CommandRegistry::commands().count(QString::fromLocal8Bit(argv[1])) > 0)
        return Launch::run(argc, argv, nullptr);
    return InterfaceModule::run(argc, argv);
}
