/*
 * Builds the fixed catalogue of themes once, at construction, and answers lookups on it by
 * category name and theme title. A table written as chained calls on a small builder yields the
 * categories, and the constructor then makes a list model for each of them. Nothing here alters
 * the categories afterwards, so the lists, the models and the picture names all describe the same
 * themes. A category has a name, which is the key that lookups compare exactly, and a separate
 * title for display. Lookups walk the categories in table order and stop at the first match, so
 * the order of the table decides which of two equally titled themes is found.
 */
#include "listofthemes.h"
#include <QSet>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// One catalogue entry: white glyph on white, every optional field set, plus what differs.
struct T {
    // The theme being built. The setters change it in place and the conversion below copies it
    // out.
    Theme t;
    // Both colours start out equal, so a row names just what differs from white on white.
    // Monochrome, for instance, calls glyph("000000") alone and so keeps the FFFFFF background.
    explicit T(const QString &title) : t(Theme::made(title, u"FFFFFF"_s, u"FFFFFF"_s)) {}
    // Returns the same object, as the other setters do, so calls can be chained on the temporary
    // in a table row. The setters write separate fields, so their order within a row makes no
    // difference. Colours in the table are six hex digits without a leading '#', in either case,
    // and are stored exactly as written; nothing here checks them.
    T &glyph(const QString &hex) { t.iconColor = hex; return *this; }
    // Together with the title and the picture name, this colour is what
    // jsonLists::recordInstalledTheme compares to recognise a theme already in the favorites.
    // Changing any of the three in a table row makes the theme a different one from a copy saved
    // earlier, which then stays in the list beside the new one.
    T &background(const QString &hex) { t.backgroundColor = hex; return *this; }
    // Sets the flag and the name together, so no row can have one without the other; pictureNames
    // reads the name and never looks at the flag. The background colour is left alone: a row with
    // a picture and no background() call still carries FFFFFF there.
    T &picture(const QString &name) { t.backgroundImage = true; t.imageName = name; return *this; }
    // Leaves the glyph colour and the background as they are, so it combines with either kind of
    // background: Stealth fills over the colour 1C1C1C, Dark Mist over the picture DarkMode.
    T &fill(const QString &name) { t.maskedImage = name; return *this; }
    // As with picture(), flag and name change together, because pictureNames collects the name
    // without asking the flag.
    T &foreground(const QString &name) { t.hasForeground = true; t.foregroundName = name; return *this; }
    // Keeps the colours in the order given, repeats included: Pink Banner passes seven entries
    // made of two alternating colours. The list has to stay within jsonfields::maxListLength, the
    // longest list a record field keeps.
    T &stripes(const QStringList &hexes) { t.stripeColorHexes = hexes; return *this; }
    // Takes no argument because it can only switch the shadow on; a row without this call keeps
    // what Theme::made gave it.
    T &shadow() { t.shadow = true; return *this; }
    // Lets a row stand directly in the braces of a QList<Theme>. It returns a copy, which is
    // needed because the setters hand back a reference to a temporary that is gone once the whole
    // table expression has been evaluated.
    operator Theme() const { return t; } // NOLINT: the table reads better without casts
};

