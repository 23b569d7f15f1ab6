#pragma once
// Where the app keeps its state: the documents folder, user defaults and the photo
// library folder. A data folder given at start-up (--data-dir) puts all of it there.
#include <QString>

class DataLocation
{
public:
    // dataDir empty: the platform's app-data location and the user's Pictures folder.
    explicit DataLocation(const QString &dataDir = {});

    [[nodiscard]] QString dataDir() const { return m_dataDir; }
    [[nodiscard]] QString documentsDir() const;
    [[nodiscard]] QString userDefaultsFile() const;
    [[nodiscard]] QString photoLibraryDir() const;
    // Where the photo picker opens: the user's Pictures folder (home when there is none).
    [[nodiscard]] static QString picturesDir();
    [[nodiscard]] QString customSymbolsDir() const;
    [[nodiscard]] QString customLayersDir() const;
    [[nodiscard]] QString cacheDir() const;

private:
    QString m_dataDir;
    bool m_portable = false;
};
