/*
 * Reads a file's status with links followed and packs its size, whole-second modification time,
 * inode and nanosecond status-change time into a FileStamp.
 */
#include "core/catalogue/FileStamp.h"

#include "core/platform/FilePaths.h"

#include <sys/stat.h>

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat status {};
    if (::stat(PathToNative(path).constData(), &status) != 0)
        return std::nullopt;
    return StampOf(status);
}

FileStamp StampOf(const struct stat& status)
{
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    // Seconds are widened to 64 bits before the multiplication by a billion.
    return {status.st_size, status.st_mtim.tv_sec, status.st_ino,
            std::int64_t{status.st_ctim.tv_sec} * kNanoseconds + status.st_ctim.tv_nsec};
}
