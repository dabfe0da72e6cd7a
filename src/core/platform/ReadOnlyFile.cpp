/*
 * Opens a path for reading only when it names a regular file, and throws CFileException with a
 * reason in user-facing words otherwise. On Unix the type is checked on the descriptor already
 * opened, which is then switched back to blocking and handed to the QFile. Elsewhere QFileInfo is
 * checked before Qt opens the path.
 */
#include "core/platform/ReadOnlyFile.h"

#include "core/platform/Exceptions.h"
#include "core/platform/FileErrors.h"
#include "core/platform/FilePaths.h"
#include "core/platform/FrameworkStrings.h"

#include <QFile>
#include <QString>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

#ifdef Q_OS_UNIX

void OpenRegularFileForReading(QFile& file, const QString& path)
{
    // Non-blocking, so that opening a FIFO without a writer returns at once;
    // the type is then checked on the open descriptor, leaving no window for
    // the path to change in between.
    const QByteArray native = PathToNative(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw CFileException(FileErrors::SystemErrorText(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        // If fstat itself fails, status stays zeroed and the message is that the path is not a
        // regular file.
        throw CFileException(S_ISDIR(status.st_mode) ? FileErrors::SystemErrorText(EISDIR)
                                                     : FrameworkStrings::NotARegularFile());
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle gives the descriptor to the QFile. If the open fails, the descriptor is
    // still ours and is closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw CFileException(FileErrors::DeviceErrorText(file, QFileDevice::OpenError));
    }
}

#else

void OpenRegularFileForReading(QFile& file, const QString& path)
{
    // A missing path passes this check, so that the open below reports it with the system's
    // reason.
    if (QFileInfo(path).exists() && !QFileInfo(path).isFile())
        throw CFileException(FrameworkStrings::NotARegularFile());
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CFileException(FileErrors::DeviceErrorText(file, QFileDevice::OpenError));
}

#endif
