/*
 * Decides where a write to a name would land and whether it may happen. The name is resolved
 * through links to a real path, and an existing file's identity is recorded. A refusal is set for
 * a map name or map contents, a folder, a non-regular file, or, for program files, a link to
 * another name or a file owned by someone else. The refusal texts depend on the WriteRule through
 * TextsFor. On Unix the work is done on native bytes with lstat, readlink, realpath and a
 * non-blocking read; elsewhere QFileInfo resolves the name.
 */
#include "core/platform/WriteTarget.h"

#include "core/platform/FileErrors.h"
#include "core/platform/FilePaths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(WriteTarget)
};

// What the user is told, by whose choice the file is: a picture's name was
// typed by the user, who chooses again; the program's own files are left as
// they are.
struct RefusalTexts {
    QString mapName; // the given name has a map's extension
    QString mapHere; // %1: the map the name leads to
    QString directory;
    QString notRegular;
};

// UserChoice gets texts asking the user to choose again. Every other rule gets the texts that
// leave the program's own files as they are.
RefusalTexts TextsFor(WriteRule rule)
{
    if (rule == WriteRule::UserChoice)
        return {
            UserText::tr("Картинку нельзя записать в файл карты: выберите имя с расширением .png."),
            UserText::tr("Картинка легла бы в файл карты %1, а карта никогда не заменяется картинкой. Выберите "
                         "другое имя."),
            UserText::tr("Это папка: картинку можно записать только в обычный файл."),
            UserText::tr("Это не обычный файл (канал, устройство или сокет): картинку можно записать только в "
                         "обычный файл."),
        };
    return {
        UserText::tr("Это имя файла карты, а карта никогда не заменяется."),
        UserText::tr("На этом месте файл карты %1, а карта никогда не заменяется."),
        UserText::tr("На этом месте папка, а не файл: она оставлена как есть."),
        UserText::tr("На этом месте не обычный файл (канал, устройство или сокет): он оставлен как есть."),
    };
}

QString ForeignLinkRefusal(const QString& target)
{
    return UserText::tr("Это ссылка на чужой файл %1: он оставлен как есть.").arg(target);
}

QString ForeignOwnerRefusal(const QString& target)
{
    return UserText::tr("Файл %1 принадлежит другому пользователю: он оставлен как есть.").arg(target);
}

} // namespace

const QStringList& MapFileExtensions()
{
    // Compared without regard to case by IsMapFileName, so "A.MP2" counts.
    static const QStringList extensions{"mp2", "mx2", "h2c", "hxc"};
    return extensions;
}

