// Our photo-access prompt opens when the library asks, and its answers reach the library;
// the settings page it doubles as changes a decided answer.
#include "recordingphotolibrary.h"
#include "sharedobjects.h"
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Lumora_CommonPlugin)

using S = PhotoLibrary::AuthorizationStatus;
// Lets the status be used as a column type in the test table and be fetched back from it.
Q_DECLARE_METATYPE(S)

class TestPhotoAccessPrompt : public QObject
{
    Q_OBJECT

    struct Shown {
        // Declared first so that it outlives the engine whose Style reads it.
        std::unique_ptr<DeviceProfile> device;
        // Destruction runs from the last member to the first, so the window goes before the engine
        // that runs its bindings.
        std::unique_ptr<QQmlEngine> engine;
        std::unique_ptr<QObject> window;
        // Owned by the window's object tree, not by this struct; it stays null when the QML fails
        // to load.
        QObject *prompt = nullptr;
    };

    // Each call points the shared device at the one inside its own result, so the caller must hold
    // on to the result while the prompt is in use. Moving it out is harmless, as the objects
    // themselves stay where they are on the heap.
    Shown show()
    {
        Shown s;
        s.device = std::make_unique<DeviceProfile>();
        DeviceSingleton::instance = s.device.get();
        s.engine = std::make_unique<QQmlEngine>();
        s.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(s.engine.get());
        component.setData("import QtQuick\nimport Lumora.Common\n"
                          "Window { width: 393; height: 600; PhotoAccessPrompt { objectName: \"prompt\" } }",
                          QUrl());
        s.window.reset(component.create());
        if (!s.window)
            qWarning() << component.errors();
        else
            s.prompt = s.window->findChild<QObject *>(QStringLiteral("prompt"));
        return s;
    }

    // A failed check leaves only this helper and marks the test as failed; the caller carries on
    // with its next line.
    static void click(QObject *prompt, const char *name)
    {
        // The popup's items live under the window's overlay, not under the popup object.
        auto *content = qvariant_cast<QQuickItem *>(prompt->property("contentItem"));
        QVERIFY(content);
        QObject *button = content->findChild<QObject *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QVERIFY(button->property("visible").toBool());
        // Sends the button's signal directly instead of a mouse press, so the window need not be
        // on screen.
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
    }

private slots:
    // The prompt is drawn in the app's style from the shared objects; one it reads that
    // was never handed in shows up as a warning, not as a wrong answer.
    void init() { QTest::failOnWarning(QRegularExpression(u".+"_qs)); }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<S>("expected");
        QTest::newRow("allow") << QByteArray("allowButton") << S::Authorized;
        QTest::newRow("don't allow") << QByteArray("dontAllowButton") << S::Denied;
    }

    void answers()
    {
        QFETCH(QByteArray, button);
        QFETCH(S, expected);
        RecordingPhotoLibrary photos;
        // No decision has been made yet, which is the state in which a request has to ask.
        photos.setStatus(S::NotDetermined);
        RecordingUrlOpener links;
        // The library and the opener are set before show(), so the prompt finds them when it is
        // created. Both are declared ahead of `s` and so outlive it.
        PhotosSingleton::instance = &photos;
        LinksSingleton::instance = &links;
        Shown s = show();
        QVERIFY(s.prompt);
        QVERIFY(!s.prompt->property("opened").toBool());

        photos.requestAuthorization();
        QTRY_VERIFY(s.prompt->property("opened").toBool());
        QCOMPARE(s.prompt->property("mode").toString(), u"prompt"_qs);
        if (const QString dir = qEnvironmentVariable("LUMORA_SAVE_GRABS"); !dir.isEmpty()) {
            auto *window = qobject_cast<QQuickWindow *>(s.window.get());
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->grabWindow().save(dir + u"/photo-access-prompt.png"_qs);
        }
        click(s.prompt, button.constData());
        // Read without waiting: the answer must reach the library within the click, while the
        // closing below may take a while.
        QCOMPARE(photos.authorizationStatus(), expected);
        QTRY_VERIFY(!s.prompt->property("visible").toBool());
    }

    void settingsPage()
    {
        RecordingPhotoLibrary photos;
        photos.setStatus(S::Denied);
        RecordingUrlOpener links;
        PhotosSingleton::instance = &photos;
        LinksSingleton::instance = &links;
        Shown s = show();
        QVERIFY(s.prompt);
        // The same popup opens here in its other mode, by way of the link opener and not the
        // library.
        links.openAppSettings();
        QTRY_VERIFY(s.prompt->property("opened").toBool());
        QCOMPARE(s.prompt->property("mode").toString(), u"settings"_qs);
        click(s.prompt, "accessAddOnly");
        QCOMPARE(photos.authorizationStatus(), S::Authorized);
        // The page stays open after a choice, so the answer can be changed back at once; only the
        // done button closes it.
        click(s.prompt, "accessNone");
        QCOMPARE(photos.authorizationStatus(), S::Denied);
        click(s.prompt, "doneButton");
        QTRY_VERIFY(!s.prompt->property("visible").toBool());
    }
};

QTEST_MAIN(TestPhotoAccessPrompt)
#include "tst_photoaccessprompt.moc"
