#include "app/MapExport.h"

#include "framework/FileErrors.h"
#include "map/AtlasGeometry.h"
#include "map/H2Map.h"

#include <QImageWriter>
#include <QSaveFile>

namespace {

// A picture larger than this is refused rather than risked: 1 GiB of pixels,
// a map of 512 x 512 tiles.
constexpr std::int64_t kMaxPictureBytes = std::int64_t{1} << 30;

} // namespace

QImage RenderWholeMap(const CH2Map& map, const QImage& atlas)
{
    const std::int64_t width = std::int64_t{map.width} * kTileSize;
    const std::int64_t height = std::int64_t{map.height} * kTileSize;
    if (width <= 0 || height <= 0 || width * height * 4 > kMaxPictureBytes)
        return {};
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (!picture.isNull())
        map.DrawTiles(picture, atlas, 0, 0, map.width - 1, map.height - 1);
    return picture;
}

QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path)
{
    const ExportTarget target = CheckExportTarget(path);
    if (!target.refusal.isEmpty())
        return target.refusal;
    if (map.width <= 0 || map.height <= 0)
        return QStringLiteral("На карте нет ни одного тайла: рисовать нечего.");
    const QImage picture = RenderWholeMap(map, atlas);
    if (picture.isNull())
        return QStringLiteral("Карта %1 x %2 слишком велика для картинки.").arg(map.width).arg(map.height);

    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        return FileErrors::DeviceErrorText(file, QFileDevice::OpenError);
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        // A short write (a disk filling up) keeps its reason to itself; the
        // next write tells it.
        file.flush();
        const QString failure = FileErrors::ImageWriterErrorText(writer);
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return FileErrors::DeviceErrorText(file, QFileDevice::WriteError);
    return {};
}
