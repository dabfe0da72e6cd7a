#include "core/desktop/CacheTools.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The tool set up to run on `folder`, silent: its complaints about other
// files of the folder are not ours. No program when the system lacks the tool
// or the folder is not there.
void Prepare(QProcess& process, const QString& tool, const QString& folder)
{
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty() || !QFileInfo(folder).isDir())
        return;
    process.setProgram(path);
    process.setArguments({folder});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

} // namespace

CacheToolRunner WaitingCacheTools(std::chrono::milliseconds timeLimit)
{
    return [timeLimit](const QString& tool, const QString& folder) {
        QProcess process;
        Prepare(process, tool, folder);
        if (process.program().isEmpty())
            return;
        process.start();
        if (!process.waitForFinished(int(timeLimit.count()))) {
            process.kill();
            process.waitForFinished();
        }
    };
}

CacheToolRunner DetachedCacheTools(std::chrono::milliseconds timeLimit)
{
    return [timeLimit](const QString& tool, const QString& folder) {
        QProcess process;
        Prepare(process, tool, folder);
        if (process.program().isEmpty())
            return;
        if (const QString timeout = QStandardPaths::findExecutable(QStringLiteral("timeout")); !timeout.isEmpty()) {
            // timeout -s KILL SECONDS PROGRAM ARGUMENTS...
            process.setArguments(QStringList{QStringLiteral("-s"), QStringLiteral("KILL"),
                                             QString::number(double(timeLimit.count()) / 1000.0), process.program()}
                                 + process.arguments());
            process.setProgram(timeout);
        }
        process.startDetached();
    };
}
