#include "core/catalogue/ThumbnailCache.h"

#include "core/image/ThumbnailPng.h"
#include "core/platform/FileErrors.h"
#include "core/platform/FilePaths.h"
#include "core/platform/NativeSaveFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(ThumbnailCache)
};

const QByteArray kUriKey = QByteArrayLiteral("Thumb::URI");
const QByteArray kModifiedKey = QByteArrayLiteral("Thumb::MTime");
const QByteArray kSizeKey = QByteArrayLiteral("Thumb::Size");
const QByteArray kMimeTypeKey = QByteArrayLiteral("Thumb::Mimetype");
const QByteArray kSoftwareKey = QByteArrayLiteral("Software");
// A failure mark holds for one status of the file: mended permissions make
// it stale as a new version of the file does.
const QByteArray kStatusChangedKey = QByteArrayLiteral("Thumb::X-Velmora::CTime");

// The type the package registers for maps.
const QByteArray kMapMimeType = QByteArrayLiteral("application/x-velmora-map");
const QByteArray kSoftware = QByteArrayLiteral("Velmora " VELMORA_VERSION);
const QString kFailureFolder = QStringLiteral("fail/velmora-" VELMORA_VERSION);

QString DefaultCacheHome()
{
    // The XDG base directory rules ignore a relative XDG_CACHE_HOME.
    const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
    if (cacheHome.startsWith('/'))
        return PathFromNative(cacheHome);
    const QByteArray home = qgetenv("HOME");
    return (home.isEmpty() ? QDir::homePath() : PathFromNative(home)) + QStringLiteral("/.cache");
}

// The bytes a file manager leaves as they are in a file's URI; every other
// is written %XX.
bool KeptInUri(unsigned char byte)
{
    constexpr std::string_view kMarks = "-_.!~*'()/&=+$,:@";
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
           || kMarks.find(char(byte)) != std::string_view::npos;
}

QString CacheFileName(const QString& absolutePath)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(ThumbnailCache::FileUri(absolutePath), QCryptographicHash::Md5).toHex() + ".png");
}

QString FolderName(ThumbnailCache::Size size)
{
    return size == ThumbnailCache::Size::Large ? QStringLiteral("large") : QStringLiteral("normal");
}

bool IsNumber(const QByteArray& text, std::int64_t value)
{
    bool ok = false;
    return text.toLongLong(&ok) == value && ok;
}