// Featured entries repeat themes of their own categories field for field; only the
// identifiers differ, since every entry is made afresh.
QList<ListOfThemes::Category> buildCatalogue()
{
    // clang-format off
    return {
        {u"FeaturedThemes"_s, u"Featured"_s, {
            T(u"Dark Marble"_s).picture(u"BlackMarble"_s).fill(u"WhiteMarble"_s),
            T(u"Vines"_s).glyph(u"553d34"_s).background(u"f1d0a4"_s).foreground(u"DrawnVines"_s),
            T(u"Dark Lavender"_s).picture(u"DarkMode"_s).fill(u"lavendercloud"_s),
            T(u"Marble"_s).picture(u"WhiteMarble"_s).fill(u"BlackMarble"_s),
            T(u"Black Sand"_s).picture(u"Black Sand"_s),
            T(u"Blurred Light"_s).picture(u"Blurred Light"_s),
            T(u"Pink Ranunculus"_s).background(u"E2B2BB"_s).foreground(u"PinkRanunculus"_s),
            T(u"Pixie"_s).glyph(u"67853f"_s).background(u"e9e0ce"_s),
            T(u"Strawberry"_s).glyph(u"ff9293"_s).background(u"ffedef"_s).foreground(u"DrawnStrawberry"_s),
            T(u"Oceanic Serenity"_s).glyph(u"3498db"_s).background(u"ecf0f1"_s),
            T(u"Vintage"_s).glyph(u"795b3f"_s).background(u"b49c82"_s),
            T(u"Dark Sunrise"_s).picture(u"DarkMode"_s).fill(u"coralsunrise"_s),
            T(u"Dark Gold Bokeh"_s).picture(u"DarkGoldBokeh"_s),
        }},
        {u"DarkModeThemes"_s, u"Dark Mode"_s, {
            T(u"Dark Mist"_s).picture(u"DarkMode"_s).fill(u"seamist"_s),
            T(u"Dark Lavender"_s).picture(u"DarkMode"_s).fill(u"lavendercloud"_s),
            T(u"Dark Sunrise"_s).picture(u"DarkMode"_s).fill(u"coralsunrise"_s),
            T(u"Stealth"_s).background(u"1C1C1C"_s).fill(u"GreyGradient"_s),
            T(u"Gold Metallic"_s).background(u"141414"_s).fill(u"GoldMetallic"_s),
            T(u"Dark Strawberry"_s).picture(u"DarkMode"_s).fill(u"Strawberry Air"_s),
            T(u"Silver Metallic"_s).background(u"141414"_s).fill(u"SilverMetallic"_s),
            T(u"Classic Dark Mode"_s).picture(u"DarkMode"_s),
            T(u"Dark Dreamweb"_s).picture(u"DarkMode"_s).fill(u"Dreamweb"_s),
        }},
        {u"GradientThemes"_s, u"Gradients"_s, {
            T(u"Blurred Light"_s).picture(u"Blurred Light"_s),
            T(u"Lavender Cloud"_s).fill(u"lavendercloud"_s),
            T(u"Coral Sunrise"_s).fill(u"coralsunrise"_s),
            T(u"Dreamweb"_s).picture(u"Dreamweb"_s),
            T(u"Strawberry Air"_s).fill(u"Strawberry Air"_s),
            T(u"Sea Mist"_s).fill(u"seamist"_s),
            T(u"Dark Skies"_s).picture(u"Dark Skies"_s),
            T(u"Celestial Stranger"_s).fill(u"Celestial Whisper"_s),
            T(u"Green Ink"_s).picture(u"Green Ink"_s),
            T(u"Radiant Nebula"_s).fill(u"Radiant Nebula"_s),
            T(u"Blueberry"_s).picture(u"Blueberry"_s),
            T(u"Nuclear Sunset Bloom"_s).fill(u"Nuclear"_s),
            T(u"Seaweed"_s).picture(u"Sailboat"_s),
            T(u"Sunrise"_s).picture(u"Sunrise"_s),
            T(u"Influenza"_s).picture(u"Influenza"_s),
        }},
        {u"NatureThemes"_s, u"Nature"_s, {
            T(u"Neon Sky"_s).picture(u"NeonSky"_s),
            T(u"Golden Hour"_s).picture(u"GoldenClouds"_s),
            T(u"Northern Lights"_s).picture(u"NorthernLights"_s),
            T(u"Pine"_s).picture(u"pinebackground"_s),
            T(u"Water"_s).picture(u"Water"_s),
            T(u"Atmosphere"_s).picture(u"Atmosphere"_s),
            T(u"Milky Way"_s).picture(u"Milky Way"_s),
            T(u"Black Sand"_s).picture(u"Black Sand"_s),
            T(u"Blood Moon"_s).picture(u"BloodMoon"_s),
            T(u"Leaves"_s).picture(u"Leaves"_s),
            T(u"Miami Sunset"_s).picture(u"MiamiSunset"_s),
            T(u"Ice"_s).picture(u"Ice"_s),
            T(u"Rocky Mountain Shadow"_s).picture(u"RockyShadow"_s).shadow(),
            T(u"Conifers"_s).picture(u"Conifers"_s),
            T(u"Lonely Forest"_s).picture(u"LoneForest"_s),
            T(u"Grass"_s).picture(u"Grass"_s),
            T(u"Splash"_s).picture(u"Splash"_s),
            T(u"Jellyfish"_s).picture(u"jellyfish"_s),
        }},
        {u"SolidThemes"_s, u"Solid Colors"_s, {
            T(u"Razzmatazz"_s).background(u"e3256b"_s),
            T(u"Coral"_s).background(u"ff7f4f"_s),
            T(u"Lilac Dream"_s).background(u"b275f7"_s),
            T(u"Sky Blue"_s).background(u"00bfff"_s),
            T(u"Aquamarine"_s).background(u"66ccaa"_s),
            T(u"Pale Violet"_s).background(u"db6f94"_s),
            T(u"Almond"_s).background(u"dab589"_s),
            T(u"Enigmatic Blue"_s).background(u"1a62a1"_s),
            T(u"Neon Fuchsia"_s).background(u"fe4164"_s),
            T(u"Purple"_s).background(u"800080"_s),
            T(u"Sandy Brown"_s).background(u"f1a360"_s),
            T(u"Sea Green"_s).background(u"3cb371"_s),
            T(u"Sunburst Glow"_s).background(u"fac143"_s),
            T(u"Scarlet Ember"_s).background(u"f54343"_s),
            T(u"Crimson"_s).background(u"da153a"_s),
            T(u"Dusty Rose"_s).background(u"d3a1aa"_s),
            T(u"Midnight Noir"_s).background(u"1a1a1a"_s),
            T(u"Stormy Clouds"_s).glyph(u"FFFFFA"_s).background(u"A1A194"_s),
            T(u"Safety Orange"_s).glyph(u"FFFFFA"_s).background(u"FF6600"_s),
            T(u"Maroon"_s).background(u"800000"_s),
            T(u"Jazzberry Jam"_s).background(u"a50b5e"_s),
            T(u"Saffron"_s).background(u"f4c430"_s),
            T(u"Skobeloff"_s).background(u"007474"_s),
            T(u"Oxford Blue"_s).background(u"002147"_s),
            T(u"Pumpkin"_s).background(u"FF7518"_s),
            T(u"Amaranth Purple"_s).background(u"AB274F"_s),
            T(u"Jungle Green"_s).background(u"29AB87"_s),
            T(u"Bittersweet"_s).background(u"FE6F5E"_s),
            T(u"Teal"_s).background(u"008080"_s),
            T(u"Cerise"_s).background(u"DE3163"_s),
            T(u"Rose Red"_s).background(u"C21E56"_s),
            T(u"Dark Spring Green"_s).background(u"177245"_s),
            T(u"Chili Red"_s).background(u"E23D28"_s),
            T(u"Cardinal"_s).background(u"C51E3A"_s),
            T(u"Gunmetal"_s).background(u"2A3439"_s),
            T(u"Pine Green"_s).background(u"01796F"_s),
            T(u"Denim"_s).background(u"1560BD"_s),
            T(u"Pear"_s).background(u"D1E231"_s),
            T(u"School Bus Yellow"_s).background(u"ffd800"_s),
            T(u"Shamrock Green"_s).background(u"009E60"_s),
            T(u"Sunglow"_s).background(u"FFCC33"_s),
            T(u"Imperial Red"_s).background(u"ED2939"_s),
            T(u"Claret"_s).background(u"7F1734"_s),
            T(u"Midnight Green"_s).background(u"004953"_s),
            T(u"Mint"_s).background(u"3EB489"_s),
            T(u"Electric Indigo"_s).background(u"6F00FF"_s),
            T(u"Elementary Blue"_s).background(u"4B61D1"_s),
            T(u"Rusty Red"_s).background(u"DA2C43"_s),
            T(u"Apple Green"_s).background(u"8DB600"_s),
            T(u"Bondi Blue"_s).background(u"0095B6"_s),
            T(u"Telemagenta"_s).background(u"CF3476"_s),
            T(u"Cornflower Blue"_s).background(u"6495ED"_s),
            T(u"Gamboge"_s).background(u"EF9B0F"_s),
            T(u"Lapis Lazuli"_s).background(u"26619C"_s),
            T(u"Castleton Green"_s).background(u"00563B"_s),
            T(u"Folly"_s).background(u"FF004F"_s),
            T(u"Jade"_s).background(u"00A86B"_s),
            T(u"Burgundy"_s).background(u"800020"_s),
            T(u"Buff"_s).background(u"E0AB76"_s),
            T(u"Dark Green"_s).background(u"013220"_s),
            T(u"Mardi Gras"_s).background(u"880085"_s),
            T(u"Cobalt Blue"_s).background(u"0047AB"_s),
            T(u"Indigo Dye"_s).background(u"00416A"_s),
            T(u"Myrtle Green"_s).background(u"317873"_s),
            T(u"Marian Blue"_s).background(u"2B4593"_s),
            T(u"Spring Green"_s).background(u"00FF7F"_s),
            T(u"Viridian"_s).background(u"40826D"_s),
            T(u"Dogwood Rose"_s).background(u"D71868"_s),
            T(u"Orchid"_s).background(u"DA70D6"_s),
            T(u"Zomp"_s).background(u"39a78e"_s),
            T(u"Red Violet"_s).background(u"C71585"_s),
            T(u"Light Sea Green"_s).background(u"20B2AA"_s),
            T(u"Moonstone"_s).background(u"3AA8C1"_s),
            T(u"Neon Blue"_s).background(u"4666FF"_s),
            T(u"Delft Blue"_s).background(u"1F305E"_s),
            T(u"Caribbean Current"_s).background(u"006D6F"_s),
            T(u"Cerulean"_s).background(u"007BA7"_s),
            T(u"Grape"_s).background(u"6F2DA8"_s),
            T(u"Dark Cyan"_s).background(u"008B8B"_s),
            T(u"Robin Egg Blue"_s).background(u"00CCCC"_s),
            T(u"Sea Green"_s).background(u"2E8B57"_s),
            T(u"Azul"_s).background(u"0070BB"_s),
            T(u"Soft Amber"_s).background(u"d4af37"_s),
            T(u"Emerald"_s).background(u"50C878"_s),
            T(u"Tropical Indigo"_s).background(u"9683EC"_s),
            T(u"Fandango"_s).background(u"B53389"_s),
            T(u"Byzantium"_s).background(u"702963"_s),
            T(u"Asparagus"_s).background(u"7BA05B"_s),
            T(u"Azure"_s).background(u"007FFF"_s),
            T(u"Bleu de France"_s).background(u"318CE7"_s),
            T(u"Brunswick Green"_s).background(u"1B4D3E"_s),
            T(u"Medium Slate Blue"_s).background(u"7B68EE"_s),
            T(u"Tomato"_s).background(u"FF6347"_s),
            T(u"Mulberry"_s).background(u"C54B8C"_s),
            T(u"Fire Engine Red"_s).background(u"CE2029"_s),
            T(u"Verdigris"_s).background(u"43B3AE"_s),
            T(u"Onyx"_s).background(u"353839"_s),
        }},
        {u"DrawnThemes"_s, u"Hand-Drawn"_s, {
            T(u"Sprout"_s).glyph(u"8f9a77"_s).background(u"fef8e9"_s).foreground(u"DrawnSprout"_s),
            T(u"Strawberry"_s).glyph(u"ff9293"_s).background(u"ffedef"_s).foreground(u"DrawnStrawberry"_s),
            T(u"Vines"_s).glyph(u"553d34"_s).background(u"f1d0a4"_s).foreground(u"DrawnVines"_s),
            T(u"Drawn Daisy"_s).glyph(u"628758"_s).background(u"ebe49a"_s).foreground(u"CreamFlower"_s),
            T(u"Blush"_s).picture(u"Blush"_s),
            T(u"Blue Flower Doodle"_s).glyph(u"308AB1"_s).background(u"ffffff"_s).foreground(u"BlueFlowers"_s),
            T(u"Sapling"_s).glyph(u"74d47d"_s).background(u"d9ffca"_s).foreground(u"DrawnSapling"_s),
        }},
        {u"FloralThemes"_s, u"Floral"_s, {
            T(u"Blue Daisies"_s).glyph(u"51a5f0"_s).background(u"ffffff"_s).foreground(u"Blue Daisies"_s),
            T(u"Pleasant Meadow"_s).picture(u"Orange Meadow"_s),
            T(u"Lavender"_s).glyph(u"bb66e3"_s).background(u"ffffff"_s).foreground(u"Lavender"_s),
            T(u"Roses"_s).picture(u"Roses"_s),
            T(u"Pink Roses"_s).glyph(u"db416d"_s).background(u"ffffff"_s).foreground(u"Pink Roses"_s),
            T(u"Japanese Watercolor"_s).glyph(u"BF6071"_s).picture(u"Japanese Watercolor"_s),
            T(u"Pink Ranunculus"_s).background(u"E2B2BB"_s).foreground(u"PinkRanunculus"_s),
            T(u"Petal Whisper"_s).glyph(u"977fb7"_s).picture(u"Petal Whisper"_s),
            T(u"Blossom Tapestry"_s).glyph(u"61788C"_s).picture(u"Blossom Tapestry"_s),
            T(u"Blue Daisy Calico"_s).glyph(u"5997b8"_s).picture(u"Blue Daisy Calico"_s),
            T(u"Petals Mosaic"_s).glyph(u"A35F81"_s).picture(u"Petals Mosaic"_s),
            T(u"Eucalyptus"_s).glyph(u"98db65"_s).background(u"ffffff"_s).foreground(u"Eucalyptus"_s),
            T(u"Retro Wallpaper"_s).glyph(u"A54C3D"_s).picture(u"Retro Stems"_s),
            T(u"Rose Fusion"_s).picture(u"Rose Fusion"_s),
            T(u"Cream-Colored Poppy"_s).glyph(u"F5B78E"_s).foreground(u"Poppy"_s),
        }},
        {u"AbstractThemes"_s, u"Abstract"_s, {
            T(u"Marble"_s).picture(u"WhiteMarble"_s).fill(u"BlackMarble"_s),
            T(u"Dark Marble"_s).picture(u"BlackMarble"_s).fill(u"WhiteMarble"_s),
            T(u"Bold Spheres"_s).picture(u"Bold Spheres"_s),
            T(u"Red Fluid Art"_s).picture(u"redfluidspiral"_s),
            T(u"Brickwork"_s).picture(u"Brickwork"_s),
            T(u"Time Dune"_s).picture(u"Black Sand"_s).fill(u"Time"_s),
            T(u"Molten Water"_s).picture(u"MoltenWater"_s),
            T(u"Purple Disks"_s).picture(u"Purple Disks"_s),
            T(u"Atmosphere/Roses"_s).picture(u"Atmosphere"_s).fill(u"Roses"_s),
            T(u"Paint Mix"_s).picture(u"Paint Mix"_s),
            T(u"Orange Fiber"_s).picture(u"Orange Fiber"_s),
            T(u"Violet Waves"_s).picture(u"Violet Waves"_s),
            T(u"Sea of Light"_s).picture(u"StrechedSea"_s),
            T(u"Time"_s).picture(u"Time"_s),
            T(u"Neon Circles"_s).picture(u"Neon Circles"_s),
            T(u"Refraction"_s).picture(u"Refraction"_s),
            T(u"Wave Reflections"_s).picture(u"WaterReflections"_s),
            T(u"Glass Waves"_s).picture(u"Glass Waves"_s),
            T(u"Scaled Scissors"_s).picture(u"Scaled Scissors"_s),
            T(u"Foam Waves"_s).picture(u"Foam Waves"_s),
            T(u"Aluminum"_s).picture(u"Aluminum"_s).shadow(),
            T(u"Diffusion"_s).picture(u"Diffusion"_s),
            T(u"Orange Silk"_s).picture(u"Orange Silk"_s),
        }},
        {u"DuotoneThemes"_s, u"Duotone"_s, {
            T(u"Vintage"_s).glyph(u"795b3f"_s).background(u"b49c82"_s),
            T(u"Pixie"_s).glyph(u"67853f"_s).background(u"e9e0ce"_s),
            T(u"Blue Bubblegum"_s).glyph(u"FFF6EE"_s).background(u"19BDC4"_s),
            T(u"Vintage Red"_s).glyph(u"F06060"_s).background(u"f2ebbf"_s),
            T(u"Green Apple"_s).glyph(u"D6FFBE"_s).background(u"228765"_s),
            T(u"Oceanic Serenity"_s).glyph(u"3498db"_s).background(u"ecf0f1"_s),
            T(u"Experiment A"_s).glyph(u"F2E1AC"_s).background(u"63A69F"_s),
            T(u"Ivory Blaze"_s).glyph(u"F4503B"_s).background(u"fdfcf3"_s),
            T(u"White Chocolate"_s).glyph(u"F2EBBF"_s).background(u"5C4B51"_s),
            T(u"Purple Pillow"_s).glyph(u"5c3fc5"_s).background(u"9aa7fb"_s),
            T(u"Orange Creamsicle"_s).glyph(u"F3FFE2"_s).background(u"EB7F00"_s),
            T(u"Purple Rain"_s).glyph(u"9768D1"_s).background(u"25064D"_s),
            T(u"Cherry Wave"_s).glyph(u"eb5072"_s).background(u"901b12"_s),
            T(u"Healthy Glow"_s).glyph(u"FFDE8D"_s).background(u"DE7047"_s),
            T(u"Garden Pool"_s).glyph(u"4BB5C1"_s).background(u"EDF7F2"_s),
            T(u"Sunburn"_s).glyph(u"FF6F69"_s).background(u"FFCC5C"_s),
            T(u"Mossy Mist"_s).glyph(u"405240"_s).background(u"bbc6ad"_s),
            T(u"Vintage Fossil"_s).glyph(u"5EB299"_s).background(u"FCF5BF"_s),
            T(u"Marine Brochure Blue"_s).glyph(u"0EEAFF"_s).background(u"1b76ff"_s),
            T(u"Soothing Seas"_s).glyph(u"c6d9eb"_s).background(u"658fbd"_s),
            T(u"Crisp Royalty"_s).glyph(u"FFBC67"_s).background(u"455C7B"_s),
            T(u"Turquoise Dawn"_s).glyph(u"ecc864"_s).background(u"337572"_s),
            T(u"Pink Bubblegum"_s).glyph(u"FFF6EE"_s).background(u"EF4089"_s),
            T(u"Prince Harold"_s).glyph(u"da727e"_s).background(u"685c79"_s),
            T(u"Four"_s).glyph(u"edc951"_s).background(u"cc2a36"_s),
            T(u"Storksbill Blues"_s).glyph(u"4FA9B8"_s).background(u"F1F7E2"_s),
            T(u"Summer Daydream"_s).glyph(u"1FCECB"_s).background(u"FFDA66"_s),
            T(u"Buoy"_s).glyph(u"1B2B32"_s).background(u"37646F"_s),
            T(u"Grass Smoothie"_s).glyph(u"CDDE47"_s).background(u"528540"_s),
            T(u"Sunset Slate"_s).glyph(u"f39c12"_s).background(u"2c3e50"_s),
            T(u"Bread Bowl"_s).glyph(u"fedea5"_s).background(u"a59c59"_s),
            T(u"Monochrome"_s).glyph(u"000000"_s),
            T(u"Princess Pink"_s).glyph(u"ff9cb3"_s).background(u"ee2b5e"_s),
            T(u"Pink Lipstick"_s).glyph(u"FF476C"_s).background(u"fda4c5"_s),
            T(u"Downriver"_s).glyph(u"19BDC4"_s).background(u"0C274D"_s),
            T(u"Prize Not Included"_s).glyph(u"cc2a36"_s).background(u"edc951"_s),
            T(u"Raspberry Chocolate"_s).glyph(u"C93482"_s).background(u"3D0D26"_s),
            T(u"Pink Diamond"_s).glyph(u"ffa2ff"_s).background(u"ffffff"_s),
            T(u"Frog Green"_s).glyph(u"65bb65"_s).background(u"bffbaa"_s),
        }},
        {u"LiquidThemes"_s, u"Retro Waves"_s, {
            T(u"Verdant Checkerboard"_s).glyph(u"294C28"_s).picture(u"VerdantChessboard"_s),
            T(u"Miami Milkshake"_s).picture(u"MiamiMilkshake"_s),
            T(u"Lavender Lattice"_s).glyph(u"4E0069"_s).picture(u"LavenderLattice"_s),
            T(u"Retro Currents"_s).glyph(u"2168A6"_s).picture(u"RetroCurrents"_s),
            T(u"Cherry Checkers"_s).glyph(u"A11F1F"_s).picture(u"cherryCheckers"_s),
            T(u"Ocean Drift"_s).picture(u"OceanDrift"_s),
            T(u"Vintage Dream"_s).glyph(u"833600"_s).picture(u"OrangeDream"_s),
        }},
        {u"StripedThemes"_s, u"Stripes"_s, {
            T(u"Six Colors"_s).stripes({u"74c25c"_s, u"fdc333"_s, u"f99427"_s, u"e7514f"_s, u"a856a9"_s, u"25afe3"_s}),
            T(u"Cool Sunset"_s).stripes({u"fe9617"_s, u"e33703"_s, u"174877"_s, u"041941"_s}),
            T(u"Vintage Horizon"_s).stripes({u"F2505D"_s, u"224459"_s, u"60AEBF"_s, u"F2DFD8"_s, u"D96A6A"_s}).shadow(),
            T(u"Noir"_s).stripes({u"F2F2F2"_s, u"D9D9D9"_s, u"A6A6A6"_s, u"595959"_s, u"0D0D0D"_s}).shadow(),
            T(u"Pink Banner"_s).stripes({u"F263A6"_s, u"ffffff"_s, u"F263A6"_s, u"ffffff"_s, u"F263A6"_s, u"ffffff"_s, u"F263A6"_s}).shadow(),
            T(u"Ahoy!"_s).stripes({u"0086c4"_s, u"ffffff"_s, u"0086c4"_s, u"ffffff"_s, u"0086c4"_s, u"ffffff"_s, u"0086c4"_s}).shadow(),
            T(u"Bumblebee"_s).stripes({u"F2C335"_s, u"261D01"_s, u"F2C335"_s, u"261D01"_s, u"F2C335"_s, u"261D01"_s, u"F2C335"_s}).shadow(),
            T(u"Watch"_s).stripes({u"09c6b3"_s, u"fdc502"_s, u"fe4d51"_s, u"ede4cd"_s, u"2d6880"_s}).shadow(),
        }},
        {u"GlitterThemes"_s, u"Glitter"_s, {
            T(u"Pink Salt"_s).picture(u"PinkSalt"_s),
            T(u"Purple Glitter"_s).picture(u"PurpleGlitter"_s),
            T(u"Gold Glitter"_s).picture(u"GoldGlitter"_s),
            T(u"Dark Gold Bokeh"_s).picture(u"DarkGoldBokeh"_s),
            T(u"Purple Glitter Bokeh"_s).picture(u"PurpleGlitterBokeh"_s),
        }},
        {u"PrideThemes"_s, u"Pride"_s, {
            T(u"Stonewall"_s).picture(u"Stonewall"_s),
            T(u"Stonewall (Alt)"_s).fill(u"Stonewall"_s),
            T(u"Pride Gradient"_s).picture(u"pridegradient"_s),
            T(u"Pride Gradient (Alt)"_s).fill(u"pridegradient"_s),
            T(u"Transgender Pride"_s).stripes({u"5ad0fa"_s, u"f5abba"_s, u"ffffff"_s, u"f5abba"_s, u"5ad0fa"_s}).shadow(),
        }},
    };
    // clang-format on
}

} // namespace

