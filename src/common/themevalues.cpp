#include "themevalues.h"
#include "colors.h"
#include <QJSValue>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcThemeValues, "lumora.themes")

namespace {

// Qt 6.4 cannot turn a JavaScript object into a value type and, handed one for a theme
// argument, copies from nowhere. A theme comes from a model, a singleton or Themes; an
// object written in its place is refused loudly here and reads as a blank theme.
const bool refusesObjects = [] {
    return QMetaType::registerConverter<QJSValue, Theme>([](const QJSValue &value) {
        qCWarning(lcThemeValues).noquote() << "Not a theme:" << value.toString()
                                           << "(make one with Themes.made or take it from a model)";
        return Theme();
    });
}();

} // namespace

Theme ThemeValues::made(const QString &title, const QColor &iconColor, const QColor &backgroundColor) const
{
    const auto hex = [](const QColor &c) { return hexFromColor(c).value_or(QStringLiteral("FFFFFF")); };
    return Theme::made(title, hex(iconColor), hex(backgroundColor));
}
