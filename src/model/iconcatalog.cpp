/*
 * Builds the table of library icons in code and hands it to two view models, one of titled rows
 * and one flat list. The constructor and rebuild() both run build() into m_sections and then
 * publish(), which loads the two models from that one member, so the identifiers in the rows and
 * in the flat list agree. Searching is a plain substring test on display names, offered over a
 * given list or, as nameMatches, for one name at a time. The order of the table carries through to
 * the rows, the flat list and the search results.
 */
#include "iconcatalog.h"

using namespace Qt::StringLiterals;

namespace {

// The braces fill Icon's fields by position: identifier, icon name, display name, isSystemIcon.
// Swapping the two names in the struct would still compile, since both are QString, and would mix
// them up here. The flag is the one difference from asset(): true marks the name as a system
// symbol.
Icon symbol(const QString &name, const QString &displayName) { return Icon{QUuid::createUuid(), name, displayName, true}; }
// The same record with isSystemIcon false, for an image asset. Icon names are kept letter for
// letter, so the capitals in Signal, Bluesky, Freeform and ProtonVPN are part of the name.
Icon asset(const QString &name, const QString &displayName) { return Icon{QUuid::createUuid(), name, displayName, false}; }

} // namespace

// Each row is an identifying name, a title and its icons. Name and title need not agree:
// ReadingIcons has the title Notes & Education. An icon's second text is both its display name and
// what the search looks through, so it can list several words, such as Puzzle Wordle Connections
// Crossword for puzzleicon. Names and titles are the same on each call while the identifiers are
// new, and IconSectionModel::setRows compares the former to decide whether its per-row models can
// stay. Put a new icon where it should appear, since nothing sorts the table afterwards.
QList<IconCatalog::Section> IconCatalog::build()
{
    // clang-format off
    return {
        {u"CommunicationIcons"_s, u"Communication"_s, {
            symbol(u"message.fill"_s, u"Messages iMessage"_s),
            symbol(u"bubble.left.and.bubble.right.fill"_s, u"Texting Bubble Chat Messages"_s),
            symbol(u"phone.fill"_s, u"Phone"_s),
            symbol(u"video.fill"_s, u"Facetime Video"_s),
            symbol(u"envelope.fill"_s, u"Mail Envelope"_s),
            symbol(u"paperplane.fill"_s, u"Mail Paper Plane"_s),
            asset(u"snapchat"_s, u"Snapchat Photo Camera"_s),
            asset(u"gmail"_s, u"Gmail Mail"_s),
            asset(u"instagram"_s, u"Instagram Photo"_s),
            asset(u"messenger"_s, u"Messenger Facebook"_s),
            asset(u"whatsapp"_s, u"Whatsapp Messages"_s),
            asset(u"groupme"_s, u"GroupMe Chat"_s),
            asset(u"discord"_s, u"Discord Gamer Chat"_s),
            asset(u"reddit"_s, u"Reddit Neckbeard"_s),
            asset(u"threads"_s, u"Threads Instagram"_s),
            asset(u"facebook"_s, u"Facebook Social"_s),
            asset(u"twitter"_s, u"Twitter"_s),
            asset(u"x"_s, u"X"_s),
            asset(u"Signal"_s, u"Signal Messenger"_s),
            asset(u"mastodon"_s, u"Mastodon"_s),
            asset(u"Bluesky"_s, u"Blue Sky"_s),
        }},
        {u"EntertainmentIcons"_s, u"Entertainment"_s, {
            symbol(u"film"_s, u"Movies Film"_s),
            symbol(u"popcorn.fill"_s, u"Movies Popcorn"_s),
            symbol(u"movieclapper.fill"_s, u"Movies Videos"_s),
            asset(u"tiktok"_s, u"Tik Tok Brainrot"_s),
            asset(u"podcasts"_s, u"Apple Podcasts"_s),
            asset(u"applemusic"_s, u"Apple Music"_s),
            asset(u"spotify"_s, u"Spotify Music"_s),
            asset(u"tidal"_s, u"Tidal Music"_s),
            symbol(u"music.note.list"_s, u"Music Note"_s),
            symbol(u"headphones"_s, u"Headphones Music"_s),
            symbol(u"hifispeaker.2.fill"_s, u"Speakers Music"_s),
            symbol(u"theatermasks.fill"_s, u"Theater Drama"_s),
            symbol(u"guitars.fill"_s, u"Guitar Music"_s),
            asset(u"puzzleicon"_s, u"Puzzle Wordle Connections Crossword"_s),
            asset(u"youtube"_s, u"Youtube Videos"_s),
            asset(u"netflix"_s, u"Netflix Movies TV"_s),
            asset(u"disney"_s, u"Disney Plus Movies"_s),
            asset(u"max"_s, u"Max Streaming TV Movies"_s),
            asset(u"primevideo"_s, u"Amazon Prime Video TV Movies"_s),
            asset(u"paramount"_s, u"Paramount Plus TV"_s),
            asset(u"twitch"_s, u"Twitch TV Gaming"_s),
            symbol(u"gamecontroller.fill"_s, u"Game"_s),
            symbol(u"xbox.logo"_s, u"Xbox Console Gaming"_s),
            asset(u"steam"_s, u"Steam PC Gaming"_s),
            symbol(u"playstation.logo"_s, u"Playstation Console Gaming"_s),
        }},
        {u"LifestyleIcons"_s, u"Lifestyle"_s, {
            asset(u"chatgpt"_s, u"ChatGPT AI"_s),
            asset(u"google"_s, u"Google Search"_s),
            symbol(u"safari.fill"_s, u"Safari Web Browser"_s),
            asset(u"github"_s, u"Github Coding Programming"_s),
            asset(u"airbnb"_s, u"Airbnb"_s),
            asset(u"chrome"_s, u"Chrome Web Browser"_s),
            asset(u"firefox"_s, u"Firefox Web Browser"_s),
            asset(u"arc"_s, u"Arc Search Web Browser"_s),
            asset(u"life360"_s, u"Life360 Tracker"_s),
            asset(u"pinterest"_s, u"Pinterest Slay"_s),
            asset(u"target"_s, u"Target Shopping"_s),
            asset(u"tinder"_s, u"Tinder Date Dating"_s),
            symbol(u"clock.fill"_s, u"Clock Alarm"_s),
            symbol(u"alarm.fill"_s, u"Alarm Clock"_s),
            symbol(u"figure.run"_s, u"Workout Running"_s),
            symbol(u"figure.mind.and.body"_s, u"Meditation Mindfulness"_s),
            asset(u"alltrails"_s, u"All Trails Hiking"_s),
            symbol(u"tent.fill"_s, u"Tent Camping Hiking"_s),
            symbol(u"dumbbell.fill"_s, u"Workout Gym Dumbbell"_s),
            symbol(u"sportscourt.fill"_s, u"Sports Court"_s),
            symbol(u"suitcase.rolling.fill"_s, u"Suitcase Travel"_s),
        }},
        {u"ShoppingIcons"_s, u"Shopping & Food"_s, {
            asset(u"appstore"_s, u"App Store"_s),
            symbol(u"creditcard.fill"_s, u"Credit Card"_s),
            asset(u"wallet"_s, u"Apple Wallet"_s),
            symbol(u"wallet.pass.fill"_s, u"Wallet Pass"_s),
            symbol(u"bag.fill"_s, u"Shopping Bag"_s),
            symbol(u"cart.fill"_s, u"Shopping Cart"_s),
            symbol(u"basket.fill"_s, u"Shopping Basket"_s),
            symbol(u"storefront.fill"_s, u"Storefront"_s),
            symbol(u"handbag.fill"_s, u"Handbag Purse Shopping"_s),
            symbol(u"shippingbox.fill"_s, u"Shopping Box"_s),
            symbol(u"cup.and.saucer.fill"_s, u"Coffee Cafe Tea Drink"_s),
            symbol(u"takeoutbag.and.cup.and.straw.fill"_s, u"Grub Takeout Takeaway Togo Delivery"_s),
            symbol(u"carrot.fill"_s, u"Carrot Healthy Food Grocery"_s),
            symbol(u"fork.knife"_s, u"Food Fork Knife"_s),
            asset(u"amazon"_s, u"Amazon Shopping"_s),
            asset(u"walmart"_s, u"Walmart Shopping"_s),
            asset(u"doordash"_s, u"DoorDash Delivery"_s),
            asset(u"chicfila"_s, u"ChicFilA Food"_s),
            asset(u"starbucks"_s, u"Starbucks Drinks"_s),
            asset(u"mcdonalds"_s, u"McDonalds Food"_s),
            asset(u"ebay"_s, u"Ebay Shopping"_s),
            asset(u"depop"_s, u"Depop Clothes Shopping"_s),
            asset(u"etsy"_s, u"Etsy Shopping"_s),
        }},
        {u"CameraAndPhotoIcons"_s, u"Camera & Photo"_s, {
            symbol(u"camera.fill"_s, u"Camera"_s),
            symbol(u"camera.aperture"_s, u"Pro Camera"_s),
            symbol(u"plus.viewfinder"_s, u"Identifier Viewfinder"_s),
            symbol(u"photo.fill.on.rectangle.fill"_s, u"Photos"_s),
            symbol(u"mountain.2.fill"_s, u"Photos Mountain"_s),
            asset(u"stockphotos"_s, u"Stock Photos"_s),
            asset(u"capcut"_s, u"Capcut Edits"_s),
        }},
        {u"WeatherIcons"_s, u"Weather"_s, {
            symbol(u"cloud.sun.fill"_s, u"Weather Cloud"_s),
            symbol(u"cloud.bolt.rain.fill"_s, u"Weather Storm Cloud"_s),
            symbol(u"moon.stars.fill"_s, u"Weather Night Sleep"_s),
            symbol(u"sparkles"_s, u"Stars Sparkle"_s),
            symbol(u"sun.max.fill"_s, u"Sun"_s),
            symbol(u"drop.fill"_s, u"Water Rain"_s),
            symbol(u"snowflake"_s, u"Snow"_s),
            symbol(u"cloud.fill"_s, u"Cloud"_s),
            symbol(u"tornado"_s, u"Tornado Storm"_s),
            symbol(u"bolt.fill"_s, u"Lightning Bolt Storm"_s),
            symbol(u"hurricane"_s, u"Storm"_s),
        }},
        {u"ReadingIcons"_s, u"Notes & Education"_s, {
            symbol(u"pencil"_s, u"Pencil Notes"_s),
            symbol(u"pencil.and.scribble"_s, u"Pencil Scribble Notes Drawing"_s),
            symbol(u"pencil.and.outline"_s, u"Pencil and Outline Drawing"_s),
            symbol(u"scribble.variable"_s, u"Scribble Drawing"_s),
            symbol(u"square.and.pencil"_s, u"Notes Notepad"_s),
            symbol(u"note.text"_s, u"Notes Box"_s),
            asset(u"Freeform"_s, u"Freeform Notes"_s),
            symbol(u"folder.fill"_s, u"Files Folder"_s),
            symbol(u"paperclip"_s, u"Files Paperclip"_s),
            symbol(u"link"_s, u"Link Website"_s),
            symbol(u"doc.text.fill"_s, u"PDF Editor"_s),
            symbol(u"calendar"_s, u"Calendar"_s),
            symbol(u"book.fill"_s, u"Books"_s),
            symbol(u"books.vertical.fill"_s, u"Books Shelf"_s),
            symbol(u"book.closed.fill"_s, u"Journal Book"_s),
            symbol(u"newspaper.fill"_s, u"Newspaper"_s),
            symbol(u"bookmark.fill"_s, u"Bookmark"_s),
            symbol(u"graduationcap.fill"_s, u"Education Graduation"_s),
            symbol(u"pencil.and.ruler.fill"_s, u"Pencil and Ruler"_s),
            symbol(u"ruler.fill"_s, u"Measure and Ruler"_s),
            symbol(u"backpack.fill"_s, u"Backpack School"_s),
            symbol(u"studentdesk"_s, u"Desk School Student"_s),
            symbol(u"testtube.2"_s, u"Science Class Test Tube Chemistry"_s),
            symbol(u"brain.head.profile.fill"_s, u"Learning Education Smart Training Brain"_s),
            asset(u"nyt"_s, u"New York Times NYT"_s),
            asset(u"duolingo"_s, u"Duolingo Language"_s),
            asset(u"gclassroom"_s, u"Google Classroom"_s),
            asset(u"notion"_s, u"Notion Notes"_s),
            asset(u"craft"_s, u"Craft Notes"_s),
        }},
        {u"UtilityIcons"_s, u"Utility"_s, {
            symbol(u"square.2.layers.3d.bottom.filled"_s, u"Shortcuts"_s),
            asset(u"calculator"_s, u"Calculator"_s),
            symbol(u"x.squareroot"_s, u"Math Calculator"_s),
            asset(u"ticketmaster"_s, u"Ticketmaster"_s),
            symbol(u"key.horizontal.fill"_s, u"Passwords Security Key"_s),
            symbol(u"key.fill"_s, u"Passwords Key"_s),
            symbol(u"rectangle.and.pencil.and.ellipsis"_s, u"Passwords"_s),
            symbol(u"mic.fill"_s, u"Recording Mic Voice Memos"_s),
            symbol(u"waveform"_s, u"Recording Wave Voice Memos"_s),
            asset(u"venmo"_s, u"Venmo Money"_s),
            asset(u"cashapp"_s, u"Cashapp Money"_s),
            symbol(u"lock.shield.fill"_s, u"Shield Lock VPN"_s),
            symbol(u"terminal.fill"_s, u"Terminal"_s),
            symbol(u"printer.fill"_s, u"Printer"_s),
            symbol(u"text.viewfinder"_s, u"Scanner Code Doc"_s),
            symbol(u"homekit"_s, u"Homekit"_s),
            symbol(u"hammer.fill"_s, u"Hammer Tools"_s),
            symbol(u"wifi"_s, u"Wifi"_s),
            symbol(u"wrench.and.screwdriver.fill"_s, u"Wrench Screwdriver Tools"_s),
            asset(u"ProtonVPN"_s, u"Proton VPN"_s),
        }},
        {u"TransportationIcons"_s, u"Transportation"_s, {
            symbol(u"map.fill"_s, u"Maps"_s),
            symbol(u"pin.fill"_s, u"Pin Map"_s),
            symbol(u"mappin.and.ellipse"_s, u"Maps Pin"_s),
            symbol(u"airplane"_s, u"Flights Airplane"_s),
            symbol(u"bus.fill"_s, u"Bus"_s),
            symbol(u"fuelpump.fill"_s, u"Fuel Gas"_s),
            symbol(u"car.2.fill"_s, u"Ride"_s),
            symbol(u"bolt.car.fill"_s, u"Charge Electric EV"_s),
        }},
        {u"OtherIcons"_s, u"Other"_s, {
            symbol(u"globe.americas.fill"_s, u"Network"_s),
            symbol(u"heart.fill"_s, u"Health"_s),
            symbol(u"shield.lefthalf.filled"_s, u"Shield"_s),
            symbol(u"trophy.fill"_s, u"Tournament Trophy"_s),
            symbol(u"gear"_s, u"Settings Gear"_s),
            symbol(u"gearshape.fill"_s, u"Settings Gear"_s),
            symbol(u"paintbrush.fill"_s, u"Customizer Lumora"_s),
            symbol(u"paintbrush.pointed.fill"_s, u"Art Drawing"_s),
            symbol(u"bed.double.fill"_s, u"Sleep Tracker Bed"_s),
            symbol(u"moon.zzz.fill"_s, u"Moon Sleep Tracker"_s),
            symbol(u"person.2.fill"_s, u"Contacts"_s),
            symbol(u"person.crop.circle.fill"_s, u"Contacts Person"_s),
            symbol(u"person.crop.square.filled.and.at.rectangle.fill"_s, u"Contacts Card"_s),
            symbol(u"house.fill"_s, u"Home"_s),
            symbol(u"cross.case.fill"_s, u"Blood Donation Medical Health"_s),
            symbol(u"stethoscope"_s, u"Doctor Hospital Medical Health"_s),
            symbol(u"building.columns.fill"_s, u"Government Building Columns"_s),
            symbol(u"bird.fill"_s, u"Bird Watching Sound"_s),
            symbol(u"tree.fill"_s, u"Bird Watching Sound"_s),
        }},
    };
    // clang-format on
}