// The catalogue is built in the initialiser list because the body below already reads it. Each
// ListOfThemes builds its own, so the theme identifiers differ from one instance to the next.
ListOfThemes::ListOfThemes(QObject *parent) : QObject(parent), m_categories(buildCatalogue())
{
    // One model per category, made once, so model() gives the same pointer each time for a given
    // name. Category names must stay unique in the table: a second category with the same name
    // would replace the first one's entry in m_models, while list() and titleOf() would still
    // answer with the first. Passing this as parent leaves the models to be deleted along with
    // this object. std::as_const keeps the loop from detaching the Qt container it walks.
    for (const Category &c : std::as_const(m_categories))
        m_models.insert(c.name, new ThemeListModel(c.themes, this));
}

// Looks a category up by its name, not its title: "FeaturedThemes" gives the 13 featured themes,
// "Featured" gives an empty list. The result is a reference into this object, so a caller that may
// outlive it has to take a copy.
const QList<Theme> &ListOfThemes::list(const QString &name) const
{
    // Static because a reference to it is returned: a plain local would be destroyed before the
    // caller could read it. All unknown names share this one list.
    static const QList<Theme> none;
    // The loop variable must stay a reference. With a copy of the category, the list returned from
    // inside the loop would refer to something that ends with the iteration.
    for (const Category &c : m_categories)
        if (c.name == name)
            return c.themes;
    return none;
}

