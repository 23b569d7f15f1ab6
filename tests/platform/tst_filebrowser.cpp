// The desktop's file chooser through the portal, against a fake portal on a bus of the
// test's own: what each request asks for (method, name, folder, filters) and how its
// answer comes back, a file or a dismissal.
#include "filebrowser.h"
#include "privatebus.h"
#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The portal's filters, a(sa(us)), as "name: kind pattern, …" lines.
QStringList readFilters(const QVariant &value)
{
    // A nested D-Bus value inside a variant map arrives still packed, as a QDBusArgument, and has
    // to be read in the exact order of its signature. Each begin call needs its matching end
    // before the next sibling can be read. A "Pictures" filter with the pairs (1, image/png) and
    // (1, image/jpeg) becomes "Pictures: 1 image/png, 1 image/jpeg".
    QStringList out;
    const QDBusArgument arg = value.value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        QString name;
        arg.beginStructure();
        arg >> name;
        QStringList patterns;
        arg.beginArray();
        // atEnd() speaks of the array entered last, here the patterns of one filter. In each pair,
        // kind 0 is a glob pattern and 1 a MIME type.
        while (!arg.atEnd()) {
            uint kind = 0;
            QString pattern;
            arg.beginStructure();
            arg >> kind >> pattern;
            arg.endStructure();
            patterns << QStringLiteral("%1 %2").arg(kind).arg(pattern);
        }
        arg.endArray();
        arg.endStructure();
        out << name + QStringLiteral(": ") + patterns.join(QStringLiteral(", "));
    }
    arg.endArray();
    return out;
}
} // namespace

// The FileChooser portal as desktops offer it: it records each call and answers on the
// request's own object with the response the test set.
class FakeFileChooser : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")
public:
    // What the latest call asked for; a further call overwrites it.
    QString method, title;
    QVariantMap options;
    // The portal's response code: 0 means the user chose something, 1 that the user cancelled.
    uint response = 0;
    QStringList uris;

public slots:
    // The slot's name and parameter types are what the bus exports as the portal's method, so
    // changing them would break the call. The unnamed first argument is the parent window, which
    // the fake ignores.
    QDBusObjectPath OpenFile(const QString &, const QString &title, const QVariantMap &options)
    {
        return answer(QStringLiteral("OpenFile"), title, options);
    }
    QDBusObjectPath SaveFile(const QString &, const QString &title, const QVariantMap &options)
    {
        return answer(QStringLiteral("SaveFile"), title, options);
    }

private:
    // Relies on message() and connection() from QDBusContext, which are valid only while a call
    // from the bus is being handled.
    QDBusObjectPath answer(const QString &m, const QString &t, const QVariantMap &o)
    {
        method = m;
        title = t;
        options = o;
        // Builds the request path as the portal defines it: a caller named ":1.42" with the token
        // "t1" gets a path ending in "request/1_42/t1". The caller picks the token, so it can work
        // out this path before the method returns.
        QString sender = message().service().mid(1);
        sender.replace(u'.', u'_');
        const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                                    .arg(sender, o.value(QStringLiteral("handle_token")).toString());
        QDBusMessage signal = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << response << QVariantMap{{QStringLiteral("uris"), uris}};
        // The response goes out ahead of the method's own reply, so a browser that began listening
        // only after the reply would miss it.
        connection().send(signal);
        return QDBusObjectPath(request);
    }
};

