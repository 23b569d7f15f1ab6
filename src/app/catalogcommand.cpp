// `lumora catalog [--json]`: the built-in theme lists and their titles, each numbered by
// its position, so that a theme whose title is shared can be named with --list and --index.
#include "appcontext.h"
#include "commandregistry.h"
#include "commandtheme.h"
#include "listofthemes.h"
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// The context goes unused: the built-in lists come from a ListOfThemes made here, so the command
// reads no saved data. Both branches only fill `out`, which is written once at the end.
int runCatalog(const QCommandLineParser &args, AppContext &)
{
    const ListOfThemes catalogue;
    QByteArray out;
    if (args.isSet(QStringLiteral("json"))) {
        QJsonObject all;
        for (const ListOfThemes::Category &c : catalogue.categories()) {
            QJsonArray themes;
            for (const Theme &t : c.themes)
                themes.append(t.toJson());
            // QJsonObject keeps its keys sorted, so the lists come out by name rather than in
            // catalogue order. Inside a list the array keeps the order, so element 0 is the theme
            // that --index 1 picks.
            all.insert(c.name, themes);
        }
        out = QJsonDocument(all).toJson(QJsonDocument::Indented);
    } else {
        // Collected over all the lists before printing, because a title in the first list may be
        // shared only with a theme in the last.
        const QSet<QString> shared = cli::ambiguousTitles(cli::catalogueLists(catalogue));
        for (const ListOfThemes::Category &c : catalogue.categories()) {
            out += QStringLiteral("%1 \"%2\" (%3)\n").arg(c.name, c.title).arg(c.themes.size()).toUtf8();
            for (qsizetype i = 0; i < c.themes.size(); ++i) {
                const QString &title = c.themes.at(i).title;
                // Positions count from 1, as --index does, and are padded to three characters to
                // keep the titles aligned.
                QString line = QStringLiteral("  %1  %2").arg(i + 1, 3).arg(title);
                if (shared.contains(title))
                    line += QStringLiteral("  [title shared: %1]").arg(cli::themePosition(c.name, i + 1));
                out += line.toUtf8() + '\n';
            }
        }
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

const CommandRegistry::Registration registration(QStringLiteral("catalog"), QStringLiteral("catalog [--json]"),
                                                 {cli::flag(QStringLiteral("json"))}, runCatalog);

} // namespace
