#pragma once
// A screen reader's press and toggle actions click a button as Space does. Qt 6.4's Quick
// buttons answer those actions only through an Accessible.onPressAction handler, so over
// AT-SPI pressing a button did nothing; this answers them once for every button, with
// the button's own press, release, check and click.
#include <QObject>

class AccessibleActions : public QObject
{
    Q_OBJECT

public:
    // From now on every button a screen reader meets answers its actions.
    static void install();

private slots:
    void act();
    void recheck();

private:
    using QObject::QObject;
};
