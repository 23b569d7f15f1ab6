// `lumora desktop-apps`: this desktop's installed apps, and adding them to the app list.
#include "appcontext.h"
#include "commandregistry.h"
#include "desktopapps.h"
#include "iconcatalog.h"
#include "iconchoice.h"
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <climits>
#include <cstdio>

namespace {

// Prints the desktop's visible entries, or with --add turns them into apps of the saved list. Both
// paths start from the same entries and icon library. Listing returns before the store is created;
// adding looks up the given IDs first, then creates the store, adds the entries not yet linked and
// reports success only once no change is left unsaved.
QList<Icon> library()
{
    QList<Icon> out;
    for (const IconCatalog::Section &s : IconCatalog::build())
        out << s.icons;
    return out;
}

int desktopApps(const QCommandLineParser &args, AppContext &context)
{
    const XdgEnvironment env = XdgEnvironment::fromProcess();
    const QList<DesktopEntry> entries = DesktopApps::visible(env);
    const QList<Icon> icons = library();
    const QStringList ids = args.positionalArguments();
    const bool add = args.isSet(QStringLiteral("add"));
    // The registration below lets any number of IDs through the parser, so IDs without --add have
    // to be refused here.
    if (!ids.isEmpty() && !add)
        return cli::fail(QStringLiteral("desktop-apps: IDs are for --add"));

    if (!add) {
        if (args.isSet(QStringLiteral("json"))) {
            QJsonArray list;
            for (const DesktopEntry &e : entries) {
                // The icon choice is worked out for JSON alone; the plain form prints just the ID,
                // a tab and the name.
                const IconChoice c = IconChoices::choose(e, icons);
                list << QJsonObject{{QStringLiteral("id"), e.id},
                                    {QStringLiteral("name"), e.name},
                                    {QStringLiteral("icon"), e.icon},
                                    {QStringLiteral("file"), e.path},
                                    {QStringLiteral("chosenIcon"), c.iconName},
                                    {QStringLiteral("chosenIsSystemIcon"), c.isSystemIcon}};
            }
            std::fputs(QJsonDocument(list).toJson().constData(), stdout);
        } else {
            for (const DesktopEntry &e : entries)
                std::printf("%s\t%s\n", qPrintable(e.id), qPrintable(e.name));
        }
        return 0;
    }

    QList<DesktopEntry> chosen;
    // Every ID is resolved before the store is created, so one unknown ID ends the run with
    // nothing added, even when the others match.
    for (const QString &id : ids) {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const DesktopEntry &e) { return e.id == id; });
        if (it == entries.end())
            return cli::fail(QStringLiteral("desktop-apps: no app of this desktop has the ID \"%1\"").arg(id));
        chosen << *it;
    }
    // A bare --add means every visible entry.
    if (ids.isEmpty())
        chosen = entries;
    context.createStore();
    int added = 0;
    for (const DesktopEntry &e : chosen) {
        if (IconChoices::linked(context.lists->appList(), e.id))
            continue; // added before: adding it again would only make a twin
        context.lists->addApp(IconChoices::appFor(e, icons));
        ++added;
    }
    if (const QStringList unsaved = cli::unsavedChanges(context); !unsaved.isEmpty())
        return cli::fail(QStringLiteral("desktop-apps: the app list could not be saved: ") + unsaved.join(QStringLiteral("; ")));
    // Entries skipped as linked are those chosen but not added: with 5 chosen and 2 linked, this
    // prints "Added 3 apps (2 already in the list)". The cast matches %lld to the list's size
    // type.
    std::printf("Added %d app%s (%lld already in the list)\n", added, added == 1 ? "" : "s",
                static_cast<long long>(chosen.size() - added));
    return 0;
}

const CommandRegistry::Registration reg(QStringLiteral("desktop-apps"),
                                        QStringLiteral("desktop-apps [--json] | --add [ID…] [--data-dir D]"),
                                        {cli::flag(QStringLiteral("json")), cli::flag(QStringLiteral("add"))}, desktopApps,
                                        INT_MAX, false, /*uiFonts=*/false);

} // namespace
