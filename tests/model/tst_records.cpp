/*
 * Checks how Theme, CustomApp and Icon records are read from JSON and written back. Most tests
 * push a record or a JSON literal through toJson and fromJson and compare what returns, so the
 * reader and the writer are held to each other. The strict reader gives an empty optional for a
 * record it refuses, and the loose one fills in what a hand-written theme leaves out. Tests with a
 * function of the same name ending in _data run once per row of that table. No test leaves state
 * for another, so their order does not matter.
 */
#include "customapp.h"
#include "icon.h"
#include "theme.h"
#include <QJsonDocument>
#include <QSet>
#include <QtTest>

namespace {
// Text that does not parse gives a null document and so an empty object, with no error raised. The
// literals in the tables must therefore be valid JSON, or a row that expects a refusal passes for
// a reason other than the one it names.
QJsonObject obj(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Sets the optional fields to values, so that a field lost on the way through JSON shows up as an
// inequality. Tests copy it and change the one field they are about.
Theme fullTheme()
{
    Theme t;
    t.title = QStringLiteral("Marble");
    t.iconColor = QStringLiteral("e3256b");
    t.backgroundColor = QStringLiteral("FFFFFF");
    t.backgroundImage = true;
    t.imageName = QStringLiteral("marble");
    // A stored false must come back as false and not as absent; the zero angle below checks the
    // same for numbers.
    t.isCustomTheme = false;
    t.hasForeground = true;
    t.foregroundName = QStringLiteral("flowers");
    t.stripeColorHexes = QStringList{QStringLiteral("FF0000"), QStringLiteral("00FF00")};
    t.angle = 0.0;
    t.maskedImage = QStringLiteral("glitter");
    t.shadow = true;
    t.opacity = 0.5;
    return t;
}
} // namespace

class TstRecords : public QObject
{
    Q_OBJECT

private slots:
    void minimalThemeReadsWithAbsentFields()
    {
        const auto t = Theme::fromJson(obj(R"({"id":"6f1c2a3e-1111-4222-8333-444455556666","title":"Plain","imageName":""})"));
        // A failed QVERIFY returns from the test function, so the lines below only look inside an
        // optional that holds a theme.
        QVERIFY(t);
        // The record has the id in lower case and this text has it in upper case. Both parse to
        // the same QUuid, so letter case does not change identity.
        QCOMPARE(t->id, QUuid::fromString(QStringLiteral("6F1C2A3E-1111-4222-8333-444455556666")));
        QVERIFY(!t->iconColor && !t->backgroundColor && !t->backgroundImage && !t->stripeColorHexes && !t->opacity);
        // Absent values are drawn as white on white, no picture, no stripes, opaque, no shadow.
        QCOMPARE(t->iconColorOrWhite(), QStringLiteral("FFFFFF"));
        QCOMPARE(t->backgroundColorOrWhite(), QStringLiteral("FFFFFF"));
        QVERIFY(!t->usesBackgroundImage() && !t->hasStripes() && !t->castsShadow() && !t->hasMaskedImage());
        QCOMPARE(t->glyphOpacity(), 1.0);
    }

    // Texts and lists longer than any screen writes are cut where read: a favourite with
    // 99,999 stripes or a megabyte name costs no more than one a screen could make.
    void overlongFieldsCutWhereRead()
    {
        Theme t = fullTheme();
        t.title = QString(5000, u'T');
        QStringList stripes;
        // The index stays below 0xFFFFFF, so each stripe is a different six-digit hex text: 0
        // gives 000000 and 63 gives 00003f. That makes it possible to tell which stripes were
        // kept.
        for (int i = 0; i < 99999; ++i)
            stripes << QStringLiteral("%1").arg(i % 0xFFFFFF, 6, 16, QLatin1Char('0'));
        t.stripeColorHexes = stripes;
        // The initialisers follow the order of the members: id, iconName, isSystemIcon, appName,
        // isExtraLarge, desktopEntry.
        CustomApp a{QUuid::createUuid(), QString(2000, u'i'), true, QString(100000, u'n'), std::nullopt, std::nullopt};

        const auto theme = Theme::fromJson(t.toJson());
        QVERIFY(theme);
        QCOMPARE(theme->stripeColorHexes->size(), 64);
        // The last one kept is the 64th written, so the list is cut at its end and the order
        // stays.
        QCOMPARE(theme->stripeColorHexes->last(), stripes.at(63));
        const auto app = CustomApp::fromJson(a.toJson());
        QVERIFY(app);
        QCOMPARE(app->iconName.size(), 1000);
        // At the limits nothing is cut (a name's own limit is below, in namesCleanedWhereRead).
        t.title = QString(60, u'T');
        // Exactly 64 stripes and a title of 60 characters must come back unchanged, so a limit
        // that is off by one fails here.
        t.stripeColorHexes = stripes.mid(0, 64);
        QCOMPARE(*Theme::fromJson(t.toJson()), t);
    }

