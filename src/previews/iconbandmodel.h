#pragma once
// One endless band's tiles: a symbol each, in themes taken in turn (one theme for the
// whole band, or one per tile).
#include "theme.h"
#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <functional>
#include <QtQml/qqmlregistration.h>

class IconBandModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<Theme> themes READ themes WRITE setThemes NOTIFY themesChanged)
    Q_PROPERTY(QStringList symbols READ symbols WRITE setSymbols NOTIFY symbolsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        ThemeRole = Qt::UserRole + 1,
        SymbolRole,
    };
    Q_ENUM(Role)

    explicit IconBandModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Theme> &themes() const { return m_themes; }
    void setThemes(const QList<Theme> &themes);
    [[nodiscard]] const QStringList &symbols() const { return m_symbols; }
    void setSymbols(const QStringList &symbols);
    // A tile for each symbol; none without a theme to draw them in.
    [[nodiscard]] int count() const { return m_themes.isEmpty() ? 0 : int(m_symbols.size()); }

    // The tile at `row`: its theme and symbol.
    Q_INVOKABLE [[nodiscard]] Theme theme(int row) const;
    Q_INVOKABLE [[nodiscard]] QString symbol(int row) const;

signals:
    void themesChanged();
    void symbolsChanged();
    void countChanged();

private:
    // Rows keep their place when only what they show changes; a new count is a reload.
    void change(int newCount, int role, const std::function<void()> &apply);

    QList<Theme> m_themes;
    QStringList m_symbols;
};
