/*
 * Decides whether a whole map fits in one PNG, renders every tile into one picture and writes it.
 * ExportMapPicture runs the target check, then the size check, then rendering, then an atomic
 * write. The first failure ends it and returns its text; an empty string means the picture was
 * written.
 */
#include "app/MapExport.h"

#include "framework/FileErrors.h"
#include "map/AtlasGeometry.h"
#include "map/H2Map.h"

#include <QImageWriter>
#include <QSaveFile>

namespace {

// PNG allows at most this many pixels on a side (libpng's limit).
constexpr std::int64_t kMaxPngSide = 1'000'000;
// A picture larger than this is refused rather than risked: 1 GiB of pixels,
// a map of 512 x 512 tiles.
constexpr std::int64_t kMaxPictureBytes = std::int64_t{1} << 30;

} // namespace

QString ExportRefusal(std::int32_t width, std::int32_t height)
{
    if (width <= 0 || height <= 0)
        return QStringLiteral("На карте нет ни одного тайла: рисовать нечего.");
    // Widened to 64 bits before multiplying, so a huge tile count cannot overflow. Both sides are
    // at most a million when the byte check runs, so that product also fits.
    const std::int64_t pixelsWide = std::int64_t{width} * kTileSize;
    const std::int64_t pixelsHigh = std::int64_t{height} * kTileSize;
    if (pixelsWide > kMaxPngSide || pixelsHigh > kMaxPngSide) {
        return QStringLiteral("Карта %1 x %2 слишком велика для PNG: её картинка была бы %3 x %4 точек, а PNG "
                              "допускает не больше 1 000 000 точек по каждой стороне.")
            .arg(width)
            .arg(height)
            .arg(pixelsWide)
            .arg(pixelsHigh);
    }
    if (pixelsWide * pixelsHigh * 4 > kMaxPictureBytes) {
        return QStringLiteral("Карта %1 x %2 слишком велика: её картинка заняла бы больше 1 ГиБ памяти.")
            .arg(width)
            .arg(height);
    }
    return {};
}

QImage RenderWholeMap(const CH2Map& map, const QImage& atlas)
{
    if (!ExportRefusal(map.width, map.height).isEmpty())
        return {};
    QImage picture(map.width * kTileSize, map.height * kTileSize, QImage::Format_RGB32);
    // A null picture means the allocation failed, and the caller reports it as lack of memory.
    if (!picture.isNull())
        map.DrawTiles(picture, atlas, 0, 0, map.width - 1, map.height - 1);
    return picture;
}

QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path)
{
    const ExportTarget target = CheckExportTarget(path);
    if (!target.refusal.isEmpty())
        return target.refusal;
    if (const QString refusal = ExportRefusal(map.width, map.height); !refusal.isEmpty())
        return refusal;
    const QImage picture = RenderWholeMap(map, atlas);
    if (picture.isNull())
        return QStringLiteral("Не хватает памяти для картинки карты %1 x %2.").arg(map.width).arg(map.height);

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        return FileErrors::DeviceErrorText(file, QFileDevice::OpenError);
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        // A short write (a disk filling up) keeps its reason to itself; the
        // next write tells it.
        file.flush();
        const QString failure = FileErrors::ImageWriterErrorText(writer);
        // Drops the temporary file once the reason has been read.
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return FileErrors::DeviceErrorText(file, QFileDevice::WriteError);
    return {};
}
