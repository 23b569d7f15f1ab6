/*
 * Passes named signals to an analytics client while the user's sharing setting is on, and finds
 * the identifier that client is configured with. sendSignal() and themeInstalled() turn their
 * values into texts and end in send(), which holds the check. m_sharing remembers the state last
 * given to the client, so sharingChanged() can tell a real change from a repeated call. The
 * constructor passes on the sharing state but does not configure the client; configureAtStartup()
 * has to be called for that.
 */
#include "usagesignals.h"
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSignals, "lumora.signals")

UsageSignals::UsageSignals(SharingSetting sharing, AnalyticsClient *client, InfoDictionary info, QObject *parent)
    : QObject(parent), m_sharingSetting(std::move(sharing)), m_client(client), m_info(std::move(info)),
      m_sharing(m_sharingSetting())
{
    // The client must not be null: it is used here at once and kept as a plain pointer.
    m_client->setSharingEnabled(m_sharing);
}

const QStringList &UsageSignals::signalNames()
{
    // Built on the first call and shared from then on. send() compares names exactly, including
    // case, so a new signal needs an entry here to avoid its warning.
    static const QStringList names{
        QStringLiteral("ColorSchemeObserved"),
        QStringLiteral("SettingsOpened"),
        QStringLiteral("compactGallerySettingsChanged"),
        QStringLiteral("hideWallpaperSettingsChanged"),
        QStringLiteral("hideWallpaperThemesToggled"),
        QStringLiteral("hapticFeedbackToggled"),
        QStringLiteral("AntiMaskingFrameToggled"),
        QStringLiteral("VireoCardTapped"),
        QStringLiteral("VireoPromotionDownloadTapped"),
        QStringLiteral("VireoPromotionDismissed"),
        QStringLiteral("VireoPromotionClosed"),
        QStringLiteral("VireoPromotionShown"),
        QStringLiteral("GalleryOpened"),
        QStringLiteral("ThemeFilterSet"),
        QStringLiteral("ThemeInstalled"),
        QStringLiteral("IconSelected"),
        QStringLiteral("CustomThemeEditorOpened"),
        QStringLiteral("CustomWallpaperImported"),
        QStringLiteral("AskForFeedback"),
    };
    return names;
}

void UsageSignals::sharingChanged()
{
    const bool on = m_sharingSetting();
    // Without this, a repeated call while sharing is on would configure the client again.
    if (on == m_sharing)
        return;
    m_sharing = on;
    m_client->setSharingEnabled(on);
    // Turning sharing on configures the client again; turning it off leaves it as it is.
    if (on)
        reconfigureFromInfoDictionary();
}

void UsageSignals::themeInstalled(const InstalledTheme &theme)
{
    send(QStringLiteral("ThemeInstalled"), {{QStringLiteral("themeTitle"), theme.title},
                                            {QStringLiteral("isCustomTheme"), flag(theme.isCustom)},
                                            {QStringLiteral("iconColor"), theme.iconColor},
                                            {QStringLiteral("backgroundColor"), theme.backgroundColor}});
}

void UsageSignals::configureAtStartup(const QProcessEnvironment &env)
{
    // An unset variable and an empty one both fall through to the information dictionary, where a
    // value that is not a string is ignored.
    QString id = env.value(appIdKey);
    if (id.isEmpty()) {
        const QJsonValue v = m_info.value(appIdKey);
        if (v.isString())
            id = v.toString();
    }
    if (!id.isEmpty())
        m_client->configure(id);
    else
        qCInfo(lcSignals) << "No analytics application identifier; analytics left unconfigured";
}

void UsageSignals::reconfigureFromInfoDictionary()
{
    const QJsonValue v = m_info.value(appIdKey);
    if (v.isString())
        m_client->configure(v.toString());
}

void UsageSignals::send(const QString &name, const QMap<QString, QString> &parameters)
{
    // Reads the setting itself rather than m_sharing, so signals stop as soon as it turns off,
    // even before sharingChanged() is called.
    if (!m_sharingSetting())
        return;
    // An unlisted name is only warned about; the signal still goes out.
    if (!signalNames().contains(name))
        qCWarning(lcSignals) << "Unknown signal name" << name;
    qCDebug(lcSignals) << "signal" << name << parameters;
    m_client->send(name, parameters);
}

void UsageSignals::sendSignal(const QString &name, const QVariantMap &parameters)
{
    QMap<QString, QString> texts;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        const QVariant &v = it.value();
        // Other values use QVariant's own text form: 3 becomes "3", and a value without one, such
        // as a map, becomes an empty text.
        texts.insert(it.key(), v.typeId() == QMetaType::Bool ? (v.toBool() ? QStringLiteral("true") : QStringLiteral("false"))
                                                             : v.toString());
    }
    send(name, texts);
}