// Gives the names in table order, from FeaturedThemes to PrideThemes. Use this for any display
// order, since titles() does not keep it.
QStringList ListOfThemes::listNames() const
{
    QStringList names;
    for (const Category &c : m_categories)
        names << c.name;
    return names;
}

// Maps each category name to its title, for example "LiquidThemes" to "Retro Waves". A QVariantMap
// is sorted by key, so walking it starts at AbstractThemes and not at FeaturedThemes.
QVariantMap ListOfThemes::titles() const
{
    QVariantMap map;
    for (const Category &c : m_categories)
        map.insert(c.name, c.title);
    return map;
}

// Joins the categories in table order without removing repeats. Dark Lavender therefore comes
// twice, once from FeaturedThemes and once from DarkModeThemes, with equal fields but different
// identifiers; code that counts or shows distinct themes has to compare something other than the
// id.
QList<Theme> ListOfThemes::allThemes() const
{
    QList<Theme> all;
    for (const Category &c : m_categories)
        all << c.themes;
    return all;
}

// Finds a theme by its exact title, in one category or, when listName is empty, in all of them.
// The first match wins: "Marble" with no list name gives the featured entry, and with
// "AbstractThemes" the entry of that category, which has another identifier. Within SolidThemes
// the title "Sea Green" stands twice, and the earlier one, with background 3cb371, is returned.
// The result is a copy, so changing it leaves the catalogue as it was.
std::optional<Theme> ListOfThemes::find(const QString &title, const QString &listName) const
{
    for (const Category &c : m_categories) {
        // An empty listName makes the first test false, so no category is skipped.
        if (!listName.isEmpty() && c.name != listName)
            continue;
        for (const Theme &t : c.themes)
            if (t.title == title)
                return t;
    }
    // Reached for an unknown title, for an unknown list name, and for a title that exists but in
    // another category: "Pine" is found in NatureThemes, not in SolidThemes, where "Pine Green" is
    // no match.
    return std::nullopt;
}

