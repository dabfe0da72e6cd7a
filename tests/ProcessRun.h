#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// What a run of the program printed and returned.
struct ProcessResult {
    int status;
    QString out;
    QString errors;
};

inline ProcessResult RunVelmora(const QStringList& arguments)
{
    QProcess process;
    process.start(VELMORA_EXECUTABLE, arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
