#include "windowplacement.h"
#include "userdefaults.h"
#include <QStringList>
#include <algorithm>

QSize WindowPlacement::minimumFor(QRect available)
{
    const QSize room = available.size() - frameAllowance;
    return minimumSize.boundedTo(room).expandedTo(QSize(1, 1));
}

QSize WindowPlacement::fitted(QSize design, QRect available)
{
    const QSize room = (available.size() - frameAllowance).expandedTo(QSize(1, 1));
    if (design.width() <= room.width() && design.height() <= room.height())
        return design;
    // Shrunk by the tighter side, in whole numbers so the limiting side fills its room exactly.
    QSize size;
    if (qint64(room.height()) * design.width() <= qint64(room.width()) * design.height())
        size = QSize(int(qint64(design.width()) * room.height() / design.height()), room.height());
    else
        size = QSize(room.width(), int(qint64(design.height()) * room.width() / design.width()));
    // A phone scaled below the narrowest width the screens are laid out for is kept at
    // that width and made shorter instead: a squatter window beats one that cuts its rows.
    const QSize least = minimumFor(available);
    if (size.width() < least.width())
        size = QSize(least.width(), std::min(room.height(), design.height()));
    return size.boundedTo(room).expandedTo(least);
}

std::optional<QRect> WindowPlacement::restored(QRect saved, const QList<QRect> &available)
{
    if (saved.width() <= 0 || saved.height() <= 0)
        return std::nullopt;
    for (const QRect &area : available) {
        if (!area.contains(saved.center()))
            continue;
        const QSize least = minimumFor(area);
        QRect r(saved.topLeft(), saved.size().boundedTo(area.size()).expandedTo(least));
        // Pulled back onto the area where a part of it hung over the edge.
        r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width() + 1)));
        r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height() + 1)));
        return r;
    }
    return std::nullopt;
}

std::optional<QRect> WindowPlacement::load(const UserDefaults &defaults)
{
    const QStringList parts = defaults.value(QString::fromLatin1(defaultsKey)).toString().split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts.at(i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

void WindowPlacement::save(UserDefaults &defaults, QRect geometry)
{
    const QString text =
        QStringLiteral("%1,%2,%3,%4").arg(geometry.x()).arg(geometry.y()).arg(geometry.width()).arg(geometry.height());
    if (defaults.value(QString::fromLatin1(defaultsKey)).toString() != text)
        defaults.setValue(QString::fromLatin1(defaultsKey), text);
}
