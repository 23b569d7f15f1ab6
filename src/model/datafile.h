#pragma once
// How the user's data files are read and written: JSON that keeps every character it was
// given, saves that are atomic and never follow a link out of the data folder, and a lock
// that lets two processes on one folder take turns at a read-change-write.
#include <QByteArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QString>
#include <memory>

namespace datafile {

// Qt's parser drops a U+FEFF that opens a string; written escaped it survives, so every
// one inside the text is read (and written) as "\ufeff". One at the very start stays a
// byte-order mark.
[[nodiscard]] QJsonDocument parse(const QByteArray &text, QJsonParseError *error = nullptr);
[[nodiscard]] QByteArray serialize(const QJsonDocument &doc, QJsonDocument::JsonFormat format);

// True when the path is ours to read and write: absent, a plain file, or a symbolic link
// whose final target is inside `folder`. A link that leaves the folder, or leads nowhere,
// belongs to someone else and is never written through.
[[nodiscard]] bool isOurs(const QString &path, const QString &folder);

// Writes the bytes atomically (a whole new file or the old one), refusing a path that is
// not ours. `error` gets a readable reason on failure.
bool save(const QString &path, const QString &folder, const QByteArray &bytes, QString *error = nullptr);

// Held while a process reads, changes and writes one data file. Waits for another process
// holding it (a lock whose holder died is taken over); when it cannot be had in time the
// work goes on unlocked rather than losing the change, and says so.
class Lock
{
public:
    explicit Lock(const QString &dataFilePath);
    ~Lock();
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;
    [[nodiscard]] bool held() const { return m_held; }

private:
    std::unique_ptr<QLockFile> m_file;
    bool m_held = false;
};

} // namespace datafile
