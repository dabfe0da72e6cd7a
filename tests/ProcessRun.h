#pragma once

#include "PrivatePlaces.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include <unistd.h>

// What a run of the program printed and returned.
struct ProcessResult {
    int status;
    QString out;
    QString errors;
};

// Where a run of the program keeps its settings, its desktop registration and
// its socket, and where it looks for the game: folders of the test's own
// (see PrivatePlaces), never the user's, and no display.
class Sandbox {
public:
    QString DataHome() const { return places_.DataHome(); }
    QString ConfigHome() const { return places_.ConfigHome(); }
    // The system's data folders the run sees, in place of the usual ones.
    void SetSystemDataDirs(const QString& dirs) { systemDataDirs_ = dirs; }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        places_.ApplyTo(environment);
        if (systemDataDirs_)
            environment.insert("XDG_DATA_DIRS", *systemDataDirs_);
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        return environment;
    }

private:
    QTemporaryDir dir_;
    PrivatePlaces places_{dir_.path()};
    std::optional<QString> systemDataDirs_;
};

// Runs `program` (the velmora under test unless told otherwise), in
// `sandbox` if one is given, else in the test's own environment; `inChild`,
// if given, runs in the child just before the program starts.
inline ProcessResult RunProgram(const QString& program, const QStringList& arguments,
                                const std::function<void()>& inChild = {}, const Sandbox* sandbox = nullptr)
{
    QProcess process;
    if (sandbox)
        process.setProcessEnvironment(sandbox->Environment());
    if (inChild)
        process.setChildProcessModifier(inChild);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "still running: " << arguments.join(' ').toStdString();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Qt 6.4's PNG writer leaks a row of pixels when a write fails under it
// (libpng unwinds past its buffer): the leak is Qt's, not the program's.
// While this lives, runs of the program under the sanitizers do not count
// leaks; use it only around runs whose writes are meant to fail.
class QtPngWriterLeakIgnored {
public:
    QtPngWriterLeakIgnored() : saved_(qgetenv("ASAN_OPTIONS"))
    {
        qputenv("ASAN_OPTIONS", saved_.isEmpty() ? "detect_leaks=0" : saved_ + ":detect_leaks=0");
    }
    ~QtPngWriterLeakIgnored()
    {
        if (saved_.isEmpty())
            qunsetenv("ASAN_OPTIONS");
        else
            qputenv("ASAN_OPTIONS", saved_);
    }
    QtPngWriterLeakIgnored(const QtPngWriterLeakIgnored&) = delete;
    QtPngWriterLeakIgnored& operator=(const QtPngWriterLeakIgnored&) = delete;

private:
    QByteArray saved_;
};

inline ProcessResult RunVelmora(const QStringList& arguments, const std::function<void()>& inChild = {})
{
    return RunProgram(VELMORA_EXECUTABLE, arguments, inChild);
}

// Runs the program with arguments as bytes, as a shell passes a name that is
// not UTF-8 (QProcess would hand it over as UTF-8, U+FFFD for each such byte).
inline ProcessResult RunVelmoraWithBytes(const QList<QByteArray>& arguments)
{
    QList<QByteArray> words{QByteArray(VELMORA_EXECUTABLE)};
    words += arguments;
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // The child takes the place QProcess made for it, its output connected,
    // and becomes the program with these very bytes.
    return RunProgram(VELMORA_EXECUTABLE, {}, [&argv] {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    });
}

inline ProcessResult RunVelmora(const QStringList& arguments, const Sandbox& sandbox)
{
    return RunProgram(VELMORA_EXECUTABLE, arguments, {}, &sandbox);
}
