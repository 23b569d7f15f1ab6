/*
 * Turns a theme into an editable draft and a draft into a new theme; the background and icon
 * colours are hex texts in the theme and QColor values in the draft.
 */
#include "customthemedraft.h"
#include "colors.h"

CustomThemeDraft CustomThemeDraft::remixOf(const Theme &start)
{
    CustomThemeDraft d;
    d.customThemeName = start.title + QStringLiteral(" Remix");
    d.backgroundImage = start.usesBackgroundImage();
    d.backgroundColor = colorFromHex(start.backgroundColorOrWhite());
    d.imageName = start.imageName;
    // Kept as an optional, so a start without stripes builds a theme without them.
    d.stripeHexes = start.stripeColorHexes;
    d.iconColor = colorFromHex(start.iconColorOrWhite());
    d.maskedImage = start.maskedImage;
    d.hasForeground = start.hasForeground;
    d.foregroundName = start.foregroundName;
    d.shadow = start.castsShadow();
    d.opacity = start.glyphOpacity();
    return d;
}

Theme CustomThemeDraft::build() const
{
    Theme t;
    t.id = QUuid::createUuid();
    t.title = customThemeName;
    t.iconColor = hexFromColor(iconColor);
    t.backgroundColor = hexFromColor(backgroundColor);
    t.backgroundImage = backgroundImage;
    t.imageName = imageName;
    t.isCustomTheme = true;
    t.hasForeground = hasForeground;
    t.foregroundName = foregroundName;
    t.stripeColorHexes = stripeHexes;
    // The draft holds no angle: a remix starts at 0 whatever its start had.
    t.angle = 0.0;
    t.maskedImage = maskedImage;
    t.shadow = shadow;
    t.opacity = opacity;
    return t;
}
