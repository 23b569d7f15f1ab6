#pragma once
// The UI font the app ships (in Qt resources) and the colour emoji fallback, installed
// once per process for the window, the headless commands and the tests alike.
#include <QString>

namespace AppFonts {

// The shipped UI family and the emoji family that the Debian package provides.
inline const QString uiFamily = QStringLiteral("Inter");
inline const QString emojiFamily = QStringLiteral("Noto Color Emoji");
// Where the shipped font files sit in the resources.
inline const QString resourceDir = QStringLiteral(":/lumora/fonts");

// Registers the shipped font files, makes the UI family the application font and the
// emoji family its fallback. Safe to call again; needs a QGuiApplication. Returns the
// family in effect afterwards.
QString install();

} // namespace AppFonts
