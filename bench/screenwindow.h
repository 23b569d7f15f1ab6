#pragma once
// The benchmarks' window: one named screen in the app's screenshot window, offscreen.
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

// The window showing `screenName`, or null when it could not be made.
inline QQuickWindow *openScreen(QQmlApplicationEngine &engine, const QString &screenName)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("screenName"), screenName}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/Shell/ScreenshotWindow.qml")));
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
}
