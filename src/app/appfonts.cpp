/*
 * Registers the shipped fonts once per process and makes the UI family the application font. Two
 * static flags carry the result from the first call to later ones, which only set the font again.
 */
#include "appfonts.h"
#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace AppFonts {

QString install()
{
    // Qt's font database needs a GUI application. Returning before the flags are touched lets a
    // later call, with one in place, still register the fonts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    static bool registered = false;
    static bool shipped = false;
    if (!registered) {
        registered = true;
        const QStringList files = QDir(resourceDir).entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files);
        for (const QString &file : files) {
            // A negative id means Qt could not load the file; the remaining files are still tried.
            const int id = QFontDatabase::addApplicationFont(resourceDir + u'/' + file);
            if (id < 0)
                qWarning() << "Error loading font: " << file;
            else if (QFontDatabase::applicationFontFamilies(id).contains(uiFamily))
                shipped = true;
        }
        if (!shipped)
            qWarning() << "UI font missing from the resources; using the system font";
        // Whatever fontconfig would pick for a missing glyph varies by machine; emoji such
        // as the empty-state 👀 should always come from the colour font.
        if (shipped && QFontDatabase::families().contains(emojiFamily))
            QFont::insertSubstitution(uiFamily, emojiFamily);
    }
    // Runs on every call, and copies the current font so that its size and weight are kept.
    if (shipped) {
        QFont font = QGuiApplication::font();
        font.setFamily(uiFamily);
        QGuiApplication::setFont(font);
    }
    return QGuiApplication::font().family();
}

} // namespace AppFonts
