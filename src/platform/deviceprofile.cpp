#include "deviceprofile.h"
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QPalette>

void DeviceProfile::setIdiom(const QString &idiom)
{
    m_idiom = idiom;
    emit changed();
}

void DeviceProfile::setOsVersion(double v)
{
    m_osVersion = v;
    emit changed();
}

void DeviceProfile::setColorScheme(const QString &scheme)
{
    m_colorScheme = scheme;
    emit changed();
}

void DeviceProfile::setScale(double s)
{
    m_scale = s;
    emit changed();
}

namespace {
QString optionValue(const QStringList &args, const QString &name)
{
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == name && i + 1 < args.size())
            return args.at(i + 1);
        if (args.at(i).startsWith(name + u'='))
            return args.at(i).mid(name.size() + 1);
    }
    return {};
}
} // namespace

QString DeviceProfile::configure(const QStringList &arguments)
{
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    auto pick = [&](const QString &opt, const char *var) {
        const QString v = optionValue(arguments, opt);
        return v.isEmpty() ? env.value(QString::fromLatin1(var)) : v;
    };

    // The system appearance is the default; the option or variable overrides it.
    if (qGuiApp && QGuiApplication::palette().color(QPalette::Window).lightness() < 128)
        m_colorScheme = QStringLiteral("dark");

    if (const QString d = pick(QStringLiteral("--device"), "LUMORA_DEVICE"); !d.isEmpty()) {
        if (d != u"phone" && d != u"tablet")
            return QStringLiteral("--device takes phone or tablet, not \"%1\"").arg(d);
        m_idiom = d;
    }
    if (const QString v = pick(QStringLiteral("--os-version"), "LUMORA_OS_VERSION"); !v.isEmpty()) {
        bool ok = false;
        const double ver = v.toDouble(&ok);
        if (!ok || !(ver > 0 && ver < 1000)) // also refuses nan and inf
            return QStringLiteral("--os-version takes a version such as 18.3, not \"%1\"").arg(v);
        m_osVersion = ver;
    }
    if (const QString a = pick(QStringLiteral("--appearance"), "LUMORA_APPEARANCE"); !a.isEmpty()) {
        if (a != u"light" && a != u"dark" && a != u"unspecified")
            return QStringLiteral("--appearance takes light or dark, not \"%1\"").arg(a);
        m_colorScheme = a;
    }
    if (const QString s = pick(QStringLiteral("--scale"), "LUMORA_SCALE"); !s.isEmpty()) {
        bool ok = false;
        const double sc = s.toDouble(&ok);
        if (!ok || !(sc > 0 && sc <= 8)) // also refuses nan
            return QStringLiteral("--scale takes a number above 0, up to 8, not \"%1\"").arg(s);
        m_scale = sc;
    }
    emit changed();
    return {};
}
