#include "core/catalogue/FileStamp.h"

#include "core/platform/FilePaths.h"

#include <sys/stat.h>

std::optional<FileStamp> StampOf(const QString& path)
{
    struct stat status {};
    if (::stat(PathToNative(path).constData(), &status) != 0)
        return std::nullopt;
    return FileStamp{status.st_size, status.st_mtim.tv_sec, status.st_ino};
}
