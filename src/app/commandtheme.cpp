/*
 * Turns the theme options of a command into one Theme or an error text. lookUpTheme gathers the
 * built-in and saved lists and passes them to chosenTheme, which takes one of three routes: a JSON
 * file, a position in a named list, or a title searched through the lists. The title route and
 * ambiguousTitles both tell themes apart by their JSON without the id, so a listing can mark
 * shared titles by the same rule that makes chosenTheme refuse them.
 */
#include "commandtheme.h"
#include "appcontext.h"
#include "listofthemes.h"
#include <QCommandLineParser>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A theme from a hand-written JSON file, read as leniently as the screens read one.
std::optional<Theme> themeFromFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parseError);
    // Covers text that does not parse as well, since fromJson then returns a null document, which
    // is no object either.
    if (!doc.isObject()) {
        *error = QStringLiteral("%1 is not a JSON object (%2)").arg(path, parseError.errorString());
        return std::nullopt;
    }
    auto theme = Theme::fromLooseJson(doc.object());
    if (!theme)
        *error = QStringLiteral("%1 is not a theme (a field has the wrong type)").arg(path);
    return theme;
}

// Built-in themes get fresh ids at every start, so a copy is recognised by its content.
QJsonObject content(const Theme &t)
{
    // The id is the only field left out, so two themes that differ in anything else toJson writes
    // count as different.
    QJsonObject o = t.toJson();
    o.remove(QStringLiteral("id"));
    return o;
}

// Enough to tell two themes of one title apart.
QString summary(const Theme &t)
{
    if (t.usesBackgroundImage())
        return QStringLiteral("picture %1").arg(t.imageName);
    // Asked before stripeColorHexes is dereferenced. The background colour is the last resort, for
    // a theme with neither picture nor stripes.
    if (t.hasStripes())
        return QStringLiteral("stripes %1").arg(t.stripeColorHexes->join(u' '));
    return QStringLiteral("background %1").arg(t.backgroundColorOrWhite());
}

struct Candidate {
    QString list;
    qsizetype index; // from 1
    Theme theme;
};

// The themes titled `title` in `lists`, one per distinct content, in search order.
QList<Candidate> distinctTitled(const QString &title, const QList<cli::ThemeList> &lists)
{
    // `contents` runs parallel to `found` and holds the comparison form of each theme kept so far.
    QList<Candidate> found;
    QList<QJsonObject> contents;
    for (const cli::ThemeList &l : lists) {
        for (qsizetype i = 0; i < l.themes.size(); ++i) {
            const Theme &t = l.themes.at(i);
            // The title must match exactly, case included. Of several equal copies only the first
            // is kept, so a built-in theme also saved as a favourite is reported at its built-in
            // position.
            if (t.title != title || contents.contains(content(t)))
                continue;
            contents << content(t);
            found.append({l.name, i + 1, t});
        }
    }
    return found;
}

QStringList names(const QList<cli::ThemeList> &lists)
{
    QStringList out;
    for (const cli::ThemeList &l : lists)
        out << l.name;
    return out;
}

} // namespace

