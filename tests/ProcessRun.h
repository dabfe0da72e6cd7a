#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

// What a run of the program printed and returned.
struct ProcessResult {
    int status;
    QString out;
    QString errors;
};

// Where a run of the program keeps its settings, its desktop registration and
// its socket: folders of the test's own, never the user's, and no display.
class Sandbox {
public:
    QString DataHome() const { return dir_.filePath("data"); }
    QString ConfigHome() const { return dir_.filePath("config"); }
    QString RuntimeDir() const { return dir_.path(); }
    // The system's data folders the run sees: none of the machine's unless told.
    void SetSystemDataDirs(const QString& dirs) { systemDataDirs_ = dirs; }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir_.filePath("home"));
        environment.insert("XDG_DATA_DIRS", systemDataDirs_);
        environment.insert("XDG_DATA_HOME", DataHome());
        environment.insert("XDG_CONFIG_HOME", ConfigHome());
        environment.insert("XDG_RUNTIME_DIR", RuntimeDir());
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        return environment;
    }

private:
    QTemporaryDir dir_;
    QString systemDataDirs_ = dir_.filePath("system-data");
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

inline ProcessResult RunVelmora(const QStringList& arguments, const Sandbox& sandbox)
{
    return RunProgram(VELMORA_EXECUTABLE, arguments, {}, &sandbox);
}
