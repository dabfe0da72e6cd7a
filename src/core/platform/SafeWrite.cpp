/*
 * Writes contents into a NativeSaveFile beside the target. It renames that file over the target
 * only if the open, the writer, the flush and a second CheckWriteTarget all succeed.
 * WriteFileSafely makes the first check. WriteAside repeats it after writing and compares the
 * resolved path and identity, so a name that changed hands in the meantime is left alone.
 */
#include "core/platform/SafeWrite.h"

#include "core/platform/FileErrors.h"
#include "core/platform/NativeSaveFile.h"

#include <QCoreApplication>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(SafeWrite)
};

QString ChangedMeanwhile()
{
    return UserText::tr("Файл сменился, пока писалась его новая версия: он оставлен как есть.");
}

} // namespace

QString WriteAside(const WriteTarget& target, WriteRule rule, const FileContentsWriter& write, Durability durability)
{
    // Precondition: the target came from CheckWriteTarget without a refusal.
    Q_ASSERT(target.refusal.isEmpty());
    NativeSaveFile file(target.path, durability);
    QString failure = file.Open();
    if (failure.isEmpty())
        failure = write(file.Device());
    // A short write (a disk filling up) keeps its reason to itself; the next
    // write tells it.
    if (failure.isEmpty() && !file.Device().flush())
        failure = FileErrors::DeviceErrorText(file.Device(), QFileDevice::WriteError);
    if (failure.isEmpty()) {
        // Run after the contents are written, just before Commit. For example, an identity of the
        // form dev:ino that differs, or one that appears where the file was new, aborts the write.
        const WriteTarget now = CheckWriteTarget(target.path, rule);
        if (!now.refusal.isEmpty())
            failure = now.refusal;
        else if (now.path != target.path || now.identity != target.identity)
            failure = ChangedMeanwhile();
    }
    // On failure, NativeSaveFile's destructor removes the temporary file and the target stays
    // untouched.
    return failure.isEmpty() ? file.Commit() : failure; // the file aside goes with a failure
}

QString WriteFileSafely(const QString& path, WriteRule rule, const FileContentsWriter& write, Durability durability)
{
    const WriteTarget target = CheckWriteTarget(path, rule);
    if (!target.refusal.isEmpty())
        return target.refusal;
    return WriteAside(target, rule, write, durability);
}

FileContentsWriter BytesWriter(const QByteArray& contents)
{
    // Captures the array by value, so the writer outlives the caller's array.
    return [contents](QIODevice& file) {
        // A partial write counts as failure and is reported with the device's error text.
        return file.write(contents) == contents.size() ? QString()
                                                       : FileErrors::DeviceErrorText(file, QFileDevice::WriteError);
    };
}
