#pragma once
// Every outside address the app uses (support mail, the legal documents, the symbol
// request form, store pages), read from one resource file so none is written twice.
#include <QJsonObject>
#include <QObject>
#include <QString>

class LinkAddresses : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString supportMail READ supportMail CONSTANT)
    Q_PROPERTY(QString privacyPolicy READ privacyPolicy CONSTANT)
    Q_PROPERTY(QString termsOfUse READ termsOfUse CONSTANT)
    Q_PROPERTY(QString symbolRequestForm READ symbolRequestForm CONSTANT)
    Q_PROPERTY(QString reviewPage READ reviewPage CONSTANT)
    Q_PROPERTY(QString vireoStorePage READ vireoStorePage CONSTANT)
    Q_PROPERTY(QString shortcutsStorePage READ shortcutsStorePage CONSTANT)

public:
    static inline const QString defaultFile = QStringLiteral(":/lumora/addresses.json");

    explicit LinkAddresses(const QString &path = defaultFile, QObject *parent = nullptr);
    explicit LinkAddresses(const QJsonObject &values, QObject *parent = nullptr);

    // The address under `key`; empty when the file lacks it (a link then opens nothing).
    [[nodiscard]] QString value(const QString &key) const;

    [[nodiscard]] QString supportMail() const { return value(QStringLiteral("supportMail")); }
    [[nodiscard]] QString privacyPolicy() const { return value(QStringLiteral("privacyPolicy")); }
    [[nodiscard]] QString termsOfUse() const { return value(QStringLiteral("termsOfUse")); }
    [[nodiscard]] QString symbolRequestForm() const { return value(QStringLiteral("symbolRequestForm")); }
    [[nodiscard]] QString reviewPage() const { return value(QStringLiteral("reviewPage")); }
    [[nodiscard]] QString vireoStorePage() const { return value(QStringLiteral("vireoStorePage")); }
    [[nodiscard]] QString shortcutsStorePage() const { return value(QStringLiteral("shortcutsStorePage")); }

private:
    QJsonObject m_values;
};