namespace cli {

QList<ThemeList> catalogueLists(const ListOfThemes &catalogue)
{
    QList<ThemeList> lists;
    for (const ListOfThemes::Category &c : catalogue.categories())
        lists.append({c.name, c.themes});
    return lists;
}

std::optional<Theme> lookUpTheme(const QCommandLineParser &args, AppContext &context, QString *error)
{
    // Must come before the lists are gathered, because the favourites and wallpaper themes are
    // read from the context's store.
    context.createStore();
    // The order here is the search order: built-in lists first, then the saved ones.
    const QList<ThemeList> lists = catalogueLists(*context.themeCatalog)
                                   + QList<ThemeList>{{jsonLists::favoritesFile, context.lists->favoritesList()},
                                                      {jsonLists::wallpaperThemesFile, context.lists->wallpaperThemes()}};
    return chosenTheme(args, lists, error);
}

QString themePosition(const QString &list, qsizetype index)
{
    return QStringLiteral("--list %1 --index %2").arg(list).arg(index);
}

QList<QCommandLineOption> themeOptions()
{
    // chosenTheme reads these options by the same literal names, so a rename has to be made in
    // both places.
    return {valued(QStringLiteral("theme"), QStringLiteral("TITLE")), valued(QStringLiteral("list"), QStringLiteral("LIST")),
            valued(QStringLiteral("index"), QStringLiteral("N")), valued(QStringLiteral("theme-json"), QStringLiteral("FILE"))};
}

bool themeGiven(const QCommandLineParser &args)
{
    const QList<QCommandLineOption> options = themeOptions();
    return std::any_of(options.begin(), options.end(),
                       [&args](const QCommandLineOption &o) { return args.isSet(o.names().constFirst()); });
}

QSet<QString> ambiguousTitles(const QList<ThemeList> &lists)
{
    QHash<QString, QList<QJsonObject>> byTitle;
    QSet<QString> shared;
    for (const ThemeList &l : lists) {
        for (const Theme &t : l.themes) {
            // Holds one entry per distinct content under this title. Two equal copies leave it at
            // size 1 and the title unmarked; a third theme with another colour makes it 2 and
            // marks the title.
            QList<QJsonObject> &seen = byTitle[t.title];
            if (seen.contains(content(t)))
                continue;
            seen << content(t);
            if (seen.size() > 1)
                shared.insert(t.title);
        }
    }
    return shared;
}

std::optional<Theme> chosenTheme(const QCommandLineParser &args, const QList<ThemeList> &lists, QString *error)
{
    // value() gives an empty string for an option that was not given, so from here on empty means
    // absent.
    const QString title = args.value(QStringLiteral("theme"));
    const QString listName = args.value(QStringLiteral("list"));
    const QString indexText = args.value(QStringLiteral("index"));
    const QString file = args.value(QStringLiteral("theme-json"));

    // A file already names exactly one theme, so combining it with another selector is refused
    // rather than letting one silently win.
    if (!file.isEmpty()) {
        if (!title.isEmpty() || !listName.isEmpty() || !indexText.isEmpty()) {
            *error = QStringLiteral("give --theme-json FILE alone, without --theme, --list or --index");
            return std::nullopt;
        }
        return themeFromFile(file, error);
    }
    // --list alone ends here too: it only narrows a search and names no theme by itself.
    if (title.isEmpty() && indexText.isEmpty()) {
        *error = QStringLiteral("give --theme TITLE, --list LIST --index N or --theme-json FILE");
        return std::nullopt;
    }

    QList<ThemeList> searched = lists;
    if (!listName.isEmpty()) {
        const auto named = std::find_if(lists.begin(), lists.end(), [&](const ThemeList &l) { return l.name == listName; });
        if (named == lists.end()) {
            *error = QStringLiteral("no theme list named \"%1\" (lists: %2)").arg(listName, names(lists).join(u", "));
            return std::nullopt;
        }
        // From here `searched` holds exactly the named list, which both the index and the title
        // route rely on.
        searched = {*named};
    }

    if (!indexText.isEmpty()) {
        if (listName.isEmpty()) {
            *error = QStringLiteral("--index needs --list LIST");
            return std::nullopt;
        }
        // constFirst() is the list named by --list, as the check above has ruled out an index
        // without one.
        const QList<Theme> &themes = searched.constFirst().themes;
        bool ok = false;
        const int index = indexText.toInt(&ok);
        // Text that is no whole number leaves ok false. For an empty list the range is 1 to 0, so
        // every index is refused before at() is reached.
        if (!ok || index < 1 || index > themes.size()) {
            *error = QStringLiteral("--index takes a position from 1 to %1 in %2, not \"%3\"")
                         .arg(themes.size())
                         .arg(listName, indexText);
            return std::nullopt;
        }
        const Theme &theme = themes.at(index - 1);
        // A title given along with a position acts as a cross-check: if the list has changed and
        // the position now holds another theme, the command stops instead of drawing the wrong
        // one.
        if (!title.isEmpty() && theme.title != title) {
            *error = QStringLiteral("theme %1 of %2 is \"%3\", not \"%4\"").arg(indexText, listName, theme.title, title);
            return std::nullopt;
        }
        return theme;
    }

    // Without --list this covers all the lists; with it, only the named one, which may be enough
    // to make a shared title unique.
    const QList<Candidate> found = distinctTitled(title, searched);
    if (found.isEmpty()) {
        *error = listName.isEmpty() ? QStringLiteral("no theme titled \"%1\"").arg(title)
                                    : QStringLiteral("no theme titled \"%1\" in %2").arg(title, listName);
        return std::nullopt;
    }
    // Every candidate is offered in the form the options accept, for example "--list SolidThemes
    // --index 12 (background …)", so the user can copy one into the next call.
    if (found.size() > 1) {
        QStringList choices;
        for (const Candidate &c : found)
            choices << QStringLiteral("%1 (%2)").arg(themePosition(c.list, c.index), summary(c.theme));
        *error = QStringLiteral("\"%1\" names %2 different themes; choose one with %3")
                     .arg(title)
                     .arg(found.size())
                     .arg(choices.join(QStringLiteral(" or ")));
        return std::nullopt;
    }
    return found.constFirst().theme;
}

} // namespace cli
