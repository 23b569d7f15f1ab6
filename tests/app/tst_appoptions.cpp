// The command line every run shares: malformed arguments are refused with the message the
// user sees, and the device, data and photo options become typed values.
#include "appoptions.h"
#include <QCommandLineParser>
#include <QtTest>

namespace {

// A command's own options, beside the shared ones.
const QList<QCommandLineOption> own{cli::flag(QStringLiteral("json")), cli::valued(QStringLiteral("size"), QStringLiteral("N")),
                                    cli::valued(QStringLiteral("out"), QStringLiteral("FILE"))};

// Qt's parser takes the first entry for the program name and skips it, so without one the first
// argument under test would go unread.
QStringList withProgram(const QStringList &args)
{
    return QStringList{QStringLiteral("lumora")} + args;
}

// The parsed options, or the error text.
std::optional<AppOptions> read(const QStringList &args, QString *error)
{
    QCommandLineParser parser;
    *error = cli::parse(parser, own, withProgram(args));
    // An empty message is the sign that parsing went well. A syntax error therefore returns before
    // any value is converted, and error tells of whichever of the two steps refused.
    if (!error->isEmpty())
        return std::nullopt;
    return AppOptions::read(parser, error);
}

// Every variable that a row of environment() sets has to be listed here, or its value would leak
// into the rows that run after it.
const char *const variables[] = {"LUMORA_DATA_DIR", "LUMORA_DEVICE", "LUMORA_OS_VERSION",
                                 "LUMORA_APPEARANCE", "LUMORA_SCALE", "LUMORA_PHOTO_ACCESS"};

} // namespace

using S = PhotoLibrary::AuthorizationStatus;
using A = DeviceProfile::Appearance;

