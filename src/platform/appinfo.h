#pragma once
// What the About screen shows of the application itself, from its information
// dictionary: the short version string, which the build writes from the project version.
#include "infodictionary.h"
#include <QObject>

class AppInfo : public QObject
{
    Q_OBJECT
    // Empty when the dictionary holds no text under the version key.
    Q_PROPERTY(QString shortVersionString READ shortVersionString CONSTANT)

public:
    explicit AppInfo(InfoDictionary info = InfoDictionary(), QObject *parent = nullptr)
        : QObject(parent), m_version(info.shortVersionString())
    {
    }
    [[nodiscard]] QString shortVersionString() const { return m_version; }

private:
    QString m_version;
};
