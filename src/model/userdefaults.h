#pragma once
// A typed key-value store kept as one JSON object in a file: a flag reads back as a
// flag, a text as a text. Every write is saved at once, atomically; one that cannot be
// saved is reported.
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

class UserDefaults : public QObject
{
    Q_OBJECT
public:
    explicit UserDefaults(const QString &filePath, QObject *parent = nullptr);

    [[nodiscard]] bool contains(const QString &key) const { return m_values.contains(key); }
    // The stored value with its JSON type (bool, double, string); invalid when absent.
    [[nodiscard]] QVariant value(const QString &key) const;
    [[nodiscard]] QJsonValue rawValue(const QString &key) const { return m_values.value(key); }
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    // Reads, changes and writes one value as one step against the file as it is now, so
    // another process's writes are kept (an absent result removes the key).
    void update(const QString &key, const std::function<QJsonValue(const QJsonValue &)> &change);
    // Takes up what another process wrote since we last read or wrote the file.
    void reload();
    // From now on, reloads whenever another process changes the file; our own writes
    // change nothing.
    void watchFiles();
    [[nodiscard]] QString filePath() const { return m_path; }
    // The file existed but could not be read whole: it was kept aside (or, when even that
    // failed, is left alone and never written) and only what could be salvaged is here.
    [[nodiscard]] bool wasDamaged() const { return m_damaged; }
    // Every change that could not be saved, as "<file>: <reason>", oldest first.
    [[nodiscard]] QStringList failedSaves() const { return m_failedSaves; }

signals:
    void valueChanged(const QString &key);
    // A change could not be written (a full disk, a read-only folder): the file holds what
    // it held before; the new value holds until the process ends.
    void saveFailed(const QString &file, const QString &error);

private:
    // The reason the file could not be written, empty when it was.
    QString save();
    // Takes the file's values when another process changed it; returns the keys that differ.
    QStringList refresh();

    QString m_path;
    QJsonObject m_values;
    bool m_damaged = false;
    bool m_readOnly = false;
    QByteArray m_lastSeen; // the file as we last read or wrote it
    QStringList m_failedSaves;
};
