#include "localization.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <memory>

Q_LOGGING_CATEGORY(lcLocale, "lumora.locale")

namespace {
std::unique_ptr<QTranslator> ours;
std::unique_ptr<QTranslator> qts;
// -reverse given: right to left whatever the language. The application object has taken
// the option out of the arguments by now and only left its direction; that is read before
// the first change of ours.
bool reversedByOption()
{
    static const bool reversed = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    return reversed;
}
} // namespace

bool Localization::apply(const QLocale &locale)
{
    QLocale::setDefault(locale);
    for (auto *t : {ours.get(), qts.get()})
        if (t)
            QCoreApplication::removeTranslator(t);
    ours = std::make_unique<QTranslator>();
    const bool found = ours->load(locale, QStringLiteral("lumora"), QStringLiteral("_"), QStringLiteral(":/lumora/i18n"));
    // A language we have no translation of keeps the English texts, whose plural forms
    // (%n) only the English file has.
    if (found || ours->load(QStringLiteral(":/lumora/i18n/lumora_en.qm")))
        QCoreApplication::installTranslator(ours.get());
    qts = std::make_unique<QTranslator>();
    if (qts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qts.get());
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(reversedByOption() || locale.textDirection() == Qt::RightToLeft ? Qt::RightToLeft
                                                                                                              : Qt::LeftToRight);
    qCDebug(lcLocale) << "Locale" << locale.name() << (found ? "translated" : "untranslated");
    return found;
}
