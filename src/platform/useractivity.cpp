/*
 * Creates the activity from the defaults in its struct, writes it to the debug log as one line and
 * returns it by value.
 */
#include "useractivity.h"
#include <QDebug>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcActivity, "lumora.activity")

QString UserActivity::description() const
{
    // All seven texts are filled in by one arg() call, so a title containing "%3" is printed as it
    // stands.
    return QStringLiteral("<UserActivity type=%1 title=\"%2\" persistentIdentifier=%3 search=%4 prediction=%5 "
                          "phrase=\"%6\" userInfo={intent: %7}>")
        .arg(activityType, title, persistentIdentifier, eligibleForSearch ? u"yes"_qs : u"no"_qs,
             eligibleForPrediction ? u"yes"_qs : u"no"_qs, suggestedInvocationPhrase,
             userInfo.value(QStringLiteral("intent")).toString());
}

UserActivity UserActivity::donateOpenThemes()
{
    UserActivity a;
    qCDebug(lcActivity).noquote() << "User activity donated:" << a.description();
    return a;
}
