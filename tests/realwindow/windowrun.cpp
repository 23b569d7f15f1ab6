/*
 * Takes its own options off the command line, then hands the rest to the app's normal entry point,
 * which blocks until the app ends. A hook run by the application's constructor starts a timer, and
 * that timer runs the script inside the app's event loop once a window is exposed.
 */
#include "windowrun.h"
#include "interfacemodule.h"
#include "windowdriver.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The start-up hook takes no arguments, so run() leaves these here before the application object
// exists.
WindowRun::Script script;
WindowRun::Options options;
int failures = 0;

QString rendererName(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return QStringLiteral("software");
    case QSGRendererInterface::OpenGL:
        return QStringLiteral("opengl");
    default:
        return QStringLiteral("other (%1)").arg(int(api));
    }
}

// Started with the application object, inside the app's own start-up.
void startScript()
{
    if (!script)
        return;
    auto *poll = new QTimer(qApp);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll] {
        QQuickWindow *window = nullptr;
        for (QWindow *w : QGuiApplication::topLevelWindows()) {
            if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isExposed())
                window = q;
        }
        if (!window || !window->rendererInterface())
            return;
        // Stopped before the script runs: the script pumps events itself, and a live timer would
        // start it a second time inside the first.
        poll->stop();
        poll->deleteLater();
        WindowDriver driver(window);
        const QString renderer = rendererName(window->rendererInterface()->graphicsApi());
        std::printf("window %dx%d at scale %g, %s renderer\n", window->width(), window->height(),
                    window->devicePixelRatio(), qPrintable(renderer));
        // With the wrong renderer the script is skipped and the run counts as one failure.
        if (!options.expectedRenderer.isEmpty() && renderer != options.expectedRenderer) {
            std::fprintf(stderr, "FAIL: the app draws with the %s renderer, not %s\n", qPrintable(renderer),
                         qPrintable(options.expectedRenderer));
            failures = 1;
        } else {
            failures = script(driver, options);
        }
        std::printf("%d failed\n", failures);
        std::fflush(stdout);
        QCoreApplication::exit(failures ? 1 : 0);
    });
    poll->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startScript)

int WindowRun::run(int argc, char *argv[], Script s)
{
    script = std::move(s);
    // With `--shots out -- -x` the app receives its program name and `-x`. The first `--` is
    // dropped; an unknown option before it, or one lacking its value, goes to the app too.
    std::vector<char *> app{argv[0]};
    bool ours = true;
    for (int i = 1; i < argc; ++i) {
        if (ours && std::strcmp(argv[i], "--") == 0)
            ours = false;
        else if (ours && std::strcmp(argv[i], "--expect-renderer") == 0 && i + 1 < argc)
            options.expectedRenderer = QString::fromLocal8Bit(argv[++i]);
        else if (ours && std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc)
            options.shots = QString::fromLocal8Bit(argv[++i]);
        else
            app.push_back(argv[i]);
    }
    // argv ends in a null pointer that argc leaves out, hence the size less one below.
    app.push_back(nullptr);
    const int rc = InterfaceModule::run(int(app.size()) - 1, app.data());
    // The app's own error code wins; otherwise any failure gives 1.
    return rc != 0 ? rc : (failures ? 1 : 0);
}
