// Start-up order: preferences, analytics configuration, the window, the store; or a
// headless subcommand with the same objects.
#include "appcontext.h"
#include "commandregistry.h"
#include "instancechannel.h"
#include <QQuickWindow>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <cstdio>
#include <unistd.h>

#include "lumoraplugins.h"

namespace {

void printUsage()
{
    std::fprintf(stderr, "usage: lumora [--data-dir DIR] [--device phone|tablet] [--os-version X.Y]\n"
                         "              [--appearance light|dark] [--scale N] [--self-test]\n"
                         "              [--photo-access notDetermined|restricted|denied|authorized|limited]\n"
                         "              [--action=open-themes]\n"
                         "       lumora COMMAND [options]\n\ncommands:\n");
    for (const auto &[name, entry] : CommandRegistry::commands())
        std::fprintf(stderr, "  %s\n", qPrintable(entry.usage));
}

} // namespace

int main(int argc, char *argv[])
{
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const bool isCommand = CommandRegistry::commands().count(first) > 0;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
            printUsage(); // needs no display
            return 0;
        }
    }
    if (!first.isEmpty() && !first.startsWith(u'-') && !isCommand) {
        std::fprintf(stderr, "lumora: unknown command \"%s\"\n", qPrintable(first));
        printUsage();
        return 2;
    }
    // Subcommands never open a window.
    if (isCommand && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Headless machines often lack a runtime folder; give Qt a private one instead of a warning.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray dir = QDir::tempPath().toLocal8Bit() + "/lumora-runtime-" + QByteArray::number(getuid());
        if (QDir().mkpath(QString::fromLocal8Bit(dir))) {
            QFile::setPermissions(QString::fromLocal8Bit(dir), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", dir);
        }
    }

    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Lumora"));
    QGuiApplication::setApplicationName(QStringLiteral("Lumora"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QStringList args = app.arguments();
    args.removeFirst();

    AppContext context;
    if (const QString err = context.startUp(args); !err.isEmpty())
        return cli::fail(err);

    if (isCommand) {
        args.removeFirst();
        const int rc = CommandRegistry::commands().at(first).run(args, context);
        context.shutDown();
        return rc;
    }

    // A second launch (the "Open Themes" action included) brings the running app forward.
    // The self-test always runs its own instance.
    InstanceChannel instance(context.location.dataDir());
    if (!args.contains(u"--self-test")) {
        const QString action = cli::option(args, QStringLiteral("--action"), QStringLiteral("activate"));
        if (instance.forward(action))
            return 0;
        instance.listen();
    }

    context.createStore();
    context.lifecycle->setSelfTest(args.contains(u"--self-test"));
    context.exposeToQml();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
                     Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Shell/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    // Already in front: the current screen stays as it is; the action pushes nothing.
    QObject::connect(&instance, &InstanceChannel::messageReceived, &app, [&engine] {
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst())) {
            window->show();
            window->raise();
            window->requestActivate();
        }
    });
    const int rc = app.exec();
    context.shutDown();
    return rc;
}
