// Qt Quick Test runner: every tst_*.qml of this folder, each with fresh shared objects.
#include "accessibleactions.h"
#include "buttonkeys.h"
#include "pictureitem.h"
#include "qmltestfixture.h"
#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

#include "lumoraplugins.h"

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        ButtonKeys::install(QCoreApplication::instance());
        AccessibleActions::install();
    }
    void qmlEngineAvailable(QQmlEngine *engine) { m_fixture.prepare(engine); }
    // Pictures still being drawn for the last screens must end before the application
    // object goes.
    void cleanupTestCase() { PictureItem::stopDrawing(); }

private:
    QmlTestFixture m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(lumora_qml, Setup)

#include "main.moc"
