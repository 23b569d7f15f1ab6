#pragma once
// The "Open Themes" user activity, donated each time the root view is shown.
#include <QString>
#include <QVariantMap>

struct UserActivity {
    QString activityType = QStringLiteral("com.corlandt.orvella.openthemes");
    QString title = QStringLiteral("Open Themes");
    QVariantMap userInfo{{QStringLiteral("intent"), QStringLiteral("OpenThemes")}};
    bool eligibleForSearch = true;
    bool eligibleForPrediction = true;
    QString persistentIdentifier = QStringLiteral("com.corlandt.orvella.openthemes");
    QString suggestedInvocationPhrase = QStringLiteral("Open themes");

    [[nodiscard]] QString description() const;
    // Makes it current and writes "User activity donated: <description>" to the debug log.
    static UserActivity donateOpenThemes();
};
