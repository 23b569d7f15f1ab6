#include "userdefaults.h"
#include "windowplacement.h"
#include <QTemporaryDir>
#include <QtTest>

// The window's first size on real screen shapes, what a remembered geometry becomes when
// the screens change, and that it survives a restart.
class TstWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void fitted_data()
    {
        QTest::addColumn<QSize>("design");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("expected");
        const QSize phone(393, 852), tablet(820, 1180);
        QTest::newRow("phone fits as is") << phone << QRect(0, 0, 1400, 1100) << phone;
        // 768 less a panel: shrunk in shape.
        QTest::newRow("phone on a laptop") << phone << QRect(0, 27, 1366, 741) << QSize(320, 693);
        QTest::newRow("phone at scale 1 on 1366x768") << phone << QRect(0, 0, 1366, 768) << QSize(332, 720);
        // 1100 device pixels at scale 2 are 550: the shape would be narrower than the
        // screens allow, so the minimum width stays and only the height gives.
        QTest::newRow("phone at scale 2 on 1100 high") << phone << QRect(0, 0, 700, 550) << QSize(320, 502);
        QTest::newRow("tablet on a laptop") << tablet << QRect(0, 0, 1366, 768) << QSize(500, 720);
        QTest::newRow("tablet fits") << tablet << QRect(0, 0, 2560, 1440) << tablet;
        // Smaller than the minimum: the free area wins.
        QTest::newRow("tiny screen") << phone << QRect(0, 0, 300, 400) << QSize(284, 352);
    }
    void fitted()
    {
        QFETCH(QSize, design);
        QFETCH(QRect, available);
        QFETCH(QSize, expected);
        const QSize size = WindowPlacement::fitted(design, available);
        QCOMPARE(size, expected);
        // With its frame it is on the screen.
        QVERIFY(size.width() + WindowPlacement::frameAllowance.width() <= available.width());
        QVERIFY(size.height() + WindowPlacement::frameAllowance.height() <= available.height());
        QVERIFY(size.width() >= WindowPlacement::minimumFor(available).width());
    }

    void restored_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("expected"); // null: the fitted size is used instead
        const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1366, 768)};
        QTest::newRow("kept") << QRect(100, 80, 400, 800) << two << QRect(100, 80, 400, 800);
        QTest::newRow("on the second screen") << QRect(2000, 50, 393, 600) << two << QRect(2000, 50, 393, 600);
        // Saved on the large screen, now only the laptop: the middle is still on it.
        QTest::newRow("taller than the screen now") << QRect(100, 0, 393, 1000) << QList<QRect>{QRect(0, 0, 1366, 768)}
                                                   << QRect(100, 0, 393, 768);
        QTest::newRow("hanging over the edge") << QRect(1700, 800, 393, 400) << QList<QRect>{QRect(0, 0, 1920, 1080)}
                                              << QRect(1527, 680, 393, 400);
        QTest::newRow("screen unplugged") << QRect(2000, 50, 393, 600) << QList<QRect>{QRect(0, 0, 1920, 1080)} << QRect();
        QTest::newRow("below the minimum") << QRect(10, 10, 50, 60) << two << QRect(10, 10, 320, 400);
        QTest::newRow("empty") << QRect(10, 10, 0, 0) << two << QRect();
    }
    void restored()
    {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        const auto r = WindowPlacement::restored(saved, screens);
        QCOMPARE(r.has_value(), !expected.isNull());
        if (r)
            QCOMPARE(*r, expected);
    }

    // Written as one typed value, read back by a new store; anything else there is ignored.
    void remembered()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("defaults.json"));
        {
            UserDefaults defaults(file);
            QVERIFY(!WindowPlacement::load(defaults));
            WindowPlacement::save(defaults, QRect(-20, 35, 410, 700));
        }
        UserDefaults again(file);
        QCOMPARE(WindowPlacement::load(again), std::optional<QRect>(QRect(-20, 35, 410, 700)));
        for (const QVariant &bad : {QVariant(QStringLiteral("1,2,3")), QVariant(QStringLiteral("a,b,c,d")), QVariant(true)}) {
            again.setValue(QString::fromLatin1(WindowPlacement::defaultsKey), bad);
            QVERIFY(!WindowPlacement::load(again));
        }
    }
};

QTEST_GUILESS_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
