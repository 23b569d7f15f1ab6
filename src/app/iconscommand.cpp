// `lumora icons [--search TEXT]`: the icon library's names, one a line, in catalogue order.
#include "appcontext.h"
#include "commandregistry.h"
#include "iconcatalog.h"
#include <QCommandLineParser>
#include <cstdio>

namespace {

int runIcons(const QCommandLineParser &args, AppContext &)
{
    const IconCatalog catalogue;
    // The text is taken as given, spaces included: a lone space is a search.
    const QList<Icon> icons = args.isSet(QStringLiteral("search")) ? catalogue.search(args.value(QStringLiteral("search")))
                                        : catalogue.allIcons();
    QByteArray out;
    for (const Icon &i : icons)
        out += i.iconName.toUtf8() + '\n';
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return 0;
}

const CommandRegistry::Registration registration(QStringLiteral("icons"), QStringLiteral("icons [--search TEXT]"),
                                                 {cli::valued(QStringLiteral("search"), QStringLiteral("TEXT"))}, runIcons);

} // namespace
