/*
 * Turns a desktop entry into an app of the app list with an icon already chosen. The entry's ID
 * and name are broken into lower-case candidate names, which are tried in order against the
 * library's non-system icons. Only when none matches do the entry's categories and words go
 * through an ordered rule table, which gives a symbol or, at its end, the fallback. The functions
 * keep no state besides the constant table and patterns, so the same entry and library give the
 * same icon.
 */
#include "iconchoice.h"
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One hit in either list is enough. An empty list matches nothing, so the weather rule, which has
// no categories, is reached by words alone.
struct Rule {
    QStringList categories; // freedesktop main and additional categories
    QStringList words;      // lower-case words of the keywords and the name
    QString symbol;
};

// First match wins, so the narrow kinds come before the broad ones they belong to
// (a browser is also Network, a terminal also System).
const QList<Rule> &rules()
{
    // Order counts across both lists: a word hit in an early rule beats a category hit in a later
    // one, so an entry of category IDE with the keyword "web" gets the globe, not the hammer.
    // Player stands after Video for the same reason: an entry with both gets the film symbol, and
    // one with Player alone the music symbol.
    static const QList<Rule> r = {
        {{u"WebBrowser"_s}, {u"browser"_s, u"web"_s, u"internet"_s}, u"globe.americas.fill"_s},
        {{u"Email"_s}, {u"mail"_s, u"email"_s, u"e-mail"_s}, u"envelope.fill"_s},
        {{u"InstantMessaging"_s, u"Chat"_s, u"IRCClient"_s}, {u"chat"_s, u"messenger"_s, u"messaging"_s}, u"message.fill"_s},
        {{u"VideoConference"_s}, {u"meeting"_s, u"conference"_s}, u"video.fill"_s},
        {{u"Telephony"_s}, {u"phone"_s, u"call"_s}, u"phone.fill"_s},
        {{u"TerminalEmulator"_s}, {u"terminal"_s, u"shell"_s, u"console"_s}, u"terminal.fill"_s},
        {{u"Settings"_s, u"DesktopSettings"_s, u"HardwareSettings"_s}, {u"settings"_s, u"preferences"_s, u"configuration"_s}, u"gearshape.fill"_s},
        {{u"FileManager"_s}, {u"files"_s, u"folder"_s, u"explorer"_s}, u"folder.fill"_s},
        {{u"Calculator"_s}, {u"calculator"_s, u"calculate"_s}, u"x.squareroot"_s},
        {{u"Calendar"_s}, {u"calendar"_s, u"agenda"_s}, u"calendar"_s},
        {{u"Clock"_s}, {u"clock"_s, u"alarm"_s, u"timer"_s}, u"clock.fill"_s},
        {{u"Maps"_s}, {u"map"_s, u"maps"_s, u"navigation"_s}, u"map.fill"_s},
        {{}, {u"weather"_s, u"forecast"_s}, u"cloud.sun.fill"_s},
        {{u"Music"_s, u"Audio"_s}, {u"music"_s, u"audio"_s, u"song"_s, u"podcast"_s}, u"music.note.list"_s},
        {{u"Video"_s, u"TV"_s}, {u"video"_s, u"movie"_s, u"film"_s}, u"film"_s},
        {{u"Player"_s}, {u"player"_s}, u"music.note.list"_s},
        {{u"Game"_s}, {u"game"_s, u"games"_s}, u"gamecontroller.fill"_s},
        {{}, {u"camera"_s, u"webcam"_s}, u"camera.fill"_s},
        {{u"Photography"_s, u"Viewer"_s}, {u"photo"_s, u"photos"_s, u"image"_s, u"picture"_s}, u"photo.fill"_s},
        {{u"RasterGraphics"_s, u"VectorGraphics"_s, u"2DGraphics"_s, u"3DGraphics"_s, u"Graphics"_s}, {u"paint"_s, u"draw"_s, u"drawing"_s}, u"paintbrush.fill"_s},
        {{u"TextEditor"_s, u"WordProcessor"_s, u"Office"_s, u"Spreadsheet"_s, u"Presentation"_s}, {u"text"_s, u"editor"_s, u"document"_s, u"notes"_s}, u"doc.text.fill"_s},
        {{u"Development"_s, u"IDE"_s, u"Debugger"_s}, {u"development"_s, u"programming"_s, u"code"_s}, u"hammer.fill"_s},
        {{u"Education"_s}, {u"learning"_s, u"education"_s}, u"graduationcap.fill"_s},
        {{u"Science"_s}, {u"science"_s}, u"testtube.2"_s},
        {{u"Security"_s}, {u"password"_s, u"security"_s, u"encryption"_s}, u"lock.shield.fill"_s},
        {{u"PackageManager"_s, u"Archiving"_s, u"Compression"_s}, {u"software"_s, u"archive"_s, u"packages"_s}, u"shippingbox.fill"_s},
        {{u"Printing"_s}, {u"printer"_s, u"print"_s}, u"printer.fill"_s},
        {{u"Accessibility"_s}, {u"accessibility"_s}, u"hand.raised.fill"_s},
        {{u"News"_s, u"Feed"_s}, {u"news"_s, u"rss"_s}, u"newspaper.fill"_s},
        {{u"FileTransfer"_s, u"P2P"_s, u"Network"_s}, {u"download"_s, u"network"_s, u"cloud"_s}, u"cloud.fill"_s},
        {{u"Utility"_s, u"System"_s, u"Monitor"_s}, {u"system"_s, u"tool"_s, u"utility"_s}, u"wrench.and.screwdriver.fill"_s},
    };
    return r;
}

