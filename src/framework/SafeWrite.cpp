/*
 * Writes a file through QSaveFile, so the new contents go to a temporary file that replaces the
 * target only on commit. WriteFileSafely checks the target first. WriteAside then writes and
 * checks the target again, and drops the new contents if that second check refuses or finds a
 * different path or identity.
 */
#include "framework/SafeWrite.h"

#include "framework/FileErrors.h"

#include <QSaveFile>

namespace {

QString ChangedMeanwhile()
{
    return QStringLiteral("Файл сменился, пока писалась его новая версия: он оставлен как есть.");
}

} // namespace

QString WriteAside(const WriteTarget& target, WriteRule rule, const FileContentsWriter& write)
{
    // A refused target must not reach this point; WriteFileSafely returns the refusal instead of
    // calling here.
    Q_ASSERT(target.refusal.isEmpty());
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        return FileErrors::DeviceErrorText(file, QFileDevice::OpenError);
    QString failure = write(file);
    // A short write (a disk filling up) keeps its reason to itself; the next
    // write tells it.
    if (failure.isEmpty() && !file.flush())
        failure = FileErrors::DeviceErrorText(file, QFileDevice::WriteError);
    if (failure.isEmpty()) {
        const WriteTarget now = CheckWriteTarget(target.path, rule);
        if (!now.refusal.isEmpty())
            failure = now.refusal;
        else if (now.path != target.path || now.identity != target.identity)
            failure = ChangedMeanwhile();
    }
    if (!failure.isEmpty()) {
        // Cancelling discards the temporary copy and leaves the existing file as it was.
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return FileErrors::DeviceErrorText(file, QFileDevice::WriteError);
    return {};
}

QString WriteFileSafely(const QString& path, WriteRule rule, const FileContentsWriter& write)
{
    const WriteTarget target = CheckWriteTarget(path, rule);
    if (!target.refusal.isEmpty())
        return target.refusal;
    return WriteAside(target, rule, write);
}

FileContentsWriter BytesWriter(const QByteArray& contents)
{
    return [contents](QIODevice& file) {
        // Any count other than the full size, including -1 for an error, counts as a failure.
        return file.write(contents) == contents.size() ? QString()
                                                       : FileErrors::DeviceErrorText(file, QFileDevice::WriteError);
    };
}