// Returns the model made for the category in the constructor. It still belongs to this object, so
// the caller must not delete it.
ThemeListModel *ListOfThemes::model(const QString &listName) const
{
    // An unknown name gets the shared m_noList instead of the null pointer that value() would
    // return without a second argument.
    return m_models.value(listName, m_noList);
}

// Gives the display title of one category without building the whole map of titles().
QString ListOfThemes::titleOf(const QString &listName) const
{
    for (const Category &c : m_categories)
        if (c.name == listName)
            return c.title;
    // An unknown name gives an empty string, so callers can tell it from a real title, none of
    // which is empty.
    return {};
}

// The same search as find(), first match and empty listName included, with the result wrapped for
// callers that work with QVariant.
QVariant ListOfThemes::themeNamed(const QString &title, const QString &listName) const
{
    const auto t = find(title, listName);
    // No match becomes an invalid QVariant, which QML sees as undefined, so a caller can test for
    // it before reading any field.
    return t ? QVariant::fromValue(*t) : QVariant();
}

// Collects the name of each picture the catalogue uses, once, in order of first use. Backgrounds,
// fills and foregrounds are gathered alike, so a picture used in two roles, such as Stonewall as a
// background and as a fill, is listed a single time.
QStringList ListOfThemes::pictureNames() const
{
    QStringList names;
    // Only answers whether a name was already taken. A QSet has no dependable order, so the names
    // themselves are kept in the list.
    QSet<QString> seen;
    auto add = [&](const QString &n) {
        // Empty names have to be dropped here because the calls below turn an unset optional into
        // an empty string. The comparison is exact, so names that differ in case or spacing count
        // as different pictures.
        if (!n.isEmpty() && !seen.contains(n)) {
            seen.insert(n);
            names << n;
        }
    };
    for (const Category &c : m_categories) {
        for (const Theme &t : c.themes) {
            // Within one theme the order is background, fill, foreground. Dark Marble, the first
            // row, adds BlackMarble and then WhiteMarble; when Marble follows with the same two in
            // reverse, neither is added again.
            add(t.imageName);
            add(t.maskedImage.value_or(QString()));
            add(t.foregroundName.value_or(QString()));
        }
    }
    return names;
}
