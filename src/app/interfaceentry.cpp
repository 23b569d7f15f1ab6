// The interface module's one entry point: a whole run, with the window and every command.
#include "appwindow.h"
#include "launch.h"
#include <QQuickStyle>

extern "C" __attribute__((visibility("default"))) int lumora_interface_main(int argc, char *argv[])
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    return Launch::run(argc, argv, &AppWindow::run);
}
