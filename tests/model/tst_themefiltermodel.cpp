// The theme list views: filter, newest-first order and limit over a live theme list.
#include "themefiltermodel.h"
#include "themelistmodel.h"
#include <QAbstractItemModelTester>
#include <QtTest>

namespace {

// "A*" marks a theme made in the editor.
QList<Theme> themes(const QStringList &titles)
{
    QList<Theme> out;
    // Each title is taken by value because the marker is stripped from it below, while the
    // caller's list stays as it was.
    for (QString title : titles) {
        // The marker must be read before it is removed: "B*" gives a custom theme titled "B", and
        // "B" an ordinary one with the same title.
        const bool custom = title.endsWith(u'*');
        title.remove(u'*');
        Theme t = Theme::made(title, QStringLiteral("FFFFFF"), QStringLiteral("000000"));
        t.isCustomTheme = custom;
        out << t;
    }
    return out;
}

// Reads the rows through index() and data(), as an attached view would, so a wrong row count or a
// wrong mapping to the source shows up as a wrong title list.
QStringList shown(const ThemeFilterModel &m)
{
    QStringList out;
    for (int row = 0; row < m.rowCount(); ++row)
        out << m.index(row, 0).data(ThemeListModel::TitleRole).toString();
    return out;
}

} // namespace

class TstThemeFilterModel : public QObject
{
    Q_OBJECT

private slots:
    void cases_data()
    {
        QTest::addColumn<QStringList>("source");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("newestFirst");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        // Later in the list means newer, so E is the newest; only B and D are custom.
        const QStringList mixed{"A", "B*", "C", "D*", "E"};
        // A limit of 0 means no limit: all five rows are expected.
        QTest::newRow("all, list order") << mixed << int(ThemeFilterModel::AllThemes) << false << 0 << QStringList{"A", "B", "C", "D", "E"};
        QTest::newRow("all, newest first") << mixed << int(ThemeFilterModel::AllThemes) << true << 0 << QStringList{"E", "D", "C", "B", "A"};
        QTest::newRow("custom, newest first") << mixed << int(ThemeFilterModel::CustomThemes) << true << 0 << QStringList{"D", "B"};
        QTest::newRow("first three") << mixed << int(ThemeFilterModel::AllThemes) << false << 3 << QStringList{"A", "B", "C"};
        QTest::newRow("newest three") << mixed << int(ThemeFilterModel::AllThemes) << true << 3 << QStringList{"E", "D", "C"};
        // The limit counts only what the filter lets through.
        QTest::newRow("newest custom one") << mixed << int(ThemeFilterModel::CustomThemes) << true << 1 << QStringList{"D"};
        QTest::newRow("limit above size") << mixed << int(ThemeFilterModel::CustomThemes) << false << 10 << QStringList{"B", "D"};
        QTest::newRow("no custom themes") << QStringList{"A", "B"} << int(ThemeFilterModel::CustomThemes) << true << 50 << QStringList{};
        QTest::newRow("empty list") << QStringList{} << int(ThemeFilterModel::AllThemes) << true << 50 << QStringList{};
    }
    void cases()
    {
        QFETCH(QStringList, source);
        QFETCH(int, filter);
        QFETCH(bool, newestFirst);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        ThemeListModel list(themes(source));
        ThemeFilterModel view;
        // Attached while the view is still empty, so it also checks the signals sent when the
        // source arrives; a broken model contract fails the test.
        QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.setFilter(ThemeFilterModel::Filter(filter));
        view.setNewestFirst(newestFirst);
        view.setLimit(limit);
        // The source comes last here, after filter, order and limit; followsChanges() sets it
        // first, so both orders of setup are covered.
        view.setSourceModel(&list);
        QCOMPARE(shown(view), expected);
        QCOMPARE(view.count(), expected.size());
        // An empty view has no row 0 to fetch.
        if (!expected.isEmpty())
            QCOMPARE(view.get(0).value<Theme>().title, expected.first());
    }

    // My Themes' view while themes are installed and removed and the filter switches.
    void followsChanges()
    {
        ThemeListModel list(themes({"A", "B*", "C"}));
        ThemeFilterModel view;
        QAbstractItemModelTester tester(&view, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.setSourceModel(&list);
        view.setNewestFirst(true);
        view.setLimit(3);
        // Created after the setup, so only the changes below are counted.
        QSignalSpy counts(&view, &ThemeFilterModel::countChanged);
        QCOMPARE(shown(view), QStringList({"C", "B", "A"}));

        list.append(themes({"D*"}).first()); // the oldest drops out under the limit
        QCOMPARE(shown(view), QStringList({"D", "C", "B"}));
        view.setFilter(ThemeFilterModel::CustomThemes);
        QCOMPARE(shown(view), QStringList({"D", "B"}));
        // Removing D from the source leaves A, B and C, of which the custom filter shows B.
        list.removeIf([](const Theme &t) { return t.title == u"D"; });
        QCOMPARE(shown(view), QStringList({"B"}));
        view.setFilter(ThemeFilterModel::AllThemes); // the oldest comes back into the limit
        QCOMPARE(shown(view), QStringList({"C", "B", "A"}));
        list.setThemes({});
        QCOMPARE(view.count(), 0);
        // The count goes 3, 2, 1, 3, 0 through the two filter switches, the removal and the
        // clearing, which makes four changes. The append swaps A for D and leaves the count at 3,
        // so the check is a lower bound that also allows a signal there.
        QVERIFY(counts.count() >= 4);
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstThemeFilterModel)
#include "tst_themefiltermodel.moc"