// The two models are created by the member initialisers in the header and m_sections is filled in
// the initialiser list, so all three are ready when the body publishes. The models are children of
// the catalogue and are deleted with it. No rebuilt() is sent for this first build.
IconCatalog::IconCatalog(QObject *parent) : QObject(parent), m_sections(build())
{
    publish();
}

// Both sides are lower-cased and the text must appear as one unbroken run. For Discord Gamer Chat,
// the text gamer chat matches, while chat gamer does not because the words are in another order.
// An empty text is contained in every name, so a blank search keeps the whole list.
// IconSearchModel calls this for the rows it filters, so the view's search and search() below
// follow one rule.
bool IconCatalog::nameMatches(const QString &displayName, const QString &text)
{
    return displayName.toLower().contains(text.toLower());
}

// Copies the matches and drops nothing for being alike: settings gear finds both gear and
// gearshape.fill, whose display names are equal. For storm the full library gives
// cloud.bolt.rain.fill, tornado, bolt.fill and hurricane, in that order. No match gives an empty
// list.
QList<Icon> IconCatalog::search(const QList<Icon> &icons, const QString &text)
{
    QList<Icon> found;
    for (const Icon &i : icons)
        if (nameMatches(i.displayName, text))
            found << i;
    return found;
}

// Makes a new list on each call, with the identifiers copied from the rows and not drawn again.
// The first row holds 21 icons, which take positions 0 to 20, so film, the first of the second
// row, is at 21. An icon's flat position therefore shifts when an earlier row grows.
QList<Icon> IconCatalog::allIcons() const
{
    QList<Icon> all;
    for (const Section &s : m_sections)
        all << s.icons;
    return all;
}

// Adds up the row sizes without building the flat list, and equals allIcons().size(). The property
// is declared CONSTANT, which holds because build() returns the same table each time and a rebuild
// changes identifiers only; a table that varied at run time would need a change signal.
int IconCatalog::count() const
{
    // QList sizes are qsizetype, so the sum is kept in that type and narrowed once at the end for
    // the int property.
    qsizetype n = 0;
    for (const Section &s : m_sections)
        n += s.icons.size();
    return int(n);
}

// An Icon held from before compares unequal to its new counterpart, because equality covers the
// identifier. A caller that remembers a choice across a rebuild can go by iconName, which is the
// same in each build.
void IconCatalog::rebuild()
{
    m_sections = build();
    publish();
    // Sent last, so a listener that reads either model or sections() already finds the new
    // identifiers.
    emit rebuilt();
}

// Must follow each assignment to m_sections, as the models are loaded from it here and do not look
// back at it. The row model reloads the icons inside its existing rows on a rebuild, while the
// flat model is reset as a whole.
void IconCatalog::publish()
{
    m_sectionsModel->setRows(m_sections);
    m_allIconsModel->setIcons(allIcons());
}
