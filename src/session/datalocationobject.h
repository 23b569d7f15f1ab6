/*
 * Wraps one DataLocation, taken at construction, and exposes its folders as read-only properties.
 * The folder getters ask it again on each call and cache nothing. The properties are CONSTANT with
 * no change signal, so a binding would not notice a later move: the location has to be settled
 * before this object is built.
 */
#pragma once
// The QML face of DataLocation: where the documents, imported icons and imported layers
// live. Set once with the other shared objects.
#include "datalocation.h"
#include <QObject>
#include <QUrl>

class DataLocationObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dataDir READ dataDir CONSTANT)
    Q_PROPERTY(QString documentsDir READ documentsDir CONSTANT)
    Q_PROPERTY(QString customSymbolsDir READ customSymbolsDir CONSTANT)
    Q_PROPERTY(QString customLayersDir READ customLayersDir CONSTANT)
    Q_PROPERTY(QString photoLibraryDir READ photoLibraryDir CONSTANT)
    Q_PROPERTY(QString cacheDir READ cacheDir CONSTANT)
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)

public:
    explicit DataLocationObject(const DataLocation &location, QObject *parent = nullptr)
        : QObject(parent), m_location(location)
    {
    }
    [[nodiscard]] const DataLocation &location() const { return m_location; }
    [[nodiscard]] QString dataDir() const { return m_location.dataDir(); }
    [[nodiscard]] QString documentsDir() const { return m_location.documentsDir(); }
    [[nodiscard]] QString customSymbolsDir() const { return m_location.customSymbolsDir(); }
    [[nodiscard]] QString customLayersDir() const { return m_location.customLayersDir(); }
    [[nodiscard]] QString photoLibraryDir() const { return m_location.photoLibraryDir(); }
    [[nodiscard]] QString cacheDir() const { return m_location.cacheDir(); }
    // Asked of the class, not of m_location, so this folder does not depend on the location held
    // here.
    [[nodiscard]] QUrl picturesFolder() const { return QUrl::fromLocalFile(DataLocation::picturesDir()); }

private:
    // Held by value, so the constructor's argument need not outlive this object.
    DataLocation m_location;
};
