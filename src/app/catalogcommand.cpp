// `lumora catalog [--json]`: the built-in theme lists and their titles.
#include "appcontext.h"
#include "commandregistry.h"
#include "listofthemes.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

int runCatalog(const QStringList &args, AppContext &)
{
    const ListOfThemes catalogue;
    QByteArray out;
    if (cli::flag(args, QStringLiteral("--json"))) {
        QJsonObject all;
        for (const ListOfThemes::Category &c : catalogue.categories()) {
            QJsonArray themes;
            for (const Theme &t : c.themes)
                themes.append(t.toJson());
            all.insert(c.name, themes);
        }
        out = QJsonDocument(all).toJson(QJsonDocument::Indented);
    } else {
        for (const ListOfThemes::Category &c : catalogue.categories()) {
            out += QStringLiteral("%1 \"%2\" (%3)\n").arg(c.name, c.title).arg(c.themes.size()).toUtf8();
            for (const Theme &t : c.themes)
                out += "  " + t.title.toUtf8() + '\n';
        }
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

const CommandRegistry::Registration registration(QStringLiteral("catalog"), QStringLiteral("catalog [--json]"),
                                                 runCatalog);

} // namespace