    // A name is drawn on one line of a card or a row: what a file (ours, another version's,
    // someone's hand edit) holds is cleaned where read, and the record is never refused for
    // its name.
    void namesCleanedWhereRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        const QString sixty(60, u'n');
        QTest::newRow("plain") << QStringLiteral("Sunset") << QStringLiteral("Sunset");
        QTest::newRow("line feed and tab") << QStringLiteral("Sun\nset\there") << QStringLiteral("Sun set here");
        // Each control character becomes one space and runs are not merged, so three of them give
        // three spaces. The literal is split before B because B is a hex digit and would otherwise
        // be read as part of the \x1b escape.
        QTest::newRow("carriage return, bell, escape") << QStringLiteral("A\r\a\x1b" "B") << QStringLiteral("A   B");
        // The length is passed because fromUtf16 would otherwise stop at the zero and leave only
        // the A.
        QTest::newRow("nul") << QString::fromUtf16(u"A\u0000B", 3) << QStringLiteral("A B");
        QTest::newRow("delete and C1") << QString::fromUtf16(u"A\u007fB\u0085C\u009bD") << QStringLiteral("A B C D");
        QTest::newRow("line and paragraph separators")
            << QString::fromUtf16(u"Line\u2028Para\u2029End") << QStringLiteral("Line Para End");
        QTest::newRow("trimmed") << QStringLiteral(" \n Sunset\t \r\n") << QStringLiteral("Sunset");
        // A name of spaces is still a name (the new-app screen takes one).
        QTest::newRow("only spaces") << QStringLiteral("   ") << QStringLiteral("   ");
        // The controls become three spaces, and a name made only of spaces is not trimmed, so the
        // result is three spaces rather than an empty name.
        QTest::newRow("only controls") << QStringLiteral("\n\t\r") << QStringLiteral("   ");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("letters beyond ASCII kept") << QString::fromUtf16(u"Été ☀ 夕日 \U0001F305")
                                                   << QString::fromUtf16(u"Été ☀ 夕日 \U0001F305");
        QTest::newRow("at the limit") << sixty << sixty;
        QTest::newRow("over the limit") << sixty + QStringLiteral("more") << sixty;
        QTest::newRow("megabyte") << QString(1 << 20, u'n') << sixty;
        // The first 60 characters are 59 letters and one space. The cut leaves that space at the
        // end, so trimming has to happen after the cut as well, which gives 59.
        QTest::newRow("cut, then trimmed") << QString(59, u'n') + QStringLiteral("  tail") << QString(59, u'n');
        // The three line feeds turn into leading spaces and go before the length is counted.
        // Cutting first would leave only 57 of the 60 letters.
        QTest::newRow("controls count after cleaning") << QStringLiteral("\n\n\n") + sixty << sixty;
        // A pair of surrogates is one character: never cut between them.
        QTest::newRow("not inside a pair") << QString(59, u'n') + QString::fromUtf16(u"\U0001F305")
                                           << QString(59, u'n');
    }

