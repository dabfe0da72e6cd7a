/*
 * Draws map pictures, writes them to PNG files, and names the files of a batch export.
 * RenderWholeMap keeps the whole picture in memory, under a byte limit. ExportMapPicture and
 * WritePngPicture check the target first, then write through WriteAside; the export streams its
 * rows through the band-by-band PNG writer.
 */
#include "core/image/MapExport.h"

#include "core/image/PngBandWriter.h"
#include "core/map/H2Map.h"
#include "core/platform/FileErrors.h"
#include "core/platform/SafeWrite.h"
#include "core/platform/WriteTarget.h"

#include <QFileInfo>
#include <QSet>

#include <functional>

namespace {

// A picture held whole in memory may be no larger than this: 1 GiB of pixels,
// a map of 512 x 512 tiles at 1:1.
constexpr std::int64_t kMaxPictureBytes = std::int64_t{1} << 30;

} // namespace

QImage RenderWholeMap(const CH2Map& map, const QImage& atlas, int tileSize)
{
    const std::int64_t width = std::int64_t{map.width} * tileSize;
    const std::int64_t height = std::int64_t{map.height} * tileSize;
    // RGB32 takes four bytes a pixel. A map of 512 x 512 tiles of 32 pixels gives 16384 x 16384 x
    // 4 = 1 GiB exactly, which is still allowed. A side of zero or less gives a null image.
    if (width <= 0 || height <= 0 || width * height * 4 > kMaxPictureBytes)
        return {};
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    // A failed allocation leaves the image null, and it is returned as it is.
    if (!picture.isNull())
        map.DrawTiles(picture, atlas, 0, 0, map.width - 1, map.height - 1, tileSize);
    return picture;
}

QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path, int tileSize,
                         const ExportProgress& progress, const MapObjects* objects)
{
    const WriteTarget target = CheckWriteTarget(path, WriteRule::UserChoice);
    if (!target.refusal.isEmpty())
        return target.refusal;
    // The map is refused from its size alone, before any drawing starts.
    if (const QString refusal = ExportRefusal(map.width, map.height, tileSize); !refusal.isEmpty())
        return refusal;
    return WriteAside(target, WriteRule::UserChoice, [&](QIODevice& file) {
        return WriteMapPicturePng(map, atlas, tileSize, file, progress, objects);
    });
}

QString WritePngPicture(const QImage& picture, const QString& path)
{
    const WriteTarget target = CheckWriteTarget(path, WriteRule::UserChoice);
    if (!target.refusal.isEmpty())
        return target.refusal;
    return WriteAside(target, WriteRule::UserChoice, [&](QIODevice& file) { return WritePngImage(picture, file); });
}

QStringList ExportDirPictureNames(const QStringList& mapFiles)
{
    QSet<QString> taken; // lower case
    QStringList names;
    for (const QString& file : mapFiles) {
        const QFileInfo info(file);
        const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
        QString name = base + QStringLiteral(".png");
        // Names are compared in lower case: maps a.h2m and A.H2M become a.png and A-2.png.
        for (int n = 2; taken.contains(name.toLower()); ++n)
            name = QStringLiteral("%1-%2.png").arg(base).arg(n);
        taken.insert(name.toLower());
        names += name;
    }
    return names;
}