class TstFileBrowser : public QObject
{
    Q_OBJECT
private slots:
    // The last column is what the portal should receive, in the form readFilters() gives. The
    // picture row passes no name filters and still expects MIME types, while a filter such as
    // "Theme files (*.lumoratheme)" is split into its label and its glob patterns.
    void requests_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("suggestedName");
        QTest::addColumn<QStringList>("nameFilters");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("picture") << int(FileBrowser::Request::Kind::Picture) << "OpenFile" << QString() << QStringList()
                                 << QStringList{u"Pictures: 1 image/png, 1 image/jpeg"_qs};
        QTest::newRow("theme file") << int(FileBrowser::Request::Kind::Open) << "OpenFile" << QString()
                                    << QStringList{u"Theme files (*.lumoratheme)"_qs, u"All files (*)"_qs}
                                    << QStringList{u"Theme files: 0 *.lumoratheme"_qs, u"All files: 0 *"_qs};
        QTest::newRow("save a backup") << int(FileBrowser::Request::Kind::Save) << "SaveFile" << u"Lumora Backup.lumorabackup"_qs
                                       << QStringList{u"Lumora backups (*.lumorabackup *.zip)"_qs}
                                       << QStringList{u"Lumora backups: 0 *.lumorabackup, 0 *.zip"_qs};
    }
    void requests()
    {
        QFETCH(int, kind);
        QFETCH(QString, method);
        QFETCH(QString, suggestedName);
        QFETCH(QStringList, nameFilters);
        QFETCH(QStringList, filters);
        PrivateBus bus;
        if (!bus.isUp())
            QSKIP("no dbus-daemon here");
        // The fake desktop and the app use separate connections, so the calls really cross the
        // bus.
        QDBusConnection desktop = bus.connect(u"desktop"_qs);
        FakeFileChooser portal;
        portal.uris = {u"file:///home/me/Documents/chosen.file"_qs};
        // The object is registered before the name, so whoever sees the service can already call
        // it.
        QVERIFY(desktop.registerObject(PortalFileBrowser::path, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(desktop.registerService(PortalFileBrowser::service));

        PortalFileBrowser browser(bus.connect(u"app"_qs));
        QVERIFY(browser.available());
        // The spies are attached before the request, so no signal can be missed.
        QSignalSpy chosen(&browser, &FileBrowser::chosen);
        QSignalSpy cancelled(&browser, &FileBrowser::cancelled);
        browser.request({FileBrowser::Request::Kind(kind), u"The Title"_qs, QUrl::fromLocalFile(u"/home/me/Documents"_qs),
                         suggestedName, nameFilters});
        // The fake portal lives in this same thread, so the waiting macro must run the event loop
        // for the call to be handled at all.
        QTRY_COMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toUrl(), QUrl(u"file:///home/me/Documents/chosen.file"_qs));
        QCOMPARE(cancelled.count(), 0);

        QCOMPARE(portal.method, method);
        QCOMPARE(portal.title, u"The Title"_qs);
        QCOMPARE(readFilters(portal.options.value(u"filters"_qs)), filters);
        // The portal takes a folder as bytes with a closing zero. The path has 18 characters, and
        // the explicit length of 19 keeps that zero in the comparison.
        QCOMPARE(portal.options.value(u"current_folder"_qs).toByteArray(), QByteArray("/home/me/Documents\0", 19));
        // An absent key also reads as an empty string, so the rows for opening a file accept a
        // missing name.
        QCOMPARE(portal.options.value(u"current_name"_qs).toString(), suggestedName);
        QVERIFY(portal.options.value(u"modal"_qs).toBool());
    }

    // The user dismissed the chooser: cancelled, with no error, and nothing chosen.
    void dismissed()
    {
        PrivateBus bus;
        if (!bus.isUp())
            QSKIP("no dbus-daemon here");
        QDBusConnection desktop = bus.connect(u"desktop"_qs);
        FakeFileChooser portal;
        // The user cancelled; uris stays empty.
        portal.response = 1;
        QVERIFY(desktop.registerObject(PortalFileBrowser::path, &portal, QDBusConnection::ExportAllSlots));
        QVERIFY(desktop.registerService(PortalFileBrowser::service));
        PortalFileBrowser browser(bus.connect(u"app"_qs));
        QSignalSpy chosen(&browser, &FileBrowser::chosen);
        QSignalSpy cancelled(&browser, &FileBrowser::cancelled);
        browser.saveFile(u"Share Theme"_qs, QUrl::fromLocalFile(u"/tmp"_qs), u"Ocean.lumoratheme"_qs, {});
        QTRY_COMPARE(cancelled.count(), 1);
        // The signal's argument is the error text, empty for a plain dismissal.
        QCOMPARE(cancelled.at(0).at(0).toString(), QString());
        QCOMPARE(chosen.count(), 0);
    }

    // No portal on the bus: the app falls back to its own dialog.
    void noPortal()
    {
        PrivateBus bus;
        if (!bus.isUp())
            QSKIP("no dbus-daemon here");
        // The bus is running but nobody has registered the portal's service on it.
        PortalFileBrowser browser(bus.connect(u"app"_qs));
        QVERIFY(!browser.available());
    }
};

QTEST_GUILESS_MAIN(TstFileBrowser)
#include "tst_filebrowser.moc"