// Each test with a _data partner runs once per row of that table and fetches the columns by name.
// The tests go from syntax alone (cli::parse), through typed values (read), to a DeviceProfile
// configured with them.
class TstAppOptions : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each row, not just once per function. It clears what the
    // developer's shell or an earlier environment() row has set; otherwise the defaults row could
    // see a foreign device or scale.
    void init()
    {
        for (const char *v : variables)
            qunsetenv(v);
    }

    void malformedArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error"); // empty: well formed
        // Covers both ways to give a value, the next word (--size 3) and after an equals sign
        // (--out=a.png), and mixes the command's own options with a shared one.
        QTest::newRow("well formed") << QStringList{u"--json"_qs, u"--size"_qs, u"3"_qs, u"--out=a.png"_qs, u"--scale=2"_qs} << QString();
        // A leading dash does not by itself make a word an option: -5 is accepted as the value of
        // --size, while --json after --out is refused further down.
        QTest::newRow("negative value") << QStringList{u"--size"_qs, u"-5"_qs} << QString();
        // An equals sign with nothing after it counts as a value given, unlike a bare --size at
        // the end of the line.
        QTest::newRow("empty value") << QStringList{u"--size="_qs} << QString();
        QTest::newRow("unknown") << QStringList{u"--bogus"_qs} << u"unknown option --bogus"_qs;
        // The message names the option without the value that came with it: --bogus=1 is reported
        // as --bogus.
        QTest::newRow("unknown with value") << QStringList{u"--json"_qs, u"--bogus=1"_qs} << u"unknown option --bogus"_qs;
        QTest::newRow("unknown short") << QStringList{u"-x"_qs} << u"unknown option -x"_qs;
        QTest::newRow("stray") << QStringList{u"--json"_qs, u"extra"_qs} << u"unexpected argument \"extra\""_qs;
        QTest::newRow("flag with value") << QStringList{u"--json=yes"_qs} << u"--json takes no value"_qs;
        QTest::newRow("value missing at the end") << QStringList{u"--size"_qs} << u"--size needs a value"_qs;
        QTest::newRow("option taken for a value") << QStringList{u"--out"_qs, u"--json"_qs} << u"--out needs a value"_qs;
        QTest::newRow("shared value missing") << QStringList{u"--data-dir"_qs} << u"--data-dir needs a value"_qs;
        // The two spellings count as the same option, and neither the first nor the last value
        // wins: repeating is an error.
        QTest::newRow("twice") << QStringList{u"--size"_qs, u"1"_qs, u"--size=2"_qs} << u"--size is given twice"_qs;
        QTest::newRow("flag twice") << QStringList{u"--json"_qs, u"--json"_qs} << u"--json is given twice"_qs;
        QTest::newRow("shared twice") << QStringList{u"--device=phone"_qs, u"--device"_qs, u"tablet"_qs} << u"--device is given twice"_qs;
    }

    void malformedArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QCommandLineParser parser;
        // A null and an empty QString compare equal, so the rows with QString() pass just when
        // parse reports nothing.
        QCOMPARE(cli::parse(parser, own, withProgram(args)), error);
    }

    // Qt's own options are left to the application object, in both spellings, with their
    // values; ours and unknown ones stay for our parser.
    void qtOptionsPassThrough_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("kept");
        // The separate value has to go along with its option; xcb left behind would be refused as
        // a stray argument.
        QTest::newRow("platform") << QStringList{u"-platform"_qs, u"xcb"_qs, u"--json"_qs} << QStringList{u"--json"_qs};
        QTest::newRow("double dash, inline value")
            << QStringList{u"--platform=offscreen"_qs, u"--display"_qs, u":1"_qs} << QStringList{};
        // Flags take no value, so the word after --nograb must stay. Swallowing it would leave a
        // lone 3.
        QTest::newRow("flags") << QStringList{u"-reverse"_qs, u"--nograb"_qs, u"--size"_qs, u"3"_qs}
                               << QStringList{u"--size"_qs, u"3"_qs};
        QTest::newRow("debugger takes = only") << QStringList{u"-qmljsdebugger=port:1234"_qs} << QStringList{};
        QTest::newRow("a flag given a value is not Qt's") << QStringList{u"--reverse=1"_qs} << QStringList{u"--reverse=1"_qs};
        // Here -platform comes last, with no value to take along, and is still removed. The words
        // before it keep their order.
        QTest::newRow("ours and unknown stay") << QStringList{u"--bogus"_qs, u"-x"_qs, u"--out"_qs, u"-platform"_qs}
                                               << QStringList{u"--bogus"_qs, u"-x"_qs, u"--out"_qs};
        // Without a dash, reverse is just the value of --out and must not be mistaken for the Qt
        // flag of that name.
        QTest::newRow("a plain argument that looks like one")
            << QStringList{u"--out"_qs, u"reverse"_qs} << QStringList{u"--out"_qs, u"reverse"_qs};
    }

    void qtOptionsPassThrough()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, kept);
        QCOMPARE(cli::withoutQtOptions(withProgram(args)), withProgram(kept));
        // What is left parses: Qt's options no longer count as unknown.
        if (!kept.contains(u"--bogus"_qs) && !kept.contains(u"--reverse=1"_qs)) {
            // The rows that get here keep nothing, --json, --size 3 or --out reverse, all known to
            // our parser, so no message is due. Rows with --bogus or --reverse=1 are left out
            // because something unknown remains in them.
            QCommandLineParser parser;
            QCOMPARE(cli::parse(parser, own, cli::withoutQtOptions(withProgram(args))), QString());
        }
    }

    void helpIsOffered_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("long") << QStringList{u"--help"_qs};
        QTest::newRow("short") << QStringList{u"-h"_qs};
        QTest::newRow("beside other options") << QStringList{u"--json"_qs, u"--help"_qs, u"--scale"_qs, u"2"_qs};
    }

    void helpIsOffered()
    {
        QFETCH(QStringList, args);
        QCommandLineParser parser;
        // Asking for help is not an error, so parse returns no message and the caller has to look
        // for the option itself. The long name must find it for -h as well.
        QCOMPARE(cli::parse(parser, own, withProgram(args)), QString());
        QVERIFY(parser.isSet(QStringLiteral("help")));
    }

    void typedValues_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("dataDir"); // null: none
        QTest::addColumn<bool>("tablet");
        QTest::addColumn<QString>("osVersion");
        QTest::addColumn<int>("appearance"); // -1: the system's
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("photoAccess"); // -1: not forced
        // The baseline: a phone on 26.0 at scale 3 with nothing forced. The rows for single
        // options repeat these values except for the one they change, so a side effect on another
        // field shows up too.
        QTest::newRow("defaults") << QStringList{} << QString() << false << u"26.0"_qs << -1 << 3.0 << -1;
        QTest::newRow("data folder") << QStringList{u"--data-dir"_qs, u"/tmp/d"_qs} << u"/tmp/d"_qs << false << u"26.0"_qs << -1 << 3.0 << -1;
        QTest::newRow("tablet") << QStringList{u"--device=tablet"_qs} << QString() << true << u"26.0"_qs << -1 << 3.0 << -1;
        QTest::newRow("version X.Y") << QStringList{u"--os-version"_qs, u"17.4"_qs} << QString() << false << u"17.4"_qs << -1 << 3.0 << -1;
        // QVersionNumber keeps 18 and 18.0 apart, so this row also checks that no minor part is
        // added.
        QTest::newRow("version X") << QStringList{u"--os-version=18"_qs} << QString() << false << u"18"_qs << -1 << 3.0 << -1;
        QTest::newRow("dark") << QStringList{u"--appearance"_qs, u"dark"_qs} << QString() << false << u"26.0"_qs << int(A::Dark) << 3.0 << -1;
        QTest::newRow("light") << QStringList{u"--appearance=light"_qs} << QString() << false << u"26.0"_qs << int(A::Light) << 3.0 << -1;
        // Accepted as a value of its own, although the message for a bad appearance names only
        // light and dark.
        QTest::newRow("unspecified") << QStringList{u"--appearance=unspecified"_qs} << QString() << false << u"26.0"_qs << int(A::Unspecified) << 3.0 << -1;
        QTest::newRow("scale") << QStringList{u"--scale"_qs, u"2.5"_qs} << QString() << false << u"26.0"_qs << -1 << 2.5 << -1;
        // The upper limit is included: 8 passes here, and 8.5 is refused in badValues.
        QTest::newRow("scale at its limit") << QStringList{u"--scale=8"_qs} << QString() << false << u"26.0"_qs << -1 << 8.0 << -1;
        QTest::newRow("photo denied") << QStringList{u"--photo-access"_qs, u"denied"_qs} << QString() << false << u"26.0"_qs << -1 << 3.0 << int(S::Denied);
        QTest::newRow("photo dashed") << QStringList{u"--photo-access=not-determined"_qs} << QString() << false << u"26.0"_qs << -1 << 3.0 << int(S::NotDetermined);
        // Case is ignored for this option, whereas --device=Tablet is refused in badValues.
        QTest::newRow("photo any case") << QStringList{u"--photo-access=Restricted"_qs} << QString() << false << u"26.0"_qs << -1 << 3.0 << int(S::Restricted);
        QTest::newRow("all at once") << QStringList{u"--device"_qs, u"tablet"_qs, u"--os-version"_qs, u"26.1"_qs, u"--appearance"_qs, u"dark"_qs,
                                                    u"--scale"_qs, u"1"_qs, u"--photo-access"_qs, u"limited"_qs}
                                     << QString() << true << u"26.1"_qs << int(A::Dark) << 1.0 << int(S::Limited);
    }

    void typedValues()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, dataDir);
        QFETCH(bool, tablet);
        QFETCH(QString, osVersion);
        QFETCH(int, appearance);
        QFETCH(double, scale);
        QFETCH(int, photoAccess);
        QString error;
        const auto o = read(args, &error);
        // A refusal ends the row here and shows its message, before o is dereferenced below.
        QVERIFY2(o, qPrintable(error));
        // Checked apart from the text, because a missing folder and an empty one would look the
        // same once value_or has filled in a QString.
        QCOMPARE(o->dataDir.has_value(), !dataDir.isNull());
        QCOMPARE(o->dataDir.value_or(QString()), dataDir);
        QCOMPARE(o->device.idiom, tablet ? DeviceProfile::Idiom::Tablet : DeviceProfile::Idiom::Phone);
        QCOMPARE(o->device.osVersion, QVersionNumber::fromString(osVersion));
        // The optional is flattened to the table's int column, with -1 for one that holds nothing.
        // photoAccess below follows the same pattern.
        QCOMPARE(o->device.appearance ? int(*o->device.appearance) : -1, appearance);
        QCOMPARE(o->device.scale, scale);
        QCOMPARE(o->photoAccess ? int(*o->photoAccess) : -1, photoAccess);
    }

    void badValues_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("error");
        // The %1 is filled with the text as the user typed it, so 1e999 comes back as 1e999 and
        // not as a converted number.
        const QString device = u"--device takes phone or tablet, not \"%1\""_qs;
        const QString version = u"--os-version takes a version such as 18.3, not \"%1\""_qs;
        const QString scale = u"--scale takes a number above 0, up to 8, not \"%1\""_qs;
        QTest::newRow("device") << QStringList{u"--device=watch"_qs} << device.arg(u"watch");
        QTest::newRow("device case") << QStringList{u"--device=Tablet"_qs} << device.arg(u"Tablet");
        // QString's own number conversion accepts inf and nan, so a successful conversion is not
        // enough to make a version.
        QTest::newRow("version inf") << QStringList{u"--os-version=inf"_qs} << version.arg(u"inf");
        QTest::newRow("version nan") << QStringList{u"--os-version=nan"_qs} << version.arg(u"nan");
        QTest::newRow("version zero") << QStringList{u"--os-version=0"_qs} << version.arg(u"0");
        QTest::newRow("version negative") << QStringList{u"--os-version"_qs, u"-1"_qs} << version.arg(u"-1");
        // Two parts are the most a version may have: 17.4 is read in typedValues, 18.3.1 is
        // refused whole rather than cut to 18.3.
        QTest::newRow("version three parts") << QStringList{u"--os-version=18.3.1"_qs} << version.arg(u"18.3.1");
        QTest::newRow("version suffix") << QStringList{u"--os-version=18beta"_qs} << version.arg(u"18beta");
        QTest::newRow("version too high") << QStringList{u"--os-version=1000"_qs} << version.arg(u"1000");
        QTest::newRow("appearance") << QStringList{u"--appearance=sepia"_qs} << u"--appearance takes light or dark, not \"sepia\""_qs;
        // Comparisons with nan are false, so a check that only refuses values at or below 0 or
        // above 8 would let it through.
        QTest::newRow("scale nan") << QStringList{u"--scale=nan"_qs} << scale.arg(u"nan");
        // Too large for a double, whose range ends near 1.8e308.
        QTest::newRow("scale inf") << QStringList{u"--scale=1e999"_qs} << scale.arg(u"1e999");
        QTest::newRow("scale zero") << QStringList{u"--scale=0"_qs} << scale.arg(u"0");
        QTest::newRow("scale above 8") << QStringList{u"--scale=8.5"_qs} << scale.arg(u"8.5");
        QTest::newRow("scale text") << QStringList{u"--scale=2x"_qs} << scale.arg(u"2x");
        QTest::newRow("photo access") << QStringList{u"--photo-access=maybe"_qs}
                                      << u"--photo-access takes notDetermined, restricted, denied, authorized or limited, not \"maybe\""_qs;
        // The syntax is well formed, as with --size= above, so this refusal comes from reading the
        // value and has wording of its own.
        QTest::newRow("empty data folder") << QStringList{u"--data-dir="_qs} << u"--data-dir needs a folder"_qs;
    }

    void badValues()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, error);
        QString actual;
        QVERIFY(!read(args, &actual));
        QCOMPARE(actual, error);
    }

    // The variables stand in for options that are not given; an option wins.
    void environment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected"); // the resulting value as text, or the error
        QTest::newRow("data folder") << QByteArray("LUMORA_DATA_DIR") << QByteArray("/tmp/env") << QStringList{} << u"/tmp/env"_qs;
        QTest::newRow("data folder option wins") << QByteArray("LUMORA_DATA_DIR") << QByteArray("/tmp/env")
                                                 << QStringList{u"--data-dir=/tmp/opt"_qs} << u"/tmp/opt"_qs;
        QTest::newRow("device") << QByteArray("LUMORA_DEVICE") << QByteArray("tablet") << QStringList{} << u"tablet"_qs;
        QTest::newRow("device option wins") << QByteArray("LUMORA_DEVICE") << QByteArray("tablet")
                                            << QStringList{u"--device=phone"_qs} << u"phone"_qs;
        QTest::newRow("scale") << QByteArray("LUMORA_SCALE") << QByteArray("2") << QStringList{} << u"2"_qs;
        // The variable goes through the same check as the option, and the message names --scale
        // even though the value came from LUMORA_SCALE.
        QTest::newRow("bad scale") << QByteArray("LUMORA_SCALE") << QByteArray("lots") << QStringList{}
                                   << u"--scale takes a number above 0, up to 8, not \"lots\""_qs;
        QTest::newRow("version") << QByteArray("LUMORA_OS_VERSION") << QByteArray("17.4") << QStringList{} << u"17.4"_qs;
        QTest::newRow("appearance") << QByteArray("LUMORA_APPEARANCE") << QByteArray("dark") << QStringList{} << u"dark"_qs;
        QTest::newRow("photo access") << QByteArray("LUMORA_PHOTO_ACCESS") << QByteArray("denied") << QStringList{} << u"denied"_qs;
    }

    void environment()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        // Must come before read, which looks the variable up. Nothing resets it here; the init()
        // before the next row does.
        qputenv(variable.constData(), value);
        QString error;
        const auto o = read(args, &error);
        // A row that expects a value but is refused also ends here, and fails with the error text
        // beside the expected value.
        if (!o) {
            QCOMPARE(error, expected);
            return;
        }
        DeviceProfile profile;
        // The profile turns the typed options back into names and numbers that can be compared as
        // text, such as tablet or dark.
        profile.configure(o->device);
        // All six are worked out for each row, but only the one under test is compared.
        // QString::number writes a scale of 2.0 as 2 and the version as 17.4, which is how the
        // table spells them.
        const QHash<QByteArray, QString> seen{
            {"LUMORA_DATA_DIR", o->dataDir.value_or(QString())},
            {"LUMORA_DEVICE", profile.idiom()},
            {"LUMORA_SCALE", QString::number(profile.scale())},
            {"LUMORA_OS_VERSION", QString::number(profile.osVersion())},
            {"LUMORA_APPEARANCE", profile.colorScheme()},
            {"LUMORA_PHOTO_ACCESS", o->photoAccess ? PhotoLibrary::statusName(*o->photoAccess) : QString()}};
        QCOMPARE(seen.value(variable), expected);
    }

    // What the screens read from the profile: the version as a number, the scheme as a name.
    void profileTakesTheOptions()
    {
        DeviceOptions options;
        options.idiom = DeviceProfile::Idiom::Tablet;
        options.osVersion = QVersionNumber(17, 4);
        options.appearance = A::Dark;
        options.scale = 2;
        DeviceProfile profile;
        // The spy has to exist before configure, or it would miss the signal. A count of 1 shows
        // that four changed fields are announced together, not one by one.
        QSignalSpy changed(&profile, &DeviceProfile::changed);
        profile.configure(options);
        QCOMPARE(changed.size(), 1);
        QVERIFY(profile.isTablet());
        // QCOMPARE allows doubles a tiny rounding difference, so the number need not match 17.4 to
        // the last bit.
        QCOMPARE(profile.osVersion(), 17.4);
        QCOMPARE(profile.osMajor(), 17);
        QVERIFY(!profile.usesGlass());
        QVERIFY(profile.isDark());
        QCOMPARE(profile.scale(), 2.0);
    }
};

// No window system is needed: the argument lists are built in the tables, and the tests use no GUI
// application object.
QTEST_GUILESS_MAIN(TstAppOptions)
#include "tst_appoptions.moc"