QStringList words(const QString &text)
{
    // The hyphen is not a separator, so "E-Mail client" gives "e-mail" and "client", and the rule
    // word "e-mail" can match.
    static const QRegularExpression split(u"[^\\p{L}\\p{N}-]+"_s);
    return text.toLower().split(split, Qt::SkipEmptyParts);
}

// Where a brand mark may be named: the ID's parts from the last (where the app's own
// name usually is: org.mozilla.firefox, google-chrome), then the name's words.
QStringList brandCandidates(const DesktopEntry &e)
{
    static const QRegularExpression idSplit(u"[.\\-_]+"_s);
    QString id = e.id;
    if (id.endsWith(u".desktop"))
        id.chop(8);
    // For the ID org.mozilla.firefox.desktop and the name "Firefox Web Browser" the list is
    // firefoxwebbrowser, firefox, mozilla, org, browser, web, firefox. Repeats do no harm, since
    // the first hit ends the search.
    QStringList out;
    QString squashed = e.name.toLower();
    squashed.remove(u' ');
    // The whole name without spaces must stay at index 0, because choose() exempts that index from
    // its length limit.
    out << squashed;
    const QStringList parts = id.toLower().split(idSplit, Qt::SkipEmptyParts);
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        out << *it;
    const QStringList nameWords = words(e.name);
    for (auto it = nameWords.rbegin(); it != nameWords.rend(); ++it)
        out << *it;
    return out;
}

} // namespace

IconChoice IconChoices::choose(const DesktopEntry &entry, const QList<Icon> &library)
{
    const QStringList candidates = brandCandidates(entry);
    // Candidates form the outer loop, so their order decides between two possible marks, not the
    // order of the library.
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QString &c = candidates.at(i);
        // A short part of an ID ("x", "qt") names nothing; a short whole name may.
        if (c.size() < 3 && i != 0)
            continue;
        for (const Icon &icon : library) {
            // The comparison ignores case, but the name returned keeps the library's own spelling.
            if (!icon.isSystemIcon && icon.iconName.toLower() == c)
                return {icon.iconName, false};
        }
    }
    // A keyword may be a phrase, so each is split like the name: "Web Browser" counts as "web" and
    // "browser". Rule words must then equal a whole word; "photographs" does not match "photo".
    QStringList said;
    for (const QString &k : entry.keywords)
        said << words(k);
    said << words(entry.name);
    for (const Rule &rule : rules()) {
        // Categories are compared exactly, case included, unlike the words, which were put in
        // lower case above.
        const bool byCategory = std::any_of(rule.categories.begin(), rule.categories.end(),
                                            [&](const QString &c) { return entry.categories.contains(c); });
        const bool byWord = std::any_of(rule.words.begin(), rule.words.end(),
                                        [&](const QString &w) { return said.contains(w); });
        if (byCategory || byWord)
            return {rule.symbol, true};
    }
    return {fallbackSymbol, true};
}

// The link is the entry's ID unchanged, with any ".desktop" ending it has, because linked() later
// compares that same string. Fields not set here keep their defaults.
CustomApp IconChoices::appFor(const DesktopEntry &entry, const QList<Icon> &library)
{
    const IconChoice c = choose(entry, library);
    CustomApp app;
    app.appName = entry.name;
    app.iconName = c.iconName;
    app.isSystemIcon = c.isSystemIcon;
    app.desktopEntry = entry.id;
    return app;
}

bool IconChoices::linked(const QList<CustomApp> &apps, const QString &entryId)
{
    return std::any_of(apps.begin(), apps.end(), [&](const CustomApp &a) { return a.desktopEntry == entryId; });
}