const QByteArray* TextOf(const ThumbnailCache::Texts& texts, const QByteArray& key)
{
    for (const auto& [name, value] : texts) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// Whether the cache file at `path` was made of the file named by `uri` as it
// is now.
std::optional<ThumbnailCache::Texts> CurrentTexts(const QString& path, const QByteArray& uri, const FileStamp& stamp)
{
    std::optional<ThumbnailCache::Texts> texts = ThumbnailPng::ReadTexts(path);
    if (!texts)
        return std::nullopt;
    const QByteArray* storedUri = TextOf(*texts, kUriKey);
    const QByteArray* modified = TextOf(*texts, kModifiedKey);
    const QByteArray* size = TextOf(*texts, kSizeKey);
    if (!storedUri || *storedUri != uri || !modified || !IsNumber(*modified, stamp.modified)
        || (size && !IsNumber(*size, stamp.size)))
        return std::nullopt;
    return texts;
}

ThumbnailCache::Texts IdentityTexts(const QString& absolutePath, const FileStamp& stamp)
{
    return {{kUriKey, ThumbnailCache::FileUri(absolutePath)}, {kModifiedKey, QByteArray::number(stamp.modified)}};
}

ThumbnailCache::Texts FailureTexts(const QString& absolutePath, const FileStamp& stamp)
{
    ThumbnailCache::Texts texts = IdentityTexts(absolutePath, stamp);
    texts += {{kSizeKey, QByteArray::number(stamp.size)},
              {kStatusChangedKey, QByteArray::number(stamp.statusChanged)},
              {kSoftwareKey, kSoftware}};
    return texts;
}

// Makes the missing folders of `path`, each for its owner only, as the
// cache's folders must be; folders already there are left as they are.
QString MakeFolders(const QString& path)
{
    const QByteArray native = PathToNative(path);
    struct stat status {};
    if (::stat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return {};
    for (qsizetype end = 1; end <= native.size(); ++end) {
        if (end < native.size() && native[end] != '/')
            continue;
        if (::mkdir(native.left(end).constData(), 0700) != 0 && errno != EEXIST) {
            return UserText::tr("Не удалось создать папку миниатюр %1: %2")
                .arg(DisplayPath(PathFromNative(native.left(end))), FileErrors::SystemErrorText(errno));
        }
    }
    return {};
}

// Why the cache file at `path` may not be replaced, or nothing. A cache file
// is ours alone: whatever lies in its place (a link, a FIFO, a stale file) is
// replaced by the rename, and a link is replaced itself, never written
// through. Only a folder and another user's file are left as they are.
QString CacheFileRefusal(const QString& path)
{
    struct stat status {};
    if (::lstat(PathToNative(path).constData(), &status) != 0)
        return {};
    if (S_ISDIR(status.st_mode))
        return UserText::tr("На месте миниатюры папка: она оставлена как есть.");
    if (S_ISREG(status.st_mode) && status.st_uid != ::geteuid())
        return UserText::tr("На месте миниатюры файл другого пользователя: он оставлен как есть.");
    return {};
}

// Writes the cache file at `path` aside, readable by the owner only, and
// renames it over whatever name is there.
QString WriteCacheFileAside(const QString& path, const QImage& picture, const ThumbnailCache::Texts& texts)
{
    NativeSaveFile file(path, Durability::Unsynced);
    QString failure = file.Open();
    // Thumbnails tell which files the user has: for the owner only.
    if (failure.isEmpty() && ::fchmod(file.Device().handle(), 0600) != 0)
        failure = FileErrors::SystemErrorText(errno);
    if (failure.isEmpty())
        failure = ThumbnailPng::Write(file.Device(), picture, texts);
    return failure.isEmpty() ? file.Commit() : failure;
}

bool WriteCacheFile(const QString& path, const QImage& picture, const ThumbnailCache::Texts& texts, QString* error)
{
    QString failure = MakeFolders(QFileInfo(path).path());
    if (failure.isEmpty())
        failure = CacheFileRefusal(path);
    if (failure.isEmpty())
        failure = WriteCacheFileAside(path, picture, texts);
    if (!failure.isEmpty() && error)
        *error = UserText::tr("Миниатюра %1 не записана. %2").arg(DisplayPath(path), failure);
    return failure.isEmpty();
}

// The picture reduced, proportions kept, to fit in `side` x `side`; as it
// is when it fits.
QImage FittedPicture(const QImage& picture, int side)
{
    if (picture.width() <= side && picture.height() <= side)
        return picture;
    const QSize fitted = picture.size().scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ThumbnailCache::ThumbnailCache(const QString& cacheHome)
    : root_((cacheHome.isEmpty() ? DefaultCacheHome() : cacheHome) + QStringLiteral("/thumbnails"))
{}

QByteArray ThumbnailCache::FileUri(const QString& absolutePath)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    QByteArray uri = QByteArrayLiteral("file://");
    for (const char byte : PathToNative(AbsolutePath(absolutePath))) {
        const auto value = static_cast<unsigned char>(byte);
        if (KeptInUri(value)) {
            uri += byte;
        } else {
            uri += '%';
            uri += kHexDigits[value >> 4];
            uri += kHexDigits[value & 0xF];
        }
    }
    return uri;
}

QString ThumbnailCache::ThumbnailPath(const QString& absolutePath, Size size) const
{
    return root_ + u'/' + FolderName(size) + u'/' + CacheFileName(absolutePath);
}

QString ThumbnailCache::FailurePath(const QString& absolutePath) const
{
    return root_ + u'/' + kFailureFolder + u'/' + CacheFileName(absolutePath);
}

std::optional<ThumbnailCache::Found> ThumbnailCache::Find(const QString& absolutePath, const FileStamp& stamp,
                                                          Size size) const
{
    QString path = ThumbnailPath(absolutePath, size);
    std::optional<Texts> texts = CurrentTexts(path, FileUri(absolutePath), stamp);
    if (!texts)
        return std::nullopt;
    return Found{std::move(path), std::move(*texts)};
}

QImage ThumbnailCache::LoadPicture(const QString& thumbnailPath, Size size)
{
    return ThumbnailPng::ReadPicture(thumbnailPath, int(size));
}

bool ThumbnailCache::HasFailure(const QString& absolutePath, const FileStamp& stamp) const
{
    const std::optional<Texts> texts = ThumbnailPng::ReadTexts(FailurePath(absolutePath));
    if (!texts)
        return false;
    const Texts expected = FailureTexts(absolutePath, stamp);
    return std::all_of(expected.cbegin(), expected.cend(), [&texts](const auto& text) {
        const QByteArray* value = TextOf(*texts, text.first);
        return value && *value == text.second;
    });
}

bool ThumbnailCache::Store(const QString& absolutePath, const FileStamp& stamp, Size size, const QImage& picture,
                           const Texts& extra, QString* error) const
{
    if (picture.isNull()) {
        if (error)
            *error = UserText::tr("Миниатюра не записана: картинки нет.");
        return false;
    }
    Texts texts = IdentityTexts(absolutePath, stamp);
    texts += {{kSizeKey, QByteArray::number(stamp.size)}, {kMimeTypeKey, kMapMimeType}, {kSoftwareKey, kSoftware}};
    texts += extra;
    return WriteCacheFile(ThumbnailPath(absolutePath, size), FittedPicture(picture, int(size)), texts, error);
}

void ThumbnailCache::Remove(const QString& absolutePath, Size size) const
{
    ::unlink(PathToNative(ThumbnailPath(absolutePath, size)).constData());
}

bool ThumbnailCache::StoreFailure(const QString& absolutePath, const FileStamp& stamp, QString* error) const
{
    QImage transparent(1, 1, QImage::Format_RGBA8888);
    transparent.fill(Qt::transparent);
    return WriteCacheFile(FailurePath(absolutePath), transparent, FailureTexts(absolutePath, stamp), error);
}
