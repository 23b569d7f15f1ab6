#pragma once
// What every fuzz target shares: a Qt application object, a scratch folder, quiet logs,
// and a check that stops the run (so libFuzzer keeps the input) when a promise is broken.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Qt keeps pointers to argc and argv for the whole run, so they must outlive it.
inline void startApplication()
{
    static int argc = 1;
    static char name[] = "lumora-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Warnings about the input are expected by the thousand and say nothing here.
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false\n*.debug=false\n*.info=false"));
}

// A fresh, empty folder for this input (the same path each time, emptied first).
inline QString scratchDir(const QString &name = QStringLiteral("work"))
{
    // Memory-backed when there is one: every save syncs to disk, which would otherwise
    // cost more than the code under test.
    static QTemporaryDir root(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/lumora-fuzz-XXXXXX")
                                                                         : QDir::tempPath() + QStringLiteral("/lumora-fuzz-XXXXXX"));
    const QString path = QDir(root.path()).filePath(name);
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

inline QByteArray input(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
        std::abort();
    }
}

} // namespace fuzz
