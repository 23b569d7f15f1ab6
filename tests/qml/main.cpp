// Qt Quick Test runner: every tst_*.qml of this folder, each with fresh shared objects.
#include "qmltestfixture.h"
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(Lumora_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_CatalogPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_PreviewsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_AppsPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_EditorPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_WallpaperPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_GuidePlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShellPlugin)

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable() { QQuickStyle::setStyle(QStringLiteral("Basic")); }
    void qmlEngineAvailable(QQmlEngine *engine) { m_fixture.prepare(engine); }

private:
    QmlTestFixture m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(lumora_qml, Setup)

#include "main.moc"
