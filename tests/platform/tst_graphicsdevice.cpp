/*
 * Checks how GraphicsDevice decides between hardware and software drawing. Each row lists entries
 * to create in a temporary folder, which is passed in place of the real device folder, along with
 * an optional environment variable. The same folder then goes to hasGpu and
 * prefersSoftwareSceneGraph.
 */
#include "graphicsdevice.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The device folder is a fixture of our own: which nodes exist decides the scene graph.
class TstGraphicsDevice : public QObject
{
    Q_OBJECT

private slots:
    void sceneGraph_data()
    {
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("gpu");
        QTest::addColumn<bool>("software");
        QTest::newRow("no device folder") << QStringList() << QString() << false << true;
        // A trailing slash makes sceneGraph() create a folder instead of a file.
        QTest::newRow("empty dri folder") << QStringList{u"dri/"_qs} << QString() << false << true;
        QTest::newRow("unrelated nodes") << QStringList{u"dri/by-path/"_qs, u"null"_qs, u"fb0"_qs} << QString() << false
                                         << true;
        QTest::newRow("render node") << QStringList{u"dri/renderD128"_qs} << QString() << true << false;
        QTest::newRow("card only") << QStringList{u"dri/card0"_qs} << QString() << true << false;
        QTest::newRow("nvidia") << QStringList{u"nvidiactl"_qs} << QString() << true << false;
        // With no GPU and no variable the answer would be software; a backend the user has chosen
        // must override that.
        QTest::newRow("backend chosen") << QStringList() << u"QT_QUICK_BACKEND"_qs << false << false;
        QTest::newRow("old variable chosen") << QStringList() << u"QMLSCENE_DEVICE"_qs << false << false;
        QTest::newRow("graphics API chosen") << QStringList() << u"QSG_RHI_BACKEND"_qs << false << false;
    }

    void sceneGraph()
    {
        QFETCH(QStringList, nodes);
        QFETCH(QString, variable);
        QFETCH(bool, gpu);
        QFETCH(bool, software);
        QTemporaryDir dev;
        QVERIFY(dev.isValid());
        for (const QString &node : nodes) {
            if (node.endsWith(u'/')) {
                QVERIFY(QDir(dev.path()).mkpath(node));
                continue;
            }
            // Creates the parent first: "dri" for dri/renderD128, and the folder itself for
            // nvidiactl.
            QVERIFY(QDir(dev.path()).mkpath(QFileInfo(node).path()));
            QFile f(dev.filePath(node));
            // These are empty ordinary files, so detection has to work without opening a real
            // device.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QProcessEnvironment env;
        // Set in every row, so the variable under test is the sole difference between
        // environments.
        env.insert(u"DISPLAY"_qs, u":0"_qs);
        if (!variable.isEmpty())
            env.insert(variable, u"opengl"_qs);
        QCOMPARE(GraphicsDevice::hasGpu(dev.path()), gpu);
        QCOMPARE(GraphicsDevice::prefersSoftwareSceneGraph(env, dev.path()), software);
    }
};

QTEST_MAIN(TstGraphicsDevice)
#include "tst_graphicsdevice.moc"
