#include "core/image/MapPicturePng.h"

#include "core/image/PngBandWriter.h"
#include "core/map/H2Map.h"
#include "core/render/ObjectMarkers.h"

#include <QImage>

#include <algorithm>

namespace {

// A band takes about this much memory, and at least one row of tiles.
constexpr qint64 kBandBytes = 8 << 20;

} // namespace

QString ExportRefusal(std::int32_t width, std::int32_t height, int tileSize)
{
    if (width <= 0 || height <= 0)
        return QStringLiteral("На карте нет ни одного тайла: рисовать нечего.");
    const std::int64_t pixelsWide = std::int64_t{width} * tileSize;
    const std::int64_t pixelsHigh = std::int64_t{height} * tileSize;
    if (pixelsWide > PngBandWriter::kMaxSide || pixelsHigh > PngBandWriter::kMaxSide) {
        return QStringLiteral("Карта %1 x %2 слишком велика для PNG: её картинка была бы %3 x %4 точек, а PNG "
                              "допускает не больше %5 точек по каждой стороне.")
            .arg(width)
            .arg(height)
            .arg(pixelsWide)
            .arg(pixelsHigh)
            .arg(PngBandWriter::kMaxSide);
    }
    return {};
}

QString ExportCancelledText() { return QStringLiteral("Сохранение картинки отменено."); }

QString WriteMapPicturePng(const CH2Map& map, const QImage& atlas, int tileSize, QIODevice& device,
                           const ExportProgress& progress, const MapObjects* objects)
{
    Q_ASSERT(ExportRefusal(map.width, map.height, tileSize).isEmpty());
    const qint64 tileRowBytes = qint64{map.width} * tileSize * tileSize * 4;
    const int bandRows = static_cast<int>(std::clamp<qint64>(kBandBytes / tileRowBytes, 1, map.height));
    QImage band(map.width * tileSize, bandRows * tileSize, QImage::Format_RGB32);
    if (band.isNull())
        return QStringLiteral("Не хватает памяти, чтобы нарисовать карту %1 x %2.").arg(map.width).arg(map.height);

    ObjectMarkerPainter markers;
    PngBandWriter writer(device, QSize(map.width * tileSize, map.height * tileSize));
    for (int r0 = 0; r0 < map.height; r0 += bandRows) {
        const int r1 = std::min(r0 + bandRows, map.height) - 1;
        map.DrawTiles(band, atlas, 0, r0, map.width - 1, r1, tileSize);
        if (objects)
            markers.Draw(band, *objects, 0, r0, map.width - 1, r1, tileSize);
        if (!writer.WriteRows(band, (r1 - r0 + 1) * tileSize))
            return writer.ErrorString();
        if (progress && !progress(r1 + 1, map.height))
            return ExportCancelledText();
    }
    writer.Finish();
    return writer.ErrorString();
}
