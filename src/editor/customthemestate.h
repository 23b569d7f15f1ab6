#pragma once
// The theme editor's state as QML sees it: the draft's fields, the theme it builds, undo
// and redo of every change back to the state the editor opened with, and the legibility
// note. Continuous changes (typing the name, dragging a slider, moving a colour) of one
// field merge into one undo step until another field changes or endMerge() is called.
#include "customthemedraft.h"
#include "rendercontext.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class preferences;

class CustomThemeState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString customThemeName READ customThemeName WRITE setCustomThemeName NOTIFY changed)
    Q_PROPERTY(bool backgroundImage READ backgroundImage NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY changed)
    Q_PROPERTY(QString imageName READ imageName NOTIFY changed)
    // The stripe colours as hex texts; null when the starting theme had none.
    Q_PROPERTY(QVariant stripeHexes READ stripeHexes NOTIFY changed)
    Q_PROPERTY(bool hasStripes READ hasStripes NOTIFY changed)
    // How many stripe rows there are; it never changes while the editor is open, so rows
    // built from it stay put while their colours change.
    Q_PROPERTY(int stripeCount READ stripeCount NOTIFY changed)
    // The stripes' colours as colours, in order.
    Q_PROPERTY(QVariantList stripeColors READ stripeColors NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor NOTIFY changed)
    // Null when absent, else the text (possibly empty).
    Q_PROPERTY(QVariant maskedImage READ maskedImage NOTIFY changed)
    Q_PROPERTY(bool hasMask READ hasMask NOTIFY changed)
    Q_PROPERTY(QVariant hasForeground READ hasForeground NOTIFY changed)
    Q_PROPERTY(QVariant foregroundName READ foregroundName NOTIFY changed)
    Q_PROPERTY(bool hasForegroundPicture READ hasForegroundPicture NOTIFY changed)
    Q_PROPERTY(bool shadow READ shadow WRITE setShadow NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity NOTIFY changed)
    // The shared icon-size preference; writing it here writes the preference.
    Q_PROPERTY(double iconSize READ iconSize WRITE setIconSize NOTIFY changed)
    // A theme to remix; setting it starts the editor afresh from it (startBlank() without one).
    Q_PROPERTY(Theme startingTheme READ startingTheme WRITE setStartingTheme NOTIFY startingThemeChanged)
    // The theme built from the state now (a fresh id on every change).
    Q_PROPERTY(Theme theme READ theme NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    // Symbol against the background under it; 0 until first measured.
    Q_PROPERTY(double contrastRatio READ contrastRatio NOTIFY contrastChanged)
    Q_PROPERTY(bool lowContrast READ lowContrast NOTIFY contrastChanged)

public:
    explicit CustomThemeState(QObject *parent = nullptr);

    // Where iconSize is kept; the shared preferences by default, none in plain C++ tests.
    void setPreferences(preferences *prefs);
    // The folders and appearance the legibility measure draws with (the shared render
    // settings by default).
    void setRenderContext(const RenderContext &context);

    [[nodiscard]] const CustomThemeDraft &draft() const { return m_draft; }
    [[nodiscard]] QString customThemeName() const { return m_draft.customThemeName; }
    [[nodiscard]] bool backgroundImage() const { return m_draft.backgroundImage; }
    [[nodiscard]] QColor backgroundColor() const { return m_draft.backgroundColor; }
    [[nodiscard]] QString imageName() const { return m_draft.imageName; }
    [[nodiscard]] QVariant stripeHexes() const;
    [[nodiscard]] bool hasStripes() const { return m_draft.hasStripes(); }
    [[nodiscard]] int stripeCount() const { return m_draft.stripeHexes ? int(m_draft.stripeHexes->size()) : 0; }
    [[nodiscard]] QVariantList stripeColors() const;
    [[nodiscard]] QColor iconColor() const { return m_draft.iconColor; }
    [[nodiscard]] QVariant maskedImage() const;
    [[nodiscard]] bool hasMask() const { return m_draft.hasMask(); }
    [[nodiscard]] QVariant hasForeground() const;
    [[nodiscard]] QVariant foregroundName() const;
    [[nodiscard]] bool hasForegroundPicture() const { return m_draft.hasForegroundPicture(); }
    [[nodiscard]] bool shadow() const { return m_draft.shadow; }
    [[nodiscard]] double opacity() const { return m_draft.opacity; }
    [[nodiscard]] double iconSize() const;
    [[nodiscard]] Theme startingTheme() const { return m_startingTheme.value_or(Theme()); }
    [[nodiscard]] Theme theme() const { return m_draft.build(); }
    [[nodiscard]] bool canUndo() const { return !m_undo.isEmpty(); }
    [[nodiscard]] bool canRedo() const { return !m_redo.isEmpty(); }
    [[nodiscard]] double contrastRatio() const { return m_contrast; }
    [[nodiscard]] bool lowContrast() const;

    void setCustomThemeName(const QString &name);
    void setBackgroundColor(const QColor &color);
    void setIconColor(const QColor &color);
    void setShadow(bool on);
    void setOpacity(double value);
    void setIconSize(double value);
    void setStartingTheme(const Theme &theme);
    // Starts the editor afresh on a blank theme.
    Q_INVOKABLE void startBlank();

    // Stripe `index` takes `color`; an unwritable colour becomes white. Length and order stay.
    Q_INVOKABLE void setStripeColor(int index, const QColor &color);
    // The pickers' choices with their follow-up rules; an empty name removes the choice.
    Q_INVOKABLE void chooseBackground(const QString &name);
    Q_INVOKABLE void chooseForeground(const QString &name);
    Q_INVOKABLE void chooseMask(const QString &name);
    // The theme built now, with a fresh id ("Next" hands this on).
    Q_INVOKABLE Theme buildTheme() const { return theme(); }

    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // Ends a continuous change: the next change starts a new undo step.
    Q_INVOKABLE void endMerge() { m_mergeKey.clear(); }
    // Measures legibility now instead of on the next turn of the event loop.
    Q_INVOKABLE void measureNow();

signals:
    void changed();
    void startingThemeChanged();
    void contrastChanged();

private:
    // Makes `next` current as one undo step, merged with the previous one when both
    // carry the same non-empty key.
    void apply(const CustomThemeDraft &next, const QString &mergeKey = {});
    // Makes `next` current without touching the undo history.
    void show(const CustomThemeDraft &next);
    void scheduleMeasure();
    void start(const std::optional<Theme> &theme);

    CustomThemeDraft m_draft;
    QList<CustomThemeDraft> m_undo;
    QList<CustomThemeDraft> m_redo;
    QString m_mergeKey;
    std::optional<Theme> m_startingTheme;
    QPointer<preferences> m_prefs;
    std::optional<RenderContext> m_context;
    double m_contrast = 0.0;
    QTimer m_measureTimer;
};
