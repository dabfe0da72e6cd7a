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

inline ProcessResult RunVelmora(const QStringList& arguments, const std::function<void()>& inChild = {})
{
    return RunProgram(VELMORA_EXECUTABLE, arguments, inChild);
}
