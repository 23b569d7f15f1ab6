/*
 * Serves one band's tiles as list rows, pairing each symbol with a theme picked by row number.
 * Both setters go through change(), which compares the row count before and after and picks the
 * lightest notification that is still correct.
 */
#include "iconbandmodel.h"

IconBandModel::IconBandModel(QObject *parent) : QAbstractListModel(parent) {}

int IconBandModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant IconBandModel::data(const QModelIndex &index, int role) const
{
    Q_ASSERT(checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid));
    switch (role) {
    case ThemeRole: return QVariant::fromValue(theme(index.row()));
    case Qt::DisplayRole:
    case SymbolRole: return symbol(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> IconBandModel::roleNames() const
{
    return {{ThemeRole, "theme"}, {SymbolRole, "symbol"}};
}

Theme IconBandModel::theme(int row) const
{
    // Themes repeat along the band: with 2 themes, row 3 gets theme 3 % 2 = 1. Without themes
    // count() is 0, so the modulo never divides by zero.
    return row >= 0 && row < count() ? m_themes.at(row % m_themes.size()) : Theme();
}

QString IconBandModel::symbol(int row) const
{
    return row >= 0 && row < count() ? m_symbols.at(row) : QString();
}

void IconBandModel::setThemes(const QList<Theme> &themes)
{
    if (themes == m_themes)
        return;
    change(themes.isEmpty() ? 0 : int(m_symbols.size()), ThemeRole, [&] { m_themes = themes; });
    emit themesChanged();
}

void IconBandModel::setSymbols(const QStringList &symbols)
{
    if (symbols == m_symbols)
        return;
    change(m_themes.isEmpty() ? 0 : int(symbols.size()), SymbolRole, [&] { m_symbols = symbols; });
    emit symbolsChanged();
}

// `newCount` must be what count() will return once `apply` has run, as the old count is read
// first.
void IconBandModel::change(int newCount, int role, const std::function<void()> &apply)
{
    if (newCount == count()) {
        apply();
        if (newCount > 0)
            emit dataChanged(index(0), index(newCount - 1), {role});
        return;
    }
    beginResetModel();
    apply();
    endResetModel();
    emit countChanged();
}
