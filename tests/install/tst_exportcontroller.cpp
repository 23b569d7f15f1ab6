#include "drawingpool.h"
#include "exportcontroller.h"
#include "jsonlists.h"
#include "pngencoder.h"
#include "preferences.h"
#include "recordinganalyticsclient.h"
#include "recordingphotolibrary.h"
#include "urlopener.h"
#include "usagesignals.h"
#include "userdefaults.h"
#include <QDeadlineTimer>
#include <QDir>
#include <QMutex>
#include <QPainter>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QtTest>
#include <map>

using S = PhotoLibrary::AuthorizationStatus;
using State = ExportController::State;
Q_DECLARE_METATYPE(S)

namespace {
// Shared objects of one test, fresh each time: three apps on the list, everything recorded.
struct Fixture {
    explicit Fixture(int apps = 3)
        : store(dir.filePath(u"defaults.json"_qs)),
          prefs(&store),
          lists(dir.filePath(u"Documents"_qs), dir.filePath(u"no-defaults"_qs)),
          gate([this] { return prefs.shareAnalytics(); }, &analytics, InfoDictionary(QJsonObject{}))
    {
        const QStringList names{u"Phone"_qs, u"Messages"_qs, u"Mail"_qs, u"Camera"_qs};
        const QStringList icons{u"phone.fill"_qs, u"message.fill"_qs, u"envelope.fill"_qs, u"camera.fill"_qs};
        for (int i = 0; i < apps; ++i)
            lists.addApp(CustomApp{QUuid::createUuid(), icons.at(i % 4), true, names.at(i % 4), std::nullopt, std::nullopt});
        ExportController::Services s;
        s.lists = &lists;
        s.prefs = &prefs;
        s.usageSignals = &gate;
        s.photos = &photos;
        s.opener = &opener;
        s.renderContext = [this] {
            RenderContext c;
            c.customSymbolsDir = dir.filePath(u"Documents/customSymbols"_qs);
            c.customLayersDir = dir.filePath(u"Documents/customLayers"_qs);
            c.scale = scale;
            return c;
        };
        s.emptyNavigationPath = [this] { ++pathEmptied; };
        photos.setLocation(dir.filePath(u"Photos"_qs));
        exporter = std::make_unique<ExportController>(std::move(s));
        exporter->setHandOver(photos.handOver());
    }

    // Starts and waits for the outcome (finished, failed or denied).
    bool run(const Theme &theme)
    {
        QSignalSpy finished(exporter.get(), &ExportController::finished);
        QSignalSpy failed(exporter.get(), &ExportController::failed);
        QSignalSpy denied(exporter.get(), &ExportController::permissionDenied);
        exporter->start(theme);
        return QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty() || !denied.isEmpty(); }, 20000);
    }

    QTemporaryDir dir;
    UserDefaults store;
    preferences prefs;
    jsonLists lists;
    RecordingAnalyticsClient analytics;
    UsageSignals gate;
    RecordingPhotoLibrary photos;
    RecordingUrlOpener opener{QStringList{u"https"_qs}};
    double scale = 3.0;
    int pathEmptied = 0;
    std::unique_ptr<ExportController> exporter;
};

// Keeps every picture of an export back on its way until letGo().
class HeldPictures
{
public:
    explicit HeldPictures(ExportController &exporter)
    {
        exporter.setHandOver([this](int, std::function<void()> handOn) {
            const QMutexLocker lock(&m_mutex);
            m_held.push_back(std::move(handOn));
        });
    }
    [[nodiscard]] bool waitFor(int pictures)
    {
        return QTest::qWaitFor([&] { const QMutexLocker lock(&m_mutex); return m_held.size() == size_t(pictures); }, 20000);
    }
    // On this thread: each arrival is then an event to the export.
    void letGo()
    {
        std::vector<std::function<void()>> held;
        {
            const QMutexLocker lock(&m_mutex);
            held.swap(m_held);
        }
        for (auto &handOn : held)
            handOn();
    }

private:
    QMutex m_mutex;
    std::vector<std::function<void()>> m_held;
};

Theme sunset()
{
    return Theme::made(u"Sunset"_qs, u"FFFFFF"_qs, u"FF6600"_qs);
}
} // namespace

