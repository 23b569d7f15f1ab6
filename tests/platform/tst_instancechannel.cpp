#include "instancechannel.h"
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
        QVERIFY(!launch.forward(u"open-themes"_qs, 300));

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

        QVERIFY(launch.forward(u"open-themes"_qs, 3000));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), u"open-themes"_qs);

        // Another data folder is another app.
        QTemporaryDir other;
        QVERIFY(!InstanceChannel(other.path()).forward(u"activate"_qs, 300));
        thread.quit();
        thread.wait();
    }
};

QTEST_MAIN(TstInstanceChannel)
#include "tst_instancechannel.moc"
