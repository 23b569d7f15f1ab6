/*
 * Holds the theme being edited as one draft value that is replaced whole on a change. Setters
 * alter a copy and hand it to apply(), which records the old draft for undo; undo(), redo() and
 * start() manage the history themselves and go straight to show(). show() stores the draft, passes
 * a changed icon size to the preferences, emits changed() and restarts the timer that ends in
 * measureNow().
 */
#include "customthemestate.h"
#include "colors.h"
#include "legibility.h"
#include "sharedobjects.h"
#include <algorithm>

CustomThemeState::CustomThemeState(QObject *parent) : QObject(parent)
{
    // Measured once a burst of changes (a drag, typing) pauses, not on every step of it.
    m_measureTimer.setSingleShot(true);
    m_measureTimer.setInterval(120);
    connect(&m_measureTimer, &QTimer::timeout, this, &CustomThemeState::measureNow);
    setPreferences(PreferencesSingleton::instance);
    scheduleMeasure();
}

void CustomThemeState::setPreferences(preferences *prefs)
{
    // Without this, a replaced preferences object would go on triggering changed() here.
    if (m_prefs)
        disconnect(m_prefs, nullptr, this, nullptr);
    m_prefs = prefs;
    if (m_prefs) {
        // Taken into the draft first, so that show() later compares against the real preference
        // and writes it only on a change.
        m_draft.iconSize = m_prefs->iconSize();
        connect(m_prefs, &preferences::iconSizeChanged, this, &CustomThemeState::changed);
    }
}

void CustomThemeState::setRenderContext(const RenderContext &context)
{
    m_context = context;
    scheduleMeasure();
}

QVariant CustomThemeState::stripeHexes() const
{
    // An absent list becomes an invalid QVariant, while an empty list stays a valid one, so the
    // two can be told apart.
    return m_draft.stripeHexes ? QVariant(*m_draft.stripeHexes) : QVariant();
}

QVariantList CustomThemeState::stripeColors() const
{
    QVariantList out;
    for (const QString &hex : m_draft.stripeHexes.value_or(QStringList{}))
        out << QVariant::fromValue(colorFromHex(hex));
    return out;
}

QVariant CustomThemeState::maskedImage() const
{
    return m_draft.maskedImage ? QVariant(*m_draft.maskedImage) : QVariant();
}

QVariant CustomThemeState::hasForeground() const
{
    return m_draft.hasForeground ? QVariant(*m_draft.hasForeground) : QVariant();
}

QVariant CustomThemeState::foregroundName() const
{
    return m_draft.foregroundName ? QVariant(*m_draft.foregroundName) : QVariant();
}

double CustomThemeState::iconSize() const
{
    // The preference wins while there is one, since it can change outside the editor; the draft's
    // copy serves only without it.
    return m_prefs ? m_prefs->iconSize() : m_draft.iconSize;
}

bool CustomThemeState::lowContrast() const
{
    // 0 means not yet measured and must not raise the warning. With a minimum of 3.0, a ratio of
    // 2.9 is low and 3.0 is not.
    return m_contrast > 0 && m_contrast < Legibility::minimumRatio;
}

void CustomThemeState::setCustomThemeName(const QString &name)
{
    CustomThemeDraft next = m_draft;
    next.customThemeName = name;
    apply(next, QStringLiteral("name"));
}

void CustomThemeState::setBackgroundColor(const QColor &color)
{
    CustomThemeDraft next = m_draft;
    next.backgroundColor = color;
    apply(next, QStringLiteral("backgroundColor"));
}

void CustomThemeState::setIconColor(const QColor &color)
{
    CustomThemeDraft next = m_draft;
    next.iconColor = color;
    apply(next, QStringLiteral("iconColor"));
}

void CustomThemeState::setShadow(bool on)
{
    CustomThemeDraft next = m_draft;
    next.shadow = on;
    apply(next);
}

void CustomThemeState::setOpacity(double value)
{
    CustomThemeDraft next = m_draft;
    next.opacity = std::clamp(value, 0.5, 1.0);
    apply(next, QStringLiteral("opacity"));
}

void CustomThemeState::setIconSize(double value)
{
    CustomThemeDraft next = m_draft;
    next.iconSize = std::clamp(value, 75.0, 115.0);
    apply(next, QStringLiteral("iconSize"));
}

void CustomThemeState::setStartingTheme(const Theme &theme)
{
    start(theme);
}

