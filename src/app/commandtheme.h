#pragma once
// The theme a command names: --theme TITLE (narrowed by --list LIST), --list LIST
// --index N for a position in a list, or --theme-json FILE.
#include "commandregistry.h"
#include "theme.h"
#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>

class ListOfThemes;
class QCommandLineParser;
struct AppContext;

namespace cli {

// A list that --list can name, in search order.
struct ThemeList {
    QString name;
    QList<Theme> themes;
};

[[nodiscard]] QList<ThemeList> catalogueLists(const ListOfThemes &catalogue);

// The theme the arguments name among `lists`. nullopt with `error` set when none does,
// or when the title is shared by themes that differ (the error names each of them).
[[nodiscard]] std::optional<Theme> chosenTheme(const QCommandLineParser &args, const QList<ThemeList> &lists, QString *error);

// The theme a command's arguments name: among the built-in lists, then the user's saved
// theme lists "favorites" and "wallpaperThemes" (so creates the store), or --theme-json's
// file. What every command that draws a named theme looks it up with.
[[nodiscard]] std::optional<Theme> lookUpTheme(const QCommandLineParser &args, AppContext &context, QString *error);

// "--list SolidThemes --index 12": a theme's position as the options name it (index from 1).
[[nodiscard]] QString themePosition(const QString &list, qsizetype index);

// Titles that name more than one distinct theme (copies of one theme do not count).
[[nodiscard]] QSet<QString> ambiguousTitles(const QList<ThemeList> &lists);

// --theme, --list, --index and --theme-json.
[[nodiscard]] QList<QCommandLineOption> themeOptions();
// Whether any of them is given.
[[nodiscard]] bool themeGiven(const QCommandLineParser &args);

} // namespace cli
