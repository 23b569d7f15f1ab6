#pragma once
// Where the app keeps its state: the documents folder, user defaults and the photo
// library folder. `--data-dir DIR` (or LUMORA_DATA_DIR) puts all of it under DIR.
#include <QString>
#include <QStringList>

class DataLocation
{
public:
    // dataDir empty: the platform's app-data location and the user's Pictures folder.
    explicit DataLocation(const QString &dataDir = {});
    // From --data-dir DIR / --data-dir=DIR, else LUMORA_DATA_DIR, else the default.
    [[nodiscard]] static DataLocation fromArguments(const QStringList &arguments);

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
