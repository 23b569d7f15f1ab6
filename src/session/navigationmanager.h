#pragma once
// The one navigation path: a stack of typed destinations that screens push and the
// install flow empties. One StackView per stack follows it (NavigationStack.qml).
#include "theme.h"
#include <QList>
#include <QObject>
#include <QUuid>
#include <QVariantMap>

class jsonLists;

struct Destination {
    enum Kind { DetailedMyTheme = 0, ThemeDetail = 1, CategoryDetail = 2, Gallery = 3, CustomTheme = 4 };

    Kind kind = CustomTheme;
    Theme theme;          // detailedMyTheme, themeDetail
    QString galleryTitle; // categoryDetail
    QList<Theme> list;    // categoryDetail
    QUuid storeId;        // gallery: the store compares by its id

    static Destination detailedMyTheme(const Theme &t) { return {DetailedMyTheme, t, {}, {}, {}}; }
    static Destination themeDetail(const Theme &t) { return {ThemeDetail, t, {}, {}, {}}; }
    static Destination categoryDetail(const QString &title, const QList<Theme> &l) { return {CategoryDetail, {}, title, l, {}}; }
    static Destination gallery(const QUuid &store) { return {Gallery, {}, {}, {}, store}; }
    static Destination customTheme() { return {CustomTheme, {}, {}, {}, {}}; }

    // The screen that shows this destination and the properties it is given.
    [[nodiscard]] QString screenName() const;
    [[nodiscard]] QVariantMap screenProperties() const;

    friend bool operator==(const Destination &a, const Destination &b);
};

size_t qHash(const Destination &d, size_t seed = 0) noexcept;

class NavigationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int depth READ depth NOTIFY pathChanged)

public:
    explicit NavigationManager(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] const QList<Destination> &path() const { return m_path; }
    [[nodiscard]] int depth() const { return int(m_path.size()); }

    void push(const Destination &d);
    Q_INVOKABLE void pushDetailedMyTheme(const Theme &theme);
    Q_INVOKABLE void pushThemeDetail(const Theme &theme);
    Q_INVOKABLE void pushCategoryDetail(const QString &title, const QList<Theme> &themes);
    Q_INVOKABLE void pushGallery(jsonLists *store);
    Q_INVOKABLE void pushCustomTheme();
    // The system back control: removes the top entry.
    Q_INVOKABLE void pop();
    // Removes entries until `depth` remain.
    Q_INVOKABLE void popTo(int depth);
    // Empties the path; every stack following it shows its root.
    Q_INVOKABLE void popToRoot() { popTo(0); }

    Q_INVOKABLE QString screenAt(int index) const;
    Q_INVOKABLE QVariantMap propertiesAt(int index) const;

signals:
    void pathChanged();
    void pushed(int index);
    void popped(int depth);

private:
    QList<Destination> m_path;
};