void CustomThemeState::startBlank()
{
    start(std::nullopt);
}

void CustomThemeState::start(const std::optional<Theme> &theme)
{
    m_startingTheme = theme;
    CustomThemeDraft next = theme ? CustomThemeDraft::remixOf(*theme) : CustomThemeDraft{};
    // A new draft carries the default size of 100; keeping the current one stops show() from
    // writing that default into the shared preference.
    next.iconSize = iconSize();
    // The state the editor opens with: nothing to undo before it.
    m_undo.clear();
    // The history is emptied before show(), because its changed() makes QML read canUndo and
    // canRedo again.
    m_redo.clear();
    m_mergeKey.clear();
    show(next);
    emit startingThemeChanged();
}

void CustomThemeState::setStripeColor(int index, const QColor &color)
{
    if (!m_draft.stripeHexes || index < 0 || index >= m_draft.stripeHexes->size())
        return;
    CustomThemeDraft next = m_draft;
    (*next.stripeHexes)[index] = hexFromColor(color).value_or(QStringLiteral("#FFFFFF"));
    // The index is part of the key, so dragging stripe 0 and then stripe 1 gives two undo steps.
    apply(next, QStringLiteral("stripe%1").arg(index));
}

void CustomThemeState::chooseBackground(const QString &name)
{
    CustomThemeDraft next = m_draft;
    next.imageName = name;
    // The flag follows the name in the same step, so one undo brings both back together.
    next.backgroundImage = !name.isEmpty();
    apply(next);
}

void CustomThemeState::chooseForeground(const QString &name)
{
    CustomThemeDraft next = m_draft;
    next.foregroundName = name;
    next.hasForeground = !name.isEmpty();
    apply(next);
}

void CustomThemeState::chooseMask(const QString &name)
{
    CustomThemeDraft next = m_draft;
    next.maskedImage = name;
    // A fill picture and a shadow do not go together; any change of the picture drops it.
    next.shadow = false;
    apply(next);
}

void CustomThemeState::undo()
{
    if (m_undo.isEmpty())
        return;
    m_redo.append(m_draft);
    // A cleared key makes the next edit a step of its own, even in the field that was edited last.
    m_mergeKey.clear();
    // The entry leaves the list before show() runs, so canUndo is already right when changed() is
    // emitted.
    show(m_undo.takeLast());
}

void CustomThemeState::redo()
{
    if (m_redo.isEmpty())
        return;
    m_undo.append(m_draft);
    m_mergeKey.clear();
    show(m_redo.takeLast());
}

void CustomThemeState::apply(const CustomThemeDraft &next, const QString &mergeKey)
{
    // Setting a value that is already there adds no undo step and leaves the redo list intact.
    if (next == m_draft)
        return;
    // Dragging opacity from 1.0 through 0.9 to 0.8 stores only the 1.0 draft, so one undo returns
    // to the start of the drag. Changes without a key, such as the shadow switch, are stored one
    // by one.
    if (mergeKey.isEmpty() || mergeKey != m_mergeKey)
        m_undo.append(m_draft);
    m_redo.clear();
    m_mergeKey = mergeKey;
    show(next);
}

void CustomThemeState::show(const CustomThemeDraft &next)
{
    // Must be compared before m_draft is overwritten, or the sizes would be equal every time.
    const bool sizeChanged = next.iconSize != m_draft.iconSize;
    m_draft = next;
    if (sizeChanged && m_prefs)
        m_prefs->setIconSize(next.iconSize); // notifies `changed` through the preference
    emit changed();
    scheduleMeasure();
}

void CustomThemeState::scheduleMeasure()
{
    // Starting a running timer begins its interval again, so the measure runs 120 ms after the
    // last change.
    m_measureTimer.start();
}

void CustomThemeState::measureNow()
{
    // Cancels a pending timed measure when this is called directly, which would only repeat the
    // work.
    m_measureTimer.stop();
    // A context set by setRenderContext() comes first, then the shared render settings, then a
    // default one.
    RenderContext context = m_context.value_or(RenderSettingsSingleton::instance
                                                   ? RenderSettingsSingleton::instance->context(1.0)
                                                   : RenderContext{});
    context.iconSizePercent = iconSize();
    const double ratio = Legibility::contrastRatio(m_draft.build(), context);
    if (ratio == m_contrast)
        return;
    m_contrast = ratio;
    emit contrastChanged();
}
