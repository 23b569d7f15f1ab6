// The gallery's entries: what each layout lists, and that a change of the wallpaper row,
// the layout or the columns moves only the entries it changes.
#include "gallerysectionmodel.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Kind = GallerySectionModel::Kind;

namespace {

const QStringList categoryTitles{
    u"Duotone"_s, u"Hand-Drawn"_s, u"Floral"_s, u"Abstract"_s, u"Nature"_s, u"Retro Waves"_s,
    u"Dark Mode"_s, u"Gradients"_s, u"Glitter"_s, u"Stripes"_s, u"Solid Colors"_s, u"Pride"_s,
};

// Each entry as "kind:title", a line of cards as "cards:" and its categories' titles.
QStringList entries(const GallerySectionModel &m)
{
    QStringList out;
    for (int row = 0; row < m.rowCount(); ++row) {
        const QModelIndex at = m.index(row);
        const auto kind = Kind(m.data(at, GallerySectionModel::KindRole).toInt());
        const QString title = m.data(at, GallerySectionModel::TitleRole).toString();
        switch (kind) {
        case Kind::Divider: out << u"divider"_s; break;
        case Kind::SlimRow: out << u"slim:"_s + title; break;
        case Kind::Row: out << u"row:"_s + title; break;
        case Kind::CategoriesHeader: out << u"header"_s; break;
        case Kind::CategoryCards: {
            auto *line = m.data(at, GallerySectionModel::CategoriesRole).value<GalleryCategoryModel *>();
            QStringList titles;
            for (int i = 0; line && i < line->rowCount(); ++i)
                titles << line->data(line->index(i), GalleryCategoryModel::TitleRole).toString();
            out << u"cards:"_s + titles.join(u',');
            break;
        }
        }
    }
    return out;
}

QStringList prefixed(const QString &prefix, const QStringList &titles)
{
    QStringList out;
    for (const QString &t : titles)
        out << prefix + t;
    return out;
}

} // namespace

class TestGallerySectionModel : public QObject
{
    Q_OBJECT

    ListOfThemes m_catalog;
    ThemeListModel m_wallpaper{QList<Theme>{Theme::made(u"Ocean"_s, u"FFFFFF"_s, u"2F6FED"_s)}};

    void setUp(GallerySectionModel &m)
    {
        m.classBegin();
        m.setCatalog(&m_catalog);
        m.setWallpaperThemes(&m_wallpaper);
        m.setFeaturedTitle(u"Featured"_s);
        m.setWallpaperTitle(u"Wallpaper-Inspired"_s);
        m.componentComplete();
    }

private slots:
    void layouts_data()
    {
        QTest::addColumn<bool>("wallpaper");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("expected");
        const QStringList head{u"divider"_s, u"slim:Featured"_s};
        const QStringList rows = prefixed(u"row:"_s, categoryTitles);
        QTest::newRow("rows") << false << false << 2 << head + rows;
        QTest::newRow("rows and the wallpaper row")
            << true << false << 2 << head + QStringList{u"slim:Wallpaper-Inspired"_s} + rows;
        QTest::newRow("cards in fives")
            << false << true << 5
            << head + QStringList{u"header"_s, u"cards:Duotone,Hand-Drawn,Floral,Abstract,Nature"_s,
                                  u"cards:Retro Waves,Dark Mode,Gradients,Glitter,Stripes"_s,
                                  u"cards:Solid Colors,Pride"_s};
        QTest::newRow("one line of twelve")
            << false << true << 20 << head + QStringList{u"header"_s, u"cards:"_s + categoryTitles.join(u',')};
    }

    void layouts()
    {
        QFETCH(bool, wallpaper);
        QFETCH(bool, compact);
        QFETCH(int, columns);
        QFETCH(QStringList, expected);
        GallerySectionModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        setUp(m);
        m.setShowsWallpaperRow(wallpaper);
        m.setColumns(columns);
        m.setCompact(compact);
        QCOMPARE(entries(m), expected);
        // Rows carry the catalogue's lists themselves, and the accessors read as the roles.
        const int duotone = wallpaper ? 3 : 2;
        if (!compact) {
            QCOMPARE(m.themesAt(duotone), m_catalog.model(u"DuotoneThemes"_s));
            QCOMPARE(m.titleAt(duotone), u"Duotone"_s);
        }
        QCOMPARE(m.themesAt(1), m_catalog.model(u"FeaturedThemes"_s));
        QCOMPARE(m.kindAt(0), Kind::Divider);
        QCOMPARE(m.categoriesAt(0), nullptr);
    }

    // Set up in one go, the model is built once, when complete.
    void builtOnceComplete()
    {
        GallerySectionModel m;
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        m.classBegin();
        m.setCatalog(&m_catalog);
        m.setCompact(true);
        m.setColumns(3);
        QCOMPARE(m.rowCount(), 0);
        m.componentComplete();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(m.rowCount(), 2 + 1 + 4);
    }

    // Only the entries that change move: the rows of a view above and below keep theirs.
    void changesMoveOnlyWhatChanges()
    {
        GallerySectionModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        setUp(m);
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&m, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        const auto span = [](const QSignalSpy &spy, int i) {
            return std::pair(spy.at(i).at(1).toInt(), spy.at(i).at(2).toInt());
        };

        // The wallpaper row comes in under the featured row, and goes again.
        m.setShowsWallpaperRow(true);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(span(inserted, 0), std::pair(2, 2));
        QCOMPARE(removed.size(), 0);
        m.setShowsWallpaperRow(false);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(span(removed, 0), std::pair(2, 2));

        // The compact layout replaces the twelve rows, and keeps the two above.
        m.setColumns(4);
        QCOMPARE(inserted.size(), 1);
        m.setCompact(true);
        QCOMPARE(span(removed, 1), std::pair(2, 13));
        QCOMPARE(span(inserted, 1), std::pair(2, 5));
        GalleryCategoryModel *firstLine = m.categoriesAt(3);
        QVERIFY(firstLine);

        // Other columns change the lines, not the heading.
        m.setColumns(6);
        QCOMPARE(span(removed, 2), std::pair(3, 5));
        QCOMPARE(span(inserted, 2), std::pair(3, 4));
        QCOMPARE(entries(m).mid(3), (QStringList{u"cards:"_s + categoryTitles.mid(0, 6).join(u','),
                                                 u"cards:"_s + categoryTitles.mid(6).join(u',')}));
        QVERIFY(m.categoriesAt(3) != firstLine);

        // The wallpaper row in the compact layout leaves the lines as they are.
        GalleryCategoryModel *line = m.categoriesAt(3);
        m.setShowsWallpaperRow(true);
        QCOMPARE(span(inserted, 3), std::pair(2, 2));
        QCOMPARE(m.categoriesAt(4), line);
        QCOMPARE(reset.size(), 0);

        // A setting set again to what it is changes nothing.
        m.setColumns(6);
        m.setCompact(true);
        QCOMPARE(inserted.size(), 4);
        QCOMPARE(removed.size(), 3);
    }

    void noCatalogueNoEntries()
    {
        GallerySectionModel m;
        m.setCompact(true);
        QCOMPARE(m.rowCount(), 0);
        QCOMPARE(m.kindAt(0), Kind::Divider);
        QCOMPARE(m.titleAt(-1), QString());
    }
};

QTEST_MAIN(TestGallerySectionModel)
#include "tst_gallerysectionmodel.moc"
