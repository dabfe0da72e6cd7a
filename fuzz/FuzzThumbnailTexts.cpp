// Reads arbitrary bytes as a file of the shared thumbnail cache, as the
// thumbnail and as the failure mark of one map: their texts, and the picture.

#include "ThumbnailFuzzTarget.h"

#include "core/catalogue/ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir cacheHome;
    static const ThumbnailCache cache(cacheHome.path());
    static const QString paths[] = {cache.ThumbnailPath(kFuzzedMapPath, ThumbnailCache::Size::Large),
                                    cache.FailurePath(kFuzzedMapPath)};
    static const bool foldersMade =
        QDir().mkpath(QFileInfo(paths[0]).path()) && QDir().mkpath(QFileInfo(paths[1]).path());
    if (!foldersMade)
        __builtin_trap();
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            __builtin_trap(); // the fuzzer's own folder must take the file
    }
    if (const auto found = cache.Find(kFuzzedMapPath, kFuzzedMapStamp, ThumbnailCache::Size::Large)) {
        if (found->path != paths[0])
            __builtin_trap();
    }
    const QImage picture = ThumbnailCache::LoadPicture(paths[0], ThumbnailCache::Size::Large);
    if (!picture.isNull() && (picture.width() > 256 || picture.height() > 256))
        __builtin_trap(); // larger than the size allows
    cache.HasFailure(kFuzzedMapPath, kFuzzedMapStamp);
    return 0;
}
