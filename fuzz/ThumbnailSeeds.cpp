// Writes the seeds of the thumbnail fuzzer into the folder given: current
// thumbnails of its map in each kind of PNG pixel (indexed, grey, 16-bit,
// with and without alpha), the program's own among them, and a failure mark.

#include "ThumbnailFuzzTarget.h"

#include "core/catalogue/ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

QImage Gradient(QImage::Format format)
{
    QImage picture(24, 16, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 10, y * 15, 128, 255 - x * y));
    }
    return picture.convertToFormat(format);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: thumbnail-seeds FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QDir seeds(folder);
    QDir().mkpath(folder);
    const QByteArray uri = ThumbnailCache::FileUri(kFuzzedMapPath);
    const QByteArray modified = QByteArray::number(kFuzzedMapStamp.modified);

    // Qt's writer makes every kind of pixel, with the texts as tEXt chunks.
    const struct {
        const char* name;
        QImage::Format format;
    } kinds[] = {
        {"indexed.png", QImage::Format_Indexed8},   {"grey.png", QImage::Format_Grayscale8},
        {"grey16.png", QImage::Format_Grayscale16}, {"rgb.png", QImage::Format_RGB32},
        {"rgba64.png", QImage::Format_RGBA64},
    };
    for (const auto& kind : kinds) {
        QImage picture = Gradient(kind.format);
        picture.setText("Thumb::URI", QString::fromLatin1(uri));
        picture.setText("Thumb::MTime", QString::fromLatin1(modified));
        if (!picture.save(seeds.filePath(kind.name), "PNG"))
            return 1;
    }

    // The program's own, and its failure mark, taken from a cache of the seeds' own.
    const ThumbnailCache cache(seeds.filePath("cache"));
    if (!cache.Store(kFuzzedMapPath, kFuzzedMapStamp, ThumbnailCache::Size::Large, Gradient(QImage::Format_ARGB32),
                     {{"Thumb::X-Velmora::Name", "Island"}})
        || !cache.StoreFailure(kFuzzedMapPath, kFuzzedMapStamp))
        return 1;
    // A rebuild writes the seeds again, and a rename replaces no file.
    const QString own = seeds.filePath("own.png");
    const QString failure = seeds.filePath("failure.png");
    QFile::remove(own);
    QFile::remove(failure);
    const bool moved = QFile::rename(cache.ThumbnailPath(kFuzzedMapPath, ThumbnailCache::Size::Large), own)
                       && QFile::rename(cache.FailurePath(kFuzzedMapPath), failure);
    QDir(seeds.filePath("cache")).removeRecursively();
    return moved ? 0 : 1;
}