bool IsMapFileName(const QString& path)
{
    // The suffix is taken after the last dot: "a.b.mp2" gives "mp2", and a name with no dot is
    // never a map name.
    return MapFileExtensions().contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

#ifdef Q_OS_UNIX

namespace {

// Links are followed at most this far, as the system itself does.
constexpr int kMaxLinks = 40;

// path is the real path, or the real folder plus the name for a new file. exists is set only when
// the final object was found. status comes from the last lstat. error holds an errno, or 0 on
// success.
struct Resolved {
    QByteArray path;
    bool exists = false;
    struct stat status {};
    int error = 0;
};

// For example: "a" gives ".", "/a" gives "/", and "/x/y" gives "/x".
QByteArray ParentOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// "/x/y" gives "y", and "x" gives "x". A path ending in a slash gives an empty name.
QByteArray NameOf(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

// realpath allocates the result itself, and it is freed here. error is written only on failure, so
// the caller starts it at 0.
QByteArray RealPath(const QByteArray& path, int& error)
{
    char* real = ::realpath(path.constData(), nullptr);
    if (!real) {
        error = errno;
        return {};
    }
    QByteArray result(real);
    std::free(real);
    return result;
}

// The target of the link at `path`, however long (some file systems report
// no length for their links).
bool ReadLink(const QByteArray& path, QByteArray& target, int& error)
{
    // A result as long as the buffer may be cut short, so the size doubles and the read repeats.
    // For example, a 300-byte target returns 256 from the first try, then fits in 512.
    for (qsizetype size = 256;; size *= 2) {
        target.resize(size);
        const ssize_t length = ::readlink(path.constData(), target.data(), static_cast<size_t>(size));
        if (length < 0) {
            error = errno;
            return false;
        }
        if (length < size) {
            target.truncate(length);
            return true;
        }
    }
}

// Follows `path` the way the system would on a rename over it: every link to
// its end, then the folders' links and `..` through realpath. A name that does
// not exist resolves to its folder's real path and the name.
Resolved Resolve(QByteArray current)
{
    Resolved result;
    // Follows up to kMaxLinks links. If the lstat after the 40th link still finds a link, the
    // result is ELOOP.
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        if (::lstat(current.constData(), &result.status) != 0) {
            // Only a missing final name means a new file. Any other failure, such as a denied
            // search permission, is reported.
            if (errno != ENOENT) {
                result.error = errno;
                return result;
            }
            const QByteArray name = NameOf(current);
            // A trailing slash, ".", or ".." cannot name a new file.
            if (name.isEmpty() || name == "." || name == "..") {
                result.error = ENOENT;
                return result;
            }
            // The folder must exist: realpath's errno is kept otherwise.
            const QByteArray folder = RealPath(ParentOf(current), result.error);
            if (!result.error)
                result.path = (folder == "/" ? folder : folder + '/') + name;
            return result;
        }
        if (!S_ISLNK(result.status.st_mode)) {
            // realpath resolves the folders' links and "..". exists is true only if that
            // succeeded.
            result.path = RealPath(current, result.error);
            result.exists = !result.error;
            return result;
        }
        QByteArray target;
        if (!ReadLink(current, target, result.error))
            return result;
        // A relative link target is taken from the link's folder: "/a/b" pointing to "c" becomes
        // "/a/c".
        current = target.startsWith('/') ? target : ParentOf(current) + '/' + target;
    }
    result.error = ELOOP;
    return result;
}

bool StartsWithMapMagic(const char bytes[4])
{
    return bytes[0] == '\x5C' && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0;
}

// Why an existing file may not be replaced, or nothing.
QString ExistingFileRefusal(const Resolved& resolved, const QString& shownPath, WriteRule rule)
{
    const RefusalTexts texts = TextsFor(rule);
    if (S_ISDIR(resolved.status.st_mode))
        return texts.directory;
    if (!S_ISREG(resolved.status.st_mode))
        return texts.notRegular;
    // Only program files are refused for another owner, compared against the effective user id.
    if (rule == WriteRule::ProgramFile && resolved.status.st_uid != ::geteuid())
        return ForeignOwnerRefusal(shownPath);
    // Opened without blocking and checked again on the descriptor, in case
    // the name has changed hands since.
    const int fd = ::open(resolved.path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileErrors::SystemErrorText(errno);
    struct stat status {};
    QString refusal;
    // Non-zero fill, and together with the check that got is 4, a file shorter than four bytes
    // never counts as a map.
    char bytes[4] = {1, 1, 1, 1};
    qsizetype got = 0;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        refusal = texts.notRegular;
    } else {
        // Retries reads interrupted by a signal, and stops at end of file or on an error. An error
        // becomes the refusal.
        while (got < 4) {
            const ssize_t n = ::read(fd, bytes + got, static_cast<size_t>(4 - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                refusal = FileErrors::SystemErrorText(errno);
            if (n <= 0)
                break;
            got += n;
        }
    }
    ::close(fd);
    // Contents decide as well as names, so a map under any name is never replaced.
    if (refusal.isEmpty() && got == 4 && StartsWithMapMagic(bytes))
        refusal = texts.mapHere.arg(shownPath);
    return refusal;
}

} // namespace

WriteTarget CheckWriteTarget(const QString& name, WriteRule rule)
{
    // An empty name is refused with the system's text for a missing file.
    if (name.isEmpty())
        return {{}, FileErrors::SystemErrorText(ENOENT), {}};
    const RefusalTexts texts = TextsFor(rule);
    // The given name is checked before resolving. The resolved name is checked again below, so a
    // link with a picture name that leads to a map is also caught.
    if (IsMapFileName(name))
        return {{}, texts.mapName, {}};
    const Resolved resolved = Resolve(PathToNative(name));
    if (resolved.error)
        return {{}, FileErrors::SystemErrorText(resolved.error), {}};
    WriteTarget target;
    target.path = PathFromNative(resolved.path);
    if (resolved.exists) {
        // The identity is "device:inode", and only an existing file has one. A new name keeps it
        // empty, so a file that appears before the second check differs.
        target.identity = QStringLiteral("%1:%2")
                              .arg(std::uint64_t{resolved.status.st_dev})
                              .arg(std::uint64_t{resolved.status.st_ino});
    }
    if (IsMapFileName(target.path))
        target.refusal = texts.mapHere.arg(target.path);
    else if (rule == WriteRule::ProgramFile && NameOf(resolved.path) != NameOf(PathToNative(name)))
        target.refusal = ForeignLinkRefusal(target.path);
    else if (resolved.exists)
        target.refusal = ExistingFileRefusal(resolved, target.path, rule);
    return target;
}

#else

// Elsewhere, Qt's resolution: links followed, then the canonical path.
WriteTarget CheckWriteTarget(const QString& name, WriteRule rule)
{
    const RefusalTexts texts = TextsFor(rule);
    if (IsMapFileName(name))
        return {{}, texts.mapName, {}};
    QFileInfo info(name);
    // Follows at most 40 links, as the Unix version does.
    for (int hop = 0; hop < 40 && info.isSymLink(); ++hop)
        info.setFile(info.symLinkTarget());
    WriteTarget target;
    target.path = info.exists() ? info.canonicalFilePath()
                                : QFileInfo(info.absolutePath()).canonicalFilePath() + '/' + info.fileName();
    // With no device and inode here, the identity is the canonical path in lower case. A new file
    // gets an empty identity.
    target.identity = info.exists() ? target.path.toLower() : QString();
    if (IsMapFileName(target.path)) {
        target.refusal = texts.mapHere.arg(target.path);
    } else if (rule == WriteRule::ProgramFile
               && QFileInfo(target.path).fileName().compare(QFileInfo(name).fileName(), Qt::CaseInsensitive) != 0) {
        target.refusal = ForeignLinkRefusal(target.path);
    } else if (info.exists() && info.isDir()) {
        target.refusal = texts.directory;
    } else if (info.exists() && !info.isFile()) {
        target.refusal = texts.notRegular;
    } else if (info.exists()) {
        QFile file(target.path);
        if (!file.open(QIODevice::ReadOnly))
            target.refusal = FileErrors::DeviceErrorText(file, QFileDevice::OpenError);
        else if (file.read(4) == QByteArray("\x5C\0\0\0", 4))
            target.refusal = texts.mapHere.arg(target.path);
    }
    return target;
}

#endif