class TstExportController : public QObject
{
    Q_OBJECT

private slots:
    // Three apps give three pictures of 500 points at the display scale, in list order;
    // then the theme is recorded, signalled and the store page opens.
    void exportsInListOrder_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("side");
        QTest::newRow("scale 3") << 3.0 << 1500;
        QTest::newRow("scale 2") << 2.0 << 1000;
    }

    void exportsInListOrder()
    {
        QFETCH(double, scale);
        QFETCH(int, side);
        Fixture f;
        f.scale = scale;
        QSignalSpy progress(f.exporter.get(), &ExportController::progressChanged);
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.exporter->state(), State::Finished);

        QCOMPARE(f.photos.added().size(), 3);
        const QStringList expected{u"Phone"_qs, u"Messages"_qs, u"Mail"_qs};
        for (int i = 0; i < 3; ++i) {
            const LibraryPicture p = f.photos.added().at(i);
            QCOMPARE(p.title, expected.at(i));
            QCOMPARE(p.position, i + 1);
            QCOMPARE(p.count, 3);
            const QImage img = QImage::fromData(p.data, "PNG");
            QCOMPARE(img.size(), QSize(side, side));
        }
        QCOMPARE(f.exporter->done(), 3);
        QCOMPARE(f.exporter->total(), 3);
        QVERIFY(progress.size() >= 4); // the start and each saved picture

        QCOMPARE(f.lists.favoritesList().size(), 1);
        QCOMPARE(f.lists.favoritesList().last().title, u"Sunset"_qs);
        QCOMPARE(f.analytics.sent().size(), 1);
        QCOMPARE(f.analytics.sent().at(0).name, u"ThemeInstalled"_qs);
        QCOMPARE(f.analytics.sent().at(0).parameters,
                 (QMap<QString, QString>{{u"themeTitle"_qs, u"Sunset"_qs}, {u"isCustomTheme"_qs, u"false"_qs},
                                         {u"iconColor"_qs, u"FFFFFF"_qs}, {u"backgroundColor"_qs, u"FF6600"_qs}}));
        // Nothing opens "shortcuts://" here, so its store page opened.
        QCOMPARE(f.opener.opened(), QList<QUrl>{QUrl(UrlOpener::shortcutsStorePage())});
    }

    // "ThemeInstalled" carries the title, the custom flag and the two colours as texts; an
    // absent colour goes as an empty text.
    void themeInstalledSignal_data()
    {
        QTest::addColumn<QJsonObject>("theme");
        QTest::addColumn<QString>("isCustom");
        QTest::addColumn<QString>("iconColor");
        QTest::addColumn<QString>("backgroundColor");
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QTest::newRow("custom") << QJsonObject{{u"id"_qs, id}, {u"title"_qs, u"Mine"_qs}, {u"imageName"_qs, u""_qs},
                                               {u"isCustomTheme"_qs, true}, {u"iconColor"_qs, u"112233"_qs},
                                               {u"backgroundColor"_qs, u"AABBCC"_qs}}
                                << "true" << "112233" << "AABBCC";
        QTest::newRow("flag and colours absent") << QJsonObject{{u"id"_qs, id}, {u"title"_qs, u"Mine"_qs}, {u"imageName"_qs, u""_qs}}
                                                 << "false" << "" << "";
    }

    void themeInstalledSignal()
    {
        QFETCH(QJsonObject, theme);
        QFETCH(QString, isCustom);
        QFETCH(QString, iconColor);
        QFETCH(QString, backgroundColor);
        const auto t = Theme::fromJson(theme);
        QVERIFY(t);
        Fixture f(0);
        QVERIFY(f.run(*t));
        QCOMPARE(f.analytics.sent().size(), 1);
        QCOMPARE(f.analytics.sent().at(0).name, u"ThemeInstalled"_qs);
        QCOMPARE(f.analytics.sent().at(0).parameters,
                 (QMap<QString, QString>{{u"themeTitle"_qs, u"Mine"_qs}, {u"isCustomTheme"_qs, isCustom},
                                         {u"iconColor"_qs, iconColor}, {u"backgroundColor"_qs, backgroundColor}}));
    }

    // A picture that fails to save: nothing recorded, sent or opened, and the message
    // names the icon.
    void failedSaveRecordsNothing()
    {
        Fixture f;
        const Theme earlier = Theme::made(u"Earlier"_qs, u"000000"_qs, u"FFFFFF"_qs);
        f.lists.recordInstalledTheme(earlier);
        f.photos.failAt(2);
        QSignalSpy failed(f.exporter.get(), &ExportController::failed);
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.exporter->state(), State::Failed);
        QCOMPARE(f.exporter->failedIcons(), QStringList{u"Messages"_qs});
        QVERIFY(f.exporter->errorMessage().contains(u"Messages"_qs));
        QCOMPARE(failed.at(0).at(0).toString(), f.exporter->errorMessage());
        // The others were still saved, in order.
        QCOMPARE(f.photos.added().size(), 2);
        QCOMPARE(f.photos.added().at(1).title, u"Mail"_qs);
        QCOMPARE(f.lists.favoritesList(), QList<Theme>{earlier});
        QVERIFY(f.analytics.sent().isEmpty());
        QVERIFY(f.opener.opened().isEmpty());
        QVERIFY(!f.exporter->showingSaved());
        QCOMPARE(f.pathEmptied, 0);
    }

    // An imported icon is drawn under the limits it was imported with: a large picture
    // import allows is exported with its own picture; one that cannot be read (gone, or
    // not a PNG or JPEG whatever its name) fails the export by name instead of being
    // saved as the fallback symbol.
    void importedIconsDrawnOrReported_data()
    {
        QTest::addColumn<QString>("file"); // what is put under customSymbols/icon.png
        QTest::addColumn<bool>("exported");
        QTest::newRow("5900 x 5900 PNG") << "large" << true;
        QTest::newRow("an SVG named .png") << "svg" << false;
        QTest::newRow("missing") << "" << false;
    }

    void importedIconsDrawnOrReported()
    {
        QFETCH(QString, file);
        QFETCH(bool, exported);
        Fixture f(0);
        f.scale = 1.0;
        const QString dir = f.dir.filePath(u"Documents/customSymbols"_qs);
        QVERIFY(QDir().mkpath(dir));
        QFile out(dir + u"/icon.png"_qs);
        if (file == u"large") {
            QImage big(5900, 5900, QImage::Format_ARGB32);
            big.fill(Qt::transparent);
            QPainter(&big).fillRect(QRect(1000, 1000, 3900, 3900), Qt::black);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(PngEncoder::encode(big));
            out.close();
        } else if (file == u"svg") {
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' height='10'/></svg>");
            out.close();
        }
        f.lists.addApp(CustomApp{QUuid::createUuid(), u"icon.png"_qs, false, u"Mine"_qs, std::nullopt, std::nullopt});
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.exporter->state(), exported ? State::Finished : State::Failed);
        QCOMPARE(f.photos.added().size(), exported ? 1 : 0);
        QCOMPARE(f.lists.favoritesList().size(), exported ? 1 : 0);
        if (exported) {
            // The picture's black square, not the fallback symbol, fills the middle.
            const QImage img = QImage::fromData(f.photos.added().at(0).data, "PNG");
            QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2), QColor(Qt::white));
        } else {
            QCOMPARE(f.exporter->failedIcons(), QStringList{u"Mine"_qs});
            QVERIFY(f.exporter->errorMessage().contains(u"cannot be read"_qs));
        }
    }

    // After a save: the Shortcuts app where something opens it, else its store page where
    // a browser does, else the summary of what was saved and where, which stays until
    // closed. "Show in Folder" hands the folder to the file manager when there is one.
    void afterSaving_data()
    {
        QTest::addColumn<QStringList>("schemes");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("summary");
        QTest::newRow("shortcuts handler") << QStringList{u"shortcuts"_qs, u"https"_qs, u"file"_qs}
                                           << UrlOpener::shortcutsUrl << false;
        QTest::newRow("shortcuts handler, no browser") << QStringList{u"shortcuts"_qs} << UrlOpener::shortcutsUrl << false;
        QTest::newRow("browser only") << QStringList{u"https"_qs} << UrlOpener::shortcutsStorePage() << false;
        QTest::newRow("nothing, file manager") << QStringList{u"file"_qs} << QString() << true;
        QTest::newRow("nothing at all") << QStringList{} << QString() << true;
    }

    void afterSaving()
    {
        QFETCH(QStringList, schemes);
        QFETCH(QString, opened);
        QFETCH(bool, summary);
        Fixture f;
        f.opener.setOpenableSchemes(schemes);
        QSignalSpy changed(f.exporter.get(), &ExportController::savedChanged);
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.exporter->state(), State::Finished);
        QCOMPARE(f.opener.opened(), opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
        QCOMPARE(f.exporter->showingSaved(), summary);
        QCOMPARE(changed.size(), summary ? 1 : 0);
        if (!summary)
            return;
        QCOMPARE(f.exporter->savedCount(), 3);
        QCOMPARE(f.exporter->savedFolder(), QDir::toNativeSeparators(f.dir.filePath(u"Photos"_qs)));

        // Closing the outcome's alerts leaves the summary up; only "Done" closes it.
        f.exporter->acknowledge();
        QVERIFY(f.exporter->showingSaved());
        const bool fileManager = schemes.contains(u"file"_qs);
        QCOMPARE(f.exporter->showSavedFolder(), fileManager);
        QCOMPARE(f.opener.opened(),
                 fileManager ? QList<QUrl>{QUrl::fromLocalFile(f.dir.filePath(u"Photos"_qs))} : QList<QUrl>{});
        QVERIFY(f.exporter->showingSaved());
        f.exporter->closeSaved();
        QVERIFY(!f.exporter->showingSaved());
    }

    // A new save takes an earlier summary down; a library that is no folder gives a
    // summary without a folder, and nothing to show.
    void summaryOfTheLatestSave()
    {
        Fixture f(2);
        f.opener.setOpenableSchemes({u"file"_qs});
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.exporter->savedCount(), 2);
        f.photos.setLocation(QString());
        f.lists.addApp(CustomApp{QUuid::createUuid(), u"map.fill"_qs, true, u"Maps"_qs, std::nullopt, std::nullopt});
        f.photos.setStatus(S::NotDetermined);
        f.exporter->start(sunset());
        QVERIFY(!f.exporter->showingSaved());
        f.exporter->answerPermission(true);
        QTRY_VERIFY_WITH_TIMEOUT(f.exporter->state() == State::Finished, 20000);
        QVERIFY(f.exporter->showingSaved());
        QCOMPARE(f.exporter->savedCount(), 3);
        QCOMPARE(f.exporter->savedFolder(), QString());
        QVERIFY(!f.exporter->showSavedFolder());
        QVERIFY(f.opener.opened().isEmpty());
    }

    // Every authorisation state, and the answer to our prompt when it is asked.
    void authorisation_data()
    {
        QTest::addColumn<S>("status");
        QTest::addColumn<int>("answer"); // -1: no prompt expected; 0 don't allow; 1 allow; 2 allow limited
        QTest::addColumn<bool>("exports");
        QTest::newRow("authorized") << S::Authorized << -1 << true;
        QTest::newRow("limited") << S::Limited << -1 << true;
        QTest::newRow("denied") << S::Denied << -1 << false;
        QTest::newRow("restricted") << S::Restricted << -1 << false;
        QTest::newRow("first use, allowed") << S::NotDetermined << 1 << true;
        QTest::newRow("first use, allowed limited") << S::NotDetermined << 2 << true;
        QTest::newRow("first use, refused") << S::NotDetermined << 0 << false;
    }

    void authorisation()
    {
        QFETCH(S, status);
        QFETCH(int, answer);
        QFETCH(bool, exports);
        Fixture f;
        f.photos.setStatus(status);
        if (answer == 2)
            f.photos.setAllowAs(S::Limited);
        QSignalSpy needed(f.exporter.get(), &ExportController::permissionNeeded);
        QSignalSpy denied(f.exporter.get(), &ExportController::permissionDenied);
        QSignalSpy finished(f.exporter.get(), &ExportController::finished);
        f.exporter->start(sunset());
        if (answer >= 0) {
            QCOMPARE(needed.size(), 1);
            QCOMPARE(f.exporter->state(), State::AwaitingPermission);
            f.exporter->answerPermission(answer > 0);
        } else {
            QCOMPARE(needed.size(), 0);
        }
        QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty() || !denied.isEmpty(); }, 20000));
        QCOMPARE(finished.size(), exports ? 1 : 0);
        QCOMPARE(denied.size(), exports ? 0 : 1);
        QCOMPARE(f.photos.added().size(), exports ? 3 : 0);
        QCOMPARE(f.lists.favoritesList().size(), exports ? 1 : 0);
        QCOMPARE(f.analytics.sent().size(), exports ? 1 : 0);
        if (!exports) {
            QCOMPARE(f.exporter->state(), State::Denied);
            // "Open Settings" leads to this app's settings page and closes the alert.
            f.exporter->openSettings();
            QCOMPARE(f.opener.opened(), QList<QUrl>{QUrl(UrlOpener::appSettingsUrl)});
            QCOMPARE(f.exporter->state(), State::Idle);
        }
    }

    void returnToRoot_data()
    {
        QTest::addColumn<int>("timesViewed");
        QTest::addColumn<bool>("returnAfterInstall");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("first preview") << 1 << true << false;
        QTest::newRow("second preview") << 2 << true << true;
        QTest::newRow("many previews") << 9 << true << true;
        QTest::newRow("setting off") << 9 << false << false;
    }

    void returnToRoot()
    {
        QFETCH(int, timesViewed);
        QFETCH(bool, returnAfterInstall);
        QFETCH(bool, emptied);
        Fixture f;
        f.opener.setOpenableSchemes({});
        f.prefs.setTimesViewedThemes(timesViewed);
        f.prefs.setReturnAfterInstall(returnAfterInstall);
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.pathEmptied, emptied ? 1 : 0);
        // The summary does not depend on the page that saved still being there.
        QVERIFY(f.exporter->showingSaved());
    }

    // With sharing off no signal goes, and everything else still happens.
    void analyticsOffStillInstalls()
    {
        Fixture f;
        f.prefs.setShareAnalytics(false);
        f.opener.setOpenableSchemes({u"shortcuts"_qs, u"https"_qs});
        QVERIFY(f.run(sunset()));
        QVERIFY(f.analytics.sent().isEmpty());
        QCOMPARE(f.photos.added().size(), 3);
        QCOMPARE(f.lists.favoritesList().size(), 1);
        QCOMPARE(f.opener.opened(), QList<QUrl>{QUrl(UrlOpener::shortcutsUrl)});
    }

    // Saving twice keeps one entry, at the end; an empty list still records the theme.
    void savingTwiceKeepsOneEntry()
    {
        Fixture f(0);
        const Theme other = Theme::made(u"Other"_qs, u"000000"_qs, u"FFFFFF"_qs);
        QVERIFY(f.run(sunset()));
        f.lists.recordInstalledTheme(other);
        QVERIFY(f.run(sunset()));
        QVERIFY(f.photos.added().isEmpty());
        QCOMPARE(f.lists.favoritesList().size(), 2);
        QCOMPARE(f.lists.favoritesList().at(0).title, u"Other"_qs);
        QCOMPARE(f.lists.favoritesList().at(1).title, u"Sunset"_qs);
    }

    // A tap while an export runs starts nothing new.
    void secondTapWhileBusyIsIgnored()
    {
        Fixture f;
        f.photos.setStatus(S::NotDetermined);
        f.exporter->start(sunset());
        QCOMPARE(f.exporter->state(), State::AwaitingPermission);
        f.exporter->start(sunset());
        QCOMPARE(f.photos.requests(), 1);
    }

    // Cancel while pictures are being saved: the save stops at once, the pictures saved so
    // far stay, nothing is recorded, sent or opened; a later save runs in full. Cancel
    // at any other moment does nothing. The picture after the last one to be saved is held
    // back on its way, so Cancel comes at that point whatever the machine's speed, and the
    // held picture arrives after it.
    void cancelStopsAndRecordsNothing_data()
    {
        QTest::addColumn<int>("cancelAfter"); // pictures saved when Cancel is pressed
        QTest::addColumn<bool>("fromStart");  // pressed from the start's own progress signal
        QTest::newRow("as the save starts") << 0 << true;
        QTest::newRow("before the first picture") << 0 << false;
        QTest::newRow("after two pictures") << 2 << false;
    }

    void cancelStopsAndRecordsNothing()
    {
        QFETCH(int, cancelAfter);
        QFETCH(bool, fromStart);
        Fixture f(12);
        f.scale = 1.0;
        f.prefs.setTimesViewedThemes(5);
        QSignalSpy cancelled(f.exporter.get(), &ExportController::cancelled);
        QSignalSpy finished(f.exporter.get(), &ExportController::finished);
        f.photos.holdBack(cancelAfter + 1);
        // As a command's stop signal may, from the progress the start announces.
        QMetaObject::Connection connection;
        if (fromStart)
            connection = connect(f.exporter.get(), &ExportController::progressChanged, this, [&] { f.exporter->cancel(); });
        f.exporter->start(sunset());
        if (!fromStart) {
            QTRY_VERIFY_WITH_TIMEOUT(f.photos.holding() && f.exporter->done() == cancelAfter, 20000);
            QCOMPARE(f.exporter->state(), State::Exporting);
            f.exporter->cancel();
        }
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(f.exporter->state(), State::Cancelled);
        QVERIFY(!f.exporter->busy());
        QVERIFY(f.exporter->errorMessage().contains(u"cancelled"_qs));
        // The picture that was on its way arrives now; it is not saved.
        f.photos.release();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f.photos.added().size(), cancelAfter);
        QCOMPARE(f.exporter->done(), cancelAfter);
        QCOMPARE(finished.size(), 0);
        QVERIFY(f.lists.favoritesList().isEmpty());
        QVERIFY(f.analytics.sent().isEmpty());
        QVERIFY(f.opener.opened().isEmpty());
        QCOMPARE(f.pathEmptied, 0);

        if (connection)
            disconnect(connection);
        f.exporter->acknowledge();
        QCOMPARE(f.exporter->state(), State::Idle);
        f.exporter->cancel();
        QCOMPARE(cancelled.size(), 1);
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.exporter->state(), State::Finished);
        QCOMPARE(f.photos.added().size(), cancelAfter + 12);
        QCOMPARE(f.lists.favoritesList().size(), 1);
        f.exporter->cancel();
        QCOMPARE(f.exporter->state(), State::Finished);
    }

    // Pictures ready together are counted one at a time, in list order, each once it is in
    // the library: the window draws the progress between them, and a Cancel that arrives
    // while many are ready is heard before the rest are saved. The saving thread may be a
    // few pictures further on than the count shown, never behind it.
    void savesOnePictureATurn()
    {
        const int apps = 12;
        Fixture f(apps);
        f.scale = 1.0;
        // Every picture is kept back until all have been drawn, then all go on at once.
        HeldPictures held(*f.exporter);
        QList<int> counted;
        connect(f.exporter.get(), &ExportController::progressChanged, this, [&] {
            const QList<LibraryPicture> added = f.photos.added();
            QVERIFY(added.size() >= f.exporter->done());
            QVERIFY(added.size() <= f.exporter->done() + ExportController::waitingToSave);
            for (int i = 0; i < f.exporter->done(); ++i)
                QCOMPARE(added.at(i).position, i + 1);
            counted << f.exporter->done();
        });
        f.exporter->start(sunset());
        QVERIFY(held.waitFor(apps));
        held.letGo();
        // Posted behind every picture's arrival, as a click on Cancel would be.
        QMetaObject::invokeMethod(f.exporter.get(), &ExportController::cancel, Qt::QueuedConnection);
        QTRY_COMPARE(f.exporter->state(), State::Cancelled);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(f.photos.added().size() < apps, "every ready picture was saved before Cancel was heard");
        QCOMPARE(f.exporter->done(), int(f.photos.added().size()));
        for (int i = 0; i < counted.size(); ++i)
            QCOMPARE(counted.at(i), i);
    }

    // The saving thread takes the next picture as soon as it has saved one, without waiting
    // for this thread: while it is held in the first save, the drawn pictures are handed on
    // up to the bound; let go while this thread takes no turn, it saves exactly those. A Cancel
    // then counts every one of them, drops the rest and saves nothing more. With the queue
    // stopped short by a Cancel while pictures wait in it, they are dropped likewise.
    void savesWhatWaitsWithoutThisThread_data()
    {
        QTest::addColumn<bool>("cancelWhileWaiting");
        QTest::newRow("queue saved, then Cancel") << false;
        QTest::newRow("Cancel with pictures waiting") << true;
    }

    void savesWhatWaitsWithoutThisThread()
    {
        QFETCH(bool, cancelWhileWaiting);
        const int apps = 12;
        const int bound = ExportController::waitingToSave;
        Fixture f(apps);
        f.scale = 1.0;
        HeldPictures held(*f.exporter);
        QSemaphore firstEntered, firstMayGo;
        f.photos.setOnAdd([&](int position) {
            if (position == 1) {
                firstEntered.release();
                firstMayGo.acquire();
            }
        });
        const auto release = qScopeGuard([&] { firstMayGo.release(); });
        QSignalSpy cancelled(f.exporter.get(), &ExportController::cancelled);
        f.exporter->start(sunset());
        QVERIFY(held.waitFor(apps));
        held.letGo();
        // Every picture's arrival is taken: the first goes to the saving thread, the queue fills.
        QCoreApplication::sendPostedEvents();
        QVERIFY(firstEntered.tryAcquire(1, 20000));
        QCOMPARE(f.exporter->done(), 0);
        firstMayGo.release();
        if (!cancelWhileWaiting) {
            // No turn of this thread's event loop from here to the Cancel.
            QDeadlineTimer deadline(20000);
            while (f.photos.added().size() < bound && !deadline.hasExpired())
                QThread::msleep(1);
            QCOMPARE(int(f.photos.added().size()), bound);
        }
        f.exporter->cancel();
        QCOMPARE(cancelled.size(), 1);
        const int saved = int(f.photos.added().size());
        QCOMPARE(f.exporter->done(), saved);
        if (cancelWhileWaiting)
            QVERIFY2(saved >= 1 && saved <= bound, qPrintable(QString::number(saved)));
        else
            QCOMPARE(saved, bound);
        QVERIFY(f.exporter->errorMessage().contains(u"%1 of %2"_qs.arg(saved).arg(apps)));
        // Whatever was still posted changes nothing.
        QCoreApplication::sendPostedEvents();
        QTest::qWait(0);
        QCOMPARE(int(f.photos.added().size()), saved);
        QCOMPARE(f.exporter->done(), saved);
        QVERIFY(f.lists.favoritesList().isEmpty());
    }

    // A picture is started only once the one `bound` places before it is saved: pictures
    // drawn faster than they are saved no longer pile up in memory. Every picture is held
    // on its way until the test lets it go, so nothing is saved meanwhile but what the test
    // allows, however fast the machine.
    void picturesOnTheirWayAreBounded()
    {
        Fixture f(0);
        RenderContext context;
        context.scale = f.scale;
        const int bound = ExportController::picturesInFlight(context, DrawingPool::shared()->maxThreadCount());
        const int apps = 2 * bound + 3;
        for (int i = 0; i < apps; ++i)
            f.lists.addApp(CustomApp{QUuid::createUuid(), u"phone.fill"_qs, true, u"Phone"_qs, std::nullopt, std::nullopt});
        QMutex mutex;
        std::map<int, std::function<void()>> held;
        int mostAhead = 0; // the furthest a picture arrived past the pictures saved
        // Counted as each save is announced, before any picture after it can start.
        std::atomic_int savedSoFar = 0;
        connect(f.exporter.get(), &ExportController::progressChanged, this, [&] { savedSoFar = f.exporter->done(); });
        f.exporter->setHandOver([&](int position, std::function<void()> handOn) {
            const QMutexLocker lock(&mutex);
            mostAhead = std::max(mostAhead, position - savedSoFar.load());
            held.emplace(position, std::move(handOn));
        });
        const auto heldCount = [&] { const QMutexLocker lock(&mutex); return held.size(); };
        QSignalSpy finished(f.exporter.get(), &ExportController::finished);
        f.exporter->start(sunset());
        for (int saved = 0; saved < apps; ++saved) {
            // The pictures up to `bound` places ahead arrive; then the next in order goes on.
            QTRY_COMPARE_WITH_TIMEOUT(heldCount(), size_t(std::min(apps, saved + bound)), 20000);
            std::function<void()> next;
            {
                const QMutexLocker lock(&mutex);
                next = std::exchange(held.at(saved + 1), nullptr);
            }
            next();
            QTRY_COMPARE_WITH_TIMEOUT(f.exporter->done(), saved + 1, 20000);
            const QMutexLocker lock(&mutex);
            QVERIFY2(mostAhead <= bound, qPrintable(u"a picture arrived %1 places ahead"_qs.arg(mostAhead)));
        }
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(int(f.photos.added().size()), apps);
    }

    // Every picture is saved on a thread other than this one, and the export is reported
    // saved only once the sync after the last picture is over: the test holds the sync and
    // sees the export still running meanwhile.
    void savesOffThisThreadAndSyncsOnceBeforeSuccess()
    {
        const int apps = 6;
        Fixture f(apps);
        QThread *const here = QThread::currentThread();
        std::atomic_int addsHere = 0, adds = 0;
        f.photos.setOnAdd([&](int) {
            ++adds;
            if (QThread::currentThread() == here)
                ++addsHere;
        });
        QSemaphore syncEntered, syncMayGo;
        std::atomic_int syncsHere = 0;
        f.photos.setOnSync([&] {
            if (QThread::currentThread() == here)
                ++syncsHere;
            syncEntered.release();
            syncMayGo.acquire();
        });
        QSignalSpy finished(f.exporter.get(), &ExportController::finished);
        f.exporter->start(sunset());
        QVERIFY(QTest::qWaitFor([&] { return syncEntered.available() > 0; }, 20000));
        // All pictures are in the library, the sync is held: nothing may call it saved yet.
        QCOMPARE(adds.load(), apps);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(f.exporter->state(), State::Exporting);
        QVERIFY(finished.isEmpty());
        QVERIFY(f.lists.favoritesList().isEmpty());
        syncMayGo.release();
        QVERIFY(finished.wait(20000));
        QCOMPARE(f.photos.syncs(), 1);
        QCOMPARE(addsHere.load(), 0);
        QCOMPARE(syncsHere.load(), 0);
        QCOMPARE(f.lists.favoritesList().size(), 1);
    }

    // A sync that fails is a failed save: reported, nothing recorded, no summary.
    void failedSyncIsReported()
    {
        Fixture f(3);
        f.photos.failSync(u"Input/output error"_qs);
        QSignalSpy failed(f.exporter.get(), &ExportController::failed);
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.exporter->state(), State::Failed);
        QCOMPARE(failed.size(), 1);
        QVERIFY2(f.exporter->errorMessage().contains(u"Input/output error"), qPrintable(f.exporter->errorMessage()));
        QCOMPARE(int(f.photos.added().size()), 3);
        QVERIFY(f.lists.favoritesList().isEmpty());
        QVERIFY(!f.exporter->showingSaved());
        QCOMPARE(f.opener.opened().size(), 0);
    }

    // On one core the drawing pool has one thread, which every step of every picture and
    // the shared layers take turns on: a step that waited there for another would wait
    // forever.
    void exportsOnOneDrawingThread()
    {
        QThreadPool *pool = DrawingPool::shared();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        const auto restore = qScopeGuard([&] { pool->setMaxThreadCount(threads); });
        const int apps = 9;
        Fixture f(apps);
        QVERIFY(f.run(sunset()));
        QCOMPARE(f.exporter->state(), State::Finished);
        QCOMPARE(int(f.photos.added().size()), apps);
    }

    // Pictures are drawn in two steps on the drawing pool; letting go of the controller at any
    // point of a save must neither hang nor save anything afterwards. The picture after
    // those saved is held back on its way and arrives once the controller is gone.
    void destroyedWhileSaving_data()
    {
        QTest::addColumn<int>("savedBefore");
        QTest::newRow("while the shared layers are drawn") << 0;
        QTest::newRow("after two pictures") << 2;
    }

    void destroyedWhileSaving()
    {
        QFETCH(int, savedBefore);
        const int apps = 40;
        Fixture f(apps);
        f.photos.holdBack(savedBefore + 1);
        f.exporter->start(sunset());
        QVERIFY(f.exporter->busy());
        if (savedBefore > 0)
            QTRY_VERIFY_WITH_TIMEOUT(f.photos.holding() && f.photos.added().size() == savedBefore, 20000);
        QCOMPARE(f.photos.added().size(), savedBefore);
        f.exporter.reset();
        f.photos.release();
        // Whatever the workers and the held picture sent is delivered now.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(f.photos.added().size(), savedBefore);
        QVERIFY(f.lists.favoritesList().isEmpty());
    }
};

QTEST_MAIN(TstExportController)
#include "tst_exportcontroller.moc"
