#include "instancechannel.h"
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

class TstInstanceChannel : public QObject
{
    Q_OBJECT

private slots:
    // A second launch hands its request to the running instance; with none running it
    // is told so and starts on its own.
    void secondLaunchForwards()
    {
        QTemporaryDir dir;
        InstanceChannel launch(dir.path());
        QCOMPARE(launch.forward(u"open-themes"_qs, 300), InstanceChannel::Handover::NoInstance);

        // The running instance answers from its own thread, as another process would.
        QThread thread;
        auto *running = new InstanceChannel(dir.path());
        running->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, running, &QObject::deleteLater);
        QSignalSpy received(running, &InstanceChannel::messageReceived);
        thread.start();
        bool listening = false;
        QMetaObject::invokeMethod(running, [&] { listening = running->listen(); }, Qt::BlockingQueuedConnection);
        QVERIFY(listening);

        QCOMPARE(launch.forward(u"open-themes"_qs, 3000), InstanceChannel::Handover::Taken);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), u"open-themes"_qs);

        // Another data folder is another app.
        QTemporaryDir other;
        QCOMPARE(InstanceChannel(other.path()).forward(u"activate"_qs, 300), InstanceChannel::Handover::NoInstance);
        thread.quit();
        thread.wait();
    }

    // The socket is in a folder only this user can enter, never in the shared temporary folder.
    void socketInPrivateFolder()
    {
        QTemporaryDir dir;
        const QFileInfo socket(InstanceChannel(dir.path()).serverName());
        QVERIFY(socket.isAbsolute());
        const QFileInfo folder(socket.absolutePath());
        QVERIFY(folder.absoluteFilePath() != QDir::tempPath());
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                         | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    // An instance that takes the connection but does not answer is reported as such, so
    // the launch does not start a second instance on the same data.
    void busyInstanceIsNotReplaced()
    {
        QTemporaryDir dir;
        InstanceChannel launch(dir.path());
        QLocalServer::removeServer(launch.serverName());
        QLocalServer silent; // the system takes the connection; nobody here ever answers
        QVERIFY(silent.listen(launch.serverName()));
        QCOMPARE(launch.forward(u"activate"_qs, 300), InstanceChannel::Handover::Unanswered);
    }
};

QTEST_MAIN(TstInstanceChannel)
#include "tst_instancechannel.moc"
