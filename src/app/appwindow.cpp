#include "appwindow.h"
#include "accessibleactions.h"
#include "appcontext.h"
#include "buttonkeys.h"
#include "graphicsdevice.h"
#include "importedpictures.h"
#include "instancechannel.h"
#include "portalcolorscheme.h"
#include "qmlexposure.h"
#include "startuptrace.h"
#include "themefilehandover.h"
#include "wallpaperimport.h"
#include "windowplacement.h"
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <cstdio>

#include "lumoraplugins.h"

namespace {

// The window's first geometry: where it was last closed, or the device's shape fitted to
// the primary screen's free area (the window manager then places it).
QVariantMap initialGeometry(const AppContext &context)
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect(0, 0, 1280, 800);
    QVariantMap properties;
    if (const auto last = WindowPlacement::load(*context.defaults)) {
        if (const auto kept = WindowPlacement::restored(*last, areas)) {
            properties.insert(QStringLiteral("x"), kept->x());
            properties.insert(QStringLiteral("y"), kept->y());
            properties.insert(QStringLiteral("width"), kept->width());
            properties.insert(QStringLiteral("height"), kept->height());
        }
    }
    if (!properties.contains(QStringLiteral("width"))) {
        const QSize design = context.device->isTablet() ? QSize(820, 1180) : QSize(393, 852);
        const QSize size = WindowPlacement::fitted(design, primaryArea);
        properties.insert(QStringLiteral("width"), size.width());
        properties.insert(QStringLiteral("height"), size.height());
    }
    const QSize least = WindowPlacement::minimumFor(primaryArea);
    properties.insert(QStringLiteral("minimumWidth"), least.width());
    properties.insert(QStringLiteral("minimumHeight"), least.height());
    return properties;
}

} // namespace

int AppWindow::run(QGuiApplication &app, AppContext &context, const QCommandLineParser &parser)
{
    // A second launch (the "Open Themes" action included) brings the running app forward.
    // The self-test always runs its own instance.
    InstanceChannel instance(context.location.dataDir());
    const bool selfTest = parser.isSet(QStringLiteral("self-test"));
    if (!selfTest) {
        const QString file = parser.positionalArguments().value(0);
        const QString action = !file.isEmpty() ? ThemeFileHandover::message(file)
                               : parser.isSet(QStringLiteral("action")) ? parser.value(QStringLiteral("action"))
                                                                         : QStringLiteral("activate");
        switch (instance.forward(action)) {
        case InstanceChannel::Handover::Taken:
            return 0;
        case InstanceChannel::Handover::Unanswered:
            // Starting a second window on the same data would lose one of them's writes.
            fprintf(stderr, "lumora: already running on this data folder but not answering; close it or try again\n");
            return 1;
        case InstanceChannel::Handover::NoInstance:
            instance.listen();
            break;
        }
    }

    // The desktop's light or dark, followed live; asked before the first frame (briefly:
    // a desktop without the portal answers at once, one starting it may not).
    if (context.device->followsSystemAppearance()) {
        auto portal = std::make_unique<PortalColorScheme>();
        portal->waitForAnswer(300);
        context.device->followColorScheme(portal.get());
        context.colorScheme = std::move(portal);
    }
    context.createStore();
    context.lifecycle->setSelfTest(selfTest);
    exposeToQml(context);
    // A command (an export) or another version may write the lists or settings while the
    // window is open, in front or not: show what it did as it happens.
    context.lists->watchFiles();
    context.defaults->watchFiles();
    // A wallpaper change a killed run left half done is finished now, whichever screen opens.
    WallpaperImport::recoverInBackground(context.location.documentsDir(), context.lists.get(), &app);
    // So is an apply or restore of this desktop's icons, so the desktop is on a complete theme.
    context.desktopIcons->recover();
    // A watch can miss a change (a folder on a network file system, no watches left): coming
    // back to the window looks again.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app, [&context](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            context.lists->reload();
            context.defaults->reload();
        }
    });
    StartupTrace::mark("store");

    // With no GPU, OpenGL would be drawn on the CPU anyway: Qt Quick's software scene graph
    // shows the first frame sooner and animates with less CPU.
    if (GraphicsDevice::prefersSoftwareSceneGraph(QProcessEnvironment::systemEnvironment()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ButtonKeys::install(&app);
    AccessibleActions::install();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.setInitialProperties(initialGeometry(context));
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Shell/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    StartupTrace::mark("window-built");
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
        StartupTrace::watch(window);
    // Already in front: the current screen stays as it is; the action pushes nothing.
    // The second launch may have come from a command that just wrote: look at the files too.
    // A refused file is said in the window too (ThemeFiles' refused signal).
    const auto openFile = [&context](const QString &path) {
        QMetaObject::Connection said = QObject::connect(
            context.themeFiles.get(), &ThemeFileController::refused, [](const QString &name, const QString &reason) {
                std::fprintf(stderr, "lumora: %s cannot be opened. %s\n", qPrintable(name), qPrintable(reason));
            });
        (void)context.themeFiles->openPath(path);
        QObject::disconnect(said);
    };
    if (const QString file = parser.positionalArguments().value(0); !file.isEmpty())
        openFile(file);
    QObject::connect(&instance, &InstanceChannel::messageReceived, &app, [&engine, &context, openFile](const QString &message) {
        context.lists->reload();
        context.defaults->reload();
        if (const QString file = ThemeFileHandover::fileOf(message); !file.isEmpty())
            openFile(file);
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    });
    const int rc = app.exec();
    // The next start opens where this one closed; a maximised or full-screen window keeps
    // the last ordinary geometry it had.
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        window && window->windowStates() == Qt::WindowNoState && !selfTest)
        WindowPlacement::save(*context.defaults, window->geometry());
    // The window has closed: imports still decoding are abandoned, so the process ends now
    // and not when a large picture would have been read; until their workers are back this
    // instance still holds the channel, so a launch meanwhile is refused, not started.
    ImportedPictures::endAll();
    context.shutDown();
    return rc;
}
