#include "core/platform/NativeSaveFile.h"

#include "core/platform/FileErrors.h"
#include "core/platform/FilePaths.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Tries this many random names before giving up on a folder full of them.
constexpr int kNameAttempts = 100;

QByteArray RandomSuffix()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(".");
    for (int i = 0; i < 6; ++i)
        suffix += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return suffix;
}

} // namespace

NativeSaveFile::NativeSaveFile(const QString& path, Durability durability)
    : target_(PathToNative(path)), durability_(durability)
{}

NativeSaveFile::~NativeSaveFile()
{
    if (!temporary_.isEmpty()) {
        file_.close();
        ::unlink(temporary_.constData());
    }
}

QString NativeSaveFile::Open()
{
    struct stat existing {};
    const bool replacing = ::lstat(target_.constData(), &existing) == 0 && !S_ISLNK(existing.st_mode);
    // A file the user may not write is not replaced behind their back.
    if (replacing && ::access(target_.constData(), W_OK) != 0)
        return FileErrors::SystemErrorText(errno);
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary_ = target_ + RandomSuffix();
        fd = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        return FileErrors::SystemErrorText(error);
    }
    if (replacing)
        ::fchmod(fd, existing.st_mode & 07777);
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileErrors::DeviceErrorText(file_, QFileDevice::OpenError);
    }
    return {};
}

QString NativeSaveFile::Commit()
{
    // A short write (a disk filling up) keeps its reason to itself until the
    // buffer is flushed.
    if (!file_.flush())
        return FileErrors::DeviceErrorText(file_, QFileDevice::WriteError);
    if (durability_ == Durability::Synced && ::fsync(file_.handle()) != 0)
        return FileErrors::SystemErrorText(errno);
    file_.close();
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        return FileErrors::SystemErrorText(errno);
    temporary_.clear();
    return {};
}
