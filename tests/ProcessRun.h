#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// What a run of the program printed and returned.
struct ProcessResult {
    int status;
    QString out;
    QString errors;
};

// Runs `program` (the velmora under test unless told otherwise); `inChild`,
// if given, runs in the child just before the program starts.
inline ProcessResult RunProgram(const QString& program, const QStringList& arguments,
                                const std::function<void()>& inChild = {})
{
    QProcess process;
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
