#pragma once
// Return and Enter press the button that has keyboard focus, as Space does: Qt 6.4's
// buttons answer Space only, while desktop users expect either key to press a button.
#include <QObject>

class QCoreApplication;

class ButtonKeys : public QObject
{
    Q_OBJECT

public:
    // Listens to every window of the application from now on.
    static void install(QCoreApplication *app);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
