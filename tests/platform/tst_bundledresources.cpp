// What the app ships for its links and its About screen: every outside address in one
// file and well formed, the legal documents read only from our own bundle, and the
// version taken from the build.
#include "appinfo.h"
#include "documentlibrary.h"
#include "linkaddresses.h"
#include <QJsonObject>
#include <QtTest>

using namespace Qt::StringLiterals;

// The default LinkAddresses, DocumentLibrary and AppInfo are tested on what is really bundled,
// while the failure cases pass their own JSON objects or addresses.
class TstBundledResources : public QObject
{
    Q_OBJECT

private slots:
    // The second column lists the schemes allowed for a key, not the one in use: a store page may
    // move between appstream and https without breaking the test.
    void addressesAreWellFormed_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("schemes");
        QTest::newRow("privacy policy") << u"privacyPolicy"_s << QStringList{u"qrc"_s};
        QTest::newRow("terms of use") << u"termsOfUse"_s << QStringList{u"qrc"_s};
        QTest::newRow("symbol request form") << u"symbolRequestForm"_s << QStringList{u"https"_s};
        QTest::newRow("review page") << u"reviewPage"_s << QStringList{u"appstream"_s, u"https"_s};
        QTest::newRow("other app's store page") << u"vireoStorePage"_s << QStringList{u"appstream"_s, u"https"_s};
        QTest::newRow("shortcuts store page") << u"shortcutsStorePage"_s << QStringList{u"https"_s};
    }
    void addressesAreWellFormed()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, schemes);
        const LinkAddresses addresses;
        // Strict mode refuses malformed addresses that the default tolerant parsing would quietly
        // repair.
        const QUrl url(addresses.value(key), QUrl::StrictMode);
        QVERIFY2(url.isValid(), qPrintable(addresses.value(key)));
        QVERIFY2(schemes.contains(url.scheme()), qPrintable(url.toString()));
        // A qrc address such as qrc:/lumora/Info.json has no host, so the host is demanded just
        // for the other schemes.
        QVERIFY(!url.host().isEmpty() || url.scheme() == u"qrc");
        // The legal documents are ours and read offline.
        if (url.scheme() == u"qrc")
            QVERIFY(DocumentLibrary().has(url));
    }

    void supportMailIsAnAddress()
    {
        const QString mail = LinkAddresses().supportMail();
        static const QRegularExpression plain(u"^[^@\\s]+@[^@\\s]+\\.[a-z]+$"_s);
        QVERIFY2(plain.match(mail).hasMatch(), qPrintable(mail));
    }

    // Three ways to have no address, each giving an empty string: a value of the wrong type (42),
    // an absent key, and a file that cannot be found.
    void missingAddressOpensNothing()
    {
        const LinkAddresses addresses(QJsonObject{{u"supportMail"_s, 42}});
        QCOMPARE(addresses.supportMail(), QString());
        QCOMPARE(addresses.reviewPage(), QString());
        QCOMPARE(LinkAddresses(u":/no/such/file.json"_s).privacyPolicy(), QString());
    }

    // An empty title marks an address the library must refuse; documents() derives its other two
    // expectations from that.
    void documents_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::newRow("privacy policy") << LinkAddresses().privacyPolicy() << u"Privacy Policy"_s;
        QTest::newRow("terms of use") << LinkAddresses().termsOfUse() << u"Terms of Use"_s;
        // Only bundled documents: not other resources, not the way out, not files or the web.
        QTest::newRow("another resource") << u"qrc:/lumora/Info.json"_s << QString();
        // Resolved, this path leaves the documents folder and names the resource of the row above,
        // so comparing the start of the path is not enough to refuse it.
        QTest::newRow("climbing out") << u"qrc:/lumora/documents/../Info.json"_s << QString();
        QTest::newRow("the folder itself") << u"qrc:/lumora/documents/"_s << QString();
        QTest::newRow("missing document") << u"qrc:/lumora/documents/nothing.md"_s << QString();
        // Points at this very source file, so the refusal concerns a local file that exists rather
        // than a broken path.
        QTest::newRow("local file") << QUrl::fromLocalFile(QFINDTESTDATA("tst_bundledresources.cpp")).toString() << QString();
        QTest::newRow("web page") << u"https://lumora.app/privacy"_s << QString();
    }
    void documents()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        const DocumentLibrary docs;
        const QUrl url(address);
        QCOMPARE(docs.title(url), title);
        QCOMPARE(docs.has(url), !title.isEmpty());
        // Title, has() and text() must agree: a known document has all three, and a refused one
        // yields no text either.
        QCOMPARE(docs.text(url).isEmpty(), title.isEmpty());
    }

    // The privacy policy speaks of what the app really does.
    void privacyPolicyNamesTheSwitch()
    {
        // Checks the wording against the app's data, so changing the support address without
        // updating the policy fails here.
        const QString text = DocumentLibrary().text(QUrl(LinkAddresses().privacyPolicy()));
        QVERIFY(text.contains(u"Share Lumora Analytics"_s));
        QVERIFY(text.contains(LinkAddresses().supportMail()));
    }

    void version_data()
    {
        QTest::addColumn<QJsonObject>("dictionary");
        QTest::addColumn<QString>("version");
        QTest::newRow("text") << QJsonObject{{u"CFBundleShortVersionString"_s, u"2.4"_s}} << u"2.4"_s;
        QTest::newRow("missing") << QJsonObject{} << QString();
        // The number 2.4 must give an empty string and not be converted to "2.4".
        QTest::newRow("not a text") << QJsonObject{{u"CFBundleShortVersionString"_s, 2.4}} << QString();
    }
    void version()
    {
        QFETCH(QJsonObject, dictionary);
        QFETCH(QString, version);
        QCOMPARE(AppInfo(InfoDictionary(dictionary)).shortVersionString(), version);
    }

    void versionComesFromTheBuild()
    {
        // The macro comes from the build settings and has to expand to a quoted string, as
        // QStringLiteral takes nothing else.
        QCOMPARE(AppInfo().shortVersionString(), QStringLiteral(LUMORA_PROJECT_VERSION));
    }
};

// The guiless variant creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TstBundledResources)
#include "tst_bundledresources.moc"