    void namesCleanedWhereRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, read);
        Theme t = fullTheme();
        t.title = stored;
        const auto theme = Theme::fromJson(t.toJson());
        QVERIFY(theme);
        QCOMPARE(theme->title, read);
        // Cleaning the title must leave the neighbouring text field as it was.
        QCOMPARE(theme->imageName, t.imageName);
        CustomApp a{QUuid::createUuid(), QStringLiteral("phone.fill"), true, stored, std::nullopt, std::nullopt};
        const auto app = CustomApp::fromJson(a.toJson());
        QVERIFY(app);
        QCOMPARE(app->appName, read);
        // The loose reader of theme files and the editor's start cleans the same way.
        const auto loose = Theme::fromLooseJson(QJsonObject{{QStringLiteral("title"), stored}});
        QVERIFY(loose);
        QCOMPARE(loose->title, read);
    }

    // Each row is a record with one thing wrong, so a refusal can be put down to that one field. A
    // wrong type is refused even in an optional field; it is not read as absent.
    void unreadableRecords_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("json");
        QTest::newRow("theme without imageName") << "theme" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T"})";
        QTest::newRow("theme title not text") << "theme" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","title":3,"imageName":""})";
        QTest::newRow("theme flag as text") << "theme" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T","imageName":"","shadow":"yes"})";
        QTest::newRow("theme stripes not texts") << "theme" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T","imageName":"","stripeColorHexes":[1]})";
        QTest::newRow("theme opacity as text") << "theme" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T","imageName":"","opacity":"1"})";
        QTest::newRow("theme bad uuid") << "theme" << R"({"id":"not-a-uuid","title":"T","imageName":""})";
        // QUuid::fromString accepts braces by itself, so the reader has to be stricter than Qt's
        // parser to refuse this id.
        QTest::newRow("theme braced uuid") << "theme" << R"({"id":"{6F1C2A3E-1111-4222-8333-444455556666}","title":"T","imageName":""})";
        QTest::newRow("theme no id") << "theme" << R"({"title":"T","imageName":""})";
        QTest::newRow("app without isSystemIcon") << "app" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","iconName":"phone.fill","appName":"Phone"})";
        // A null is refused here because appName is required; nullAndUnknownKeys shows a null in
        // an optional field being read as absent.
        QTest::newRow("app name not text") << "app" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","iconName":"x","isSystemIcon":true,"appName":null})";
        // The number 1 is not taken as true.
        QTest::newRow("app large as number") << "app" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","iconName":"x","isSystemIcon":true,"appName":"A","isExtraLarge":1})";
        QTest::newRow("app desktop entry not text") << "app" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","iconName":"x","isSystemIcon":true,"appName":"A","desktopEntry":7})";
        QTest::newRow("icon without displayName") << "icon" << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","iconName":"x","isSystemIcon":true})";
    }

    // A kind other than theme or app is read as an icon, so a new kind of record needs its own
    // branch here.
    void unreadableRecords()
    {
        QFETCH(QString, kind);
        QFETCH(QString, json);
        const QJsonObject o = obj(json.toUtf8().constData());
        if (kind == u"theme")
            QVERIFY(!Theme::fromJson(o));
        else if (kind == u"app")
            QVERIFY(!CustomApp::fromJson(o));
        else
            QVERIFY(!Icon::fromJson(o));
    }

    // Hand-written themes (command-line files, objects built in QML) may leave out the
    // id, title and imageName; nothing else is forgiven.
    void looseThemes_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("background"); // backgroundColorOrWhite() when accepted
        QTest::newRow("empty object") << "{}" << true << "FFFFFF";
        QTest::newRow("colours only") << R"({"iconColor":"FFFFFF","backgroundColor":"FF6600","shadow":true})" << true << "FF6600";
        QTest::newRow("null title and imageName") << R"({"title":null,"imageName":null,"backgroundColor":"123456"})" << true << "123456";
        // A null id counts as left out and gets a new one, while an empty text, in the last row,
        // is a bad id and is refused.
        QTest::newRow("null id") << R"({"id":null,"backgroundColor":"123456"})" << true << "123456";
        QTest::newRow("complete record") << R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T","imageName":"","backgroundColor":"ABCDEF"})" << true << "ABCDEF";
        QTest::newRow("unknown keys") << R"({"backgroundColor":"ABCDEF","futureKey":[1]})" << true << "ABCDEF";
        QTest::newRow("flag as text") << R"({"backgroundImage":"true","imageName":"Marble"})" << false << "";
        QTest::newRow("colour as number") << R"({"backgroundColor":255})" << false << "";
        QTest::newRow("stripes not texts") << R"({"stripeColorHexes":[1,2]})" << false << "";
        QTest::newRow("stripes as one text") << R"({"stripeColorHexes":"FF0000"})" << false << "";
        QTest::newRow("title not text") << R"({"title":3})" << false << "";
        QTest::newRow("bad id") << R"({"id":"not-a-uuid"})" << false << "";
        QTest::newRow("empty id") << R"({"id":""})" << false << "";
    }
    void looseThemes()
    {
        QFETCH(QString, json);
        QFETCH(bool, accepted);
        QFETCH(QString, background);
        const QJsonObject o = obj(json.toUtf8().constData());
        const auto t = Theme::fromLooseJson(o);
        QCOMPARE(bool(t), accepted);
        // Refused rows end here, so their empty background is not compared with anything.
        if (!t)
            return;
        QCOMPARE(t->backgroundColorOrWhite(), background);
        // A theme without an id must be given one, because the strict reader refuses a record that
        // has none.
        QVERIFY(!t->id.isNull());
        if (o.value(u"id").isString())
            QCOMPARE(t->id, QUuid::fromString(o.value(u"id").toString()));
        // What it reads is a complete record that the saved lists take as it is.
        QCOMPARE(Theme::fromJson(t->toJson()), t);
    }

    // A theme can arrive as a Theme held in a variant or as a plain map of its JSON keys. Both
    // must give back an equal theme, including its id.
    void variantKeepsATheme()
    {
        const Theme full = fullTheme();
        QCOMPARE(Theme::fromVariant(QVariant::fromValue(full)), full);
        QCOMPARE(Theme::fromVariant(full.toJson().toVariantMap()), full);
        // Two hand-written themes are two themes.
        QVERIFY(Theme::fromLooseJson({})->id != Theme::fromLooseJson({})->id);
    }

    void nullAndUnknownKeys()
    {
        // The line break inside the raw string falls between two members, where JSON allows white
        // space.
        const auto t = Theme::fromJson(obj(R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","title":"T","imageName":"",
            "iconColor":null,"futureKey":{"x":1}})"));
        QVERIFY(t);
        QVERIFY(!t->iconColor);
        const auto a = CustomApp::fromJson(obj(R"({"id":"6F1C2A3E-1111-4222-8333-444455556666","iconName":"phone.fill","isSystemIcon":true,"appName":"Phone"})"));
        QVERIFY(a);
        QVERIFY(!a->isExtraLarge);
    }

    void roundTripKeepsEveryField()
    {
        const Theme t = fullTheme();
        const QByteArray bytes = QJsonDocument(t.toJson()).toJson();
        const auto back = Theme::fromJson(QJsonDocument::fromJson(bytes).object());
        QVERIFY(back);
        QCOMPARE(*back, t);

        // This theme has a stripe list that is present but empty. It must be written as an empty
        // array and read back as an empty list, since equality tells an empty list from an absent
        // one, although neither draws stripes.
        Theme emptyStripes = Theme::made(QStringLiteral("S"), QStringLiteral("FFFFFF"), QStringLiteral("000000"));
        const QJsonObject o = emptyStripes.toJson();
        QVERIFY(o.value(u"stripeColorHexes").isArray());
        QVERIFY(o.value(u"stripeColorHexes").toArray().isEmpty());
        const auto read = Theme::fromJson(o);
        QVERIFY(read && read->stripeColorHexes && read->stripeColorHexes->isEmpty());
        QVERIFY(!read->hasStripes());

        const CustomApp app{QUuid::createUuid(), QStringLiteral("snapchat"), false, QStringLiteral("Snap"), true, std::nullopt};
        QCOMPARE(*CustomApp::fromJson(app.toJson()), app);
        const Icon icon{QUuid::createUuid(), QStringLiteral("phone.fill"), QStringLiteral("Phone Call"), true};
        QCOMPARE(*Icon::fromJson(icon.toJson()), icon);
    }

    // The link to an installed app is one more optional key: an older file, without it,
    // reads and writes back byte for byte, and a linked app keeps its link through a file.
    void desktopEntryIsOptional()
    {
        // QJsonObject writes its keys in sorted order, so this text lists them alphabetically, has
        // no spaces and keeps the id in upper case. Otherwise the byte comparison below could not
        // hold.
        const QByteArray older = R"({"appName":"Phone","iconName":"phone.fill","id":"6F1C2A3E-1111-4222-8333-444455556666","isSystemIcon":true})";
        const auto plain = CustomApp::fromJson(obj(older.constData()));
        QVERIFY(plain);
        QVERIFY(!plain->desktopEntry);
        QCOMPARE(QJsonDocument(plain->toJson()).toJson(QJsonDocument::Compact), older);

        CustomApp linked = *plain;
        linked.desktopEntry = QStringLiteral("org.gnome.Maps.desktop");
        const QJsonObject o = linked.toJson();
        QCOMPARE(o.value(u"desktopEntry").toString(), QStringLiteral("org.gnome.Maps.desktop"));
        QCOMPARE(*CustomApp::fromJson(o), linked);
        QVERIFY(linked != *plain);
        QVERIFY(qHash(linked) != qHash(*plain));
    }

    void absentFieldsWriteNoKey()
    {
        Theme t;
        t.title = QStringLiteral("T");
        const QJsonObject o = t.toJson();
        // Counting the keys also catches an optional field written as null, whichever field it is.
        QCOMPARE(o.keys().size(), 3); // id, title, imageName
        QVERIFY(o.contains(u"imageName"));
        QVERIFY(!o.contains(u"iconColor"));
        QVERIFY(!o.contains(u"opacity"));
    }

    // QUuid gives its text in lower case, so the writer has to raise it itself.
    void uuidWrittenUpperCase()
    {
        const auto t = Theme::fromJson(obj(R"({"id":"abcdef01-2345-4678-9abc-def012345678","title":"T","imageName":""})"));
        QVERIFY(t);
        QCOMPARE(t->toJson().value(u"id").toString(), QStringLiteral("ABCDEF01-2345-4678-9ABC-DEF012345678"));
    }

    void equalityAndHashCoverEveryField()
    {
        const Theme a = fullTheme();
        QCOMPARE(qHash(a), qHash(Theme(a)));
        // Same content made twice: different identifiers, so not equal.
        QVERIFY(Theme::made("X", "FFFFFF", "000000") != Theme::made("X", "FFFFFF", "000000"));

        QList<Theme> variants;
        // Every variant starts again from a, so it differs from a in a single field.
        Theme v = a; v.id = QUuid::createUuid(); variants << v;
        v = a; v.title += u'!'; variants << v;
        v = a; v.iconColor.reset(); variants << v;
        v = a; v.backgroundImage = false; variants << v;
        // An empty stripe list and, on the next line, no list at all are two variants: they must
        // differ from each other in their hash as well as from a.
        v = a; v.stripeColorHexes = QStringList{}; variants << v;
        v = a; v.stripeColorHexes.reset(); variants << v;
        v = a; v.angle = 1.0; variants << v;
        v = a; v.opacity = 0.6; variants << v;
        v = a; v.maskedImage.reset(); variants << v;
        QSet<size_t> hashes{qHash(a)};
        for (const Theme &t : variants) {
            QVERIFY(t != a);
            hashes.insert(qHash(t));
        }
        // The set starts with the hash of a, so nine variants must make ten entries; two equal
        // hashes would leave fewer.
        QCOMPARE(hashes.size(), variants.size() + 1);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstRecords)
#include "tst_records.moc"
