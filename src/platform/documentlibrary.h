#pragma once
// The documents that ship with the app (privacy policy, terms of use), read by their
// address so that the app's own viewer shows them offline. Only our bundled documents
// are read: any other address gives nothing.
#include <QObject>
#include <QString>
#include <QUrl>

class DocumentLibrary : public QObject
{
    Q_OBJECT
public:
    // Where bundled documents live among the resources.
    static inline const QString folder = QStringLiteral(":/lumora/documents/");

    using QObject::QObject;

    // True for the address of a bundled document that can be read.
    [[nodiscard]] Q_INVOKABLE bool has(const QUrl &address) const;
    // The document's Markdown text; empty when it is not one of ours.
    [[nodiscard]] Q_INVOKABLE QString text(const QUrl &address) const;
    // Its first top-level heading, shown as the viewer's title; empty without one.
    [[nodiscard]] Q_INVOKABLE QString title(const QUrl &address) const;

private:
    // The resource path of a bundled document's address, empty for anything else.
    [[nodiscard]] static QString resourcePath(const QUrl &address);
};
