/*
 * Plans and runs the band-by-band export of a map picture to PNG. PlanExportBands chooses, from a
 * byte budget, between whole rows of tiles and stripes of pixel rows. ExportRefusal checks the
 * picture's sides against PNG's limit. WriteMapPicturePng draws each band with tiles and optional
 * object markers, and hands its rows to PngBandWriter. After each band it reports progress, and it
 * stops when the progress callback answers false.
 */
#include "core/image/MapPicturePng.h"

#include "core/image/PngBandWriter.h"
#include "core/map/H2Map.h"
#include "core/render/ObjectMarkers.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cstring>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(MapPicturePng)
};

constexpr qint64 kPixelBytes = 4; // QImage::Format_RGB32

// Copies `rows` rows of `chunk` from row `firstRow` into `band`, at column
// `left`.
void CopyStripe(const QImage& chunk, int firstRow, int rows, QImage& band, int left, int width)
{
    for (int y = 0; y < rows; ++y)
        std::memcpy(band.scanLine(y) + qsizetype{left} * kPixelBytes, chunk.constScanLine(firstRow + y),
                    static_cast<std::size_t>(width) * kPixelBytes);
}

QString OutOfMemory(const CH2Map& map)
{
    return UserText::tr("Не хватает памяти, чтобы нарисовать карту %1 x %2.").arg(map.width).arg(map.height);
}

} // namespace

qint64 ExportBands::Bytes(std::int32_t width, int tileSize) const
{
    const qint64 band = qint64{width} * tileSize * pixelRows * kPixelBytes;
    // When striped, the chunk image, one tile high and chunkColumns tiles wide, is added to the
    // band's bytes.
    return striped ? band + qint64{chunkColumns} * tileSize * tileSize * kPixelBytes : band;
}

ExportBands PlanExportBands(std::int32_t width, std::int32_t height, int tileSize, qint64 bandBytes)
{
    const qint64 pixelRowBytes = qint64{width} * tileSize * kPixelBytes;
    const qint64 tileRowBytes = pixelRowBytes * tileSize;
    // For example, at width 144 and tile size 32, a pixel row is 18,432 bytes and a tile row is
    // 589,824 bytes. An 8 MiB budget then takes 14 tile rows, which is 448 pixel rows.
    if (tileRowBytes <= bandBytes) {
        const int tileRows = static_cast<int>(std::clamp<qint64>(bandBytes / tileRowBytes, 1, height));
        return {tileRows, tileRows * tileSize, width, false};
    }
    // Here a single tile row exceeds the budget, so pixelRows is below tileSize. It never drops
    // below one, even when one pixel row alone is larger than the budget.
    const int pixelRows = static_cast<int>(std::max<qint64>(bandBytes / pixelRowBytes, 1));
    const qint64 tileBytes = qint64{tileSize} * tileSize * kPixelBytes;
    // A 32-pixel tile takes 4096 bytes, so 8 MiB allows up to 2048 chunk columns, capped at the
    // map's width.
    const int chunkColumns = static_cast<int>(std::clamp<qint64>(bandBytes / tileBytes, 1, width));
    return {1, pixelRows, chunkColumns, true};
}

QString ExportRefusal(std::int32_t width, std::int32_t height, int tileSize)
{
    if (width <= 0 || height <= 0)
        return UserText::tr("На карте нет ни одного тайла: рисовать нечего.");
    const std::int64_t pixelsWide = std::int64_t{width} * tileSize;
    const std::int64_t pixelsHigh = std::int64_t{height} * tileSize;
    if (pixelsWide > PngBandWriter::kMaxSide || pixelsHigh > PngBandWriter::kMaxSide) {
        return UserText::tr("Карта %1 x %2 слишком велика для PNG: её картинка была бы %3 x %4 точек, а PNG "
                            "допускает не больше %5 точек по каждой стороне.")
            .arg(width)
            .arg(height)
            .arg(pixelsWide)
            .arg(pixelsHigh)
            .arg(PngBandWriter::kMaxSide);
    }
    return {};
}

QString ExportCancelledText() { return UserText::tr("Сохранение картинки отменено."); }

QString WriteMapPicturePng(const CH2Map& map, const QImage& atlas, int tileSize, QIODevice& device,
                           const ExportProgress& progress, const MapObjects* objects, qint64 bandBytes)
{
    // Callers run ExportRefusal before this; the assertion checks that only in debug builds.
    Q_ASSERT(ExportRefusal(map.width, map.height, tileSize).isEmpty());
    const ExportBands bands = PlanExportBands(map.width, map.height, tileSize, bandBytes);
    // The band is always one full picture row wide. In striped mode, only its first `rows` rows
    // are filled on each pass.
    QImage band(map.width * tileSize, bands.pixelRows, QImage::Format_RGB32);
    QImage chunk;
    if (bands.striped)
        chunk = QImage(bands.chunkColumns * tileSize, tileSize, QImage::Format_RGB32);
    if (band.isNull() || (bands.striped && chunk.isNull()))
        return OutOfMemory(map);

    ObjectMarkerPainter markers;
    const auto draw = [&](QImage& target, int c0, int r0, int c1, int r1) {
        map.DrawTiles(target, atlas, c0, r0, c1, r1, tileSize);
        if (objects)
            markers.Draw(target, *objects, c0, r0, c1, r1, tileSize);
    };
    PngBandWriter writer(device, QSize(map.width * tileSize, map.height * tileSize));
    for (int r0 = 0; r0 < map.height; r0 += bands.tileRows) {
        // The last band may cover fewer rows: with height 20 and tileRows 14, the bands are rows
        // 0..13 and 14..19.
        const int r1 = std::min(r0 + bands.tileRows, map.height) - 1;
        if (!bands.striped) {
            draw(band, 0, r0, map.width - 1, r1);
            if (!writer.WriteRows(band, (r1 - r0 + 1) * tileSize))
                return writer.ErrorString();
        }
        // Each stripe redraws every chunk of the tile row and copies only `rows` rows from each
        // chunk. With tile size 32 and pixelRows 10, the stripes are 10, 10, 10 and 2 rows.
        for (int y0 = 0; bands.striped && y0 < tileSize; y0 += bands.pixelRows) {
            const int rows = std::min(bands.pixelRows, tileSize - y0);
            for (int c0 = 0; c0 < map.width; c0 += bands.chunkColumns) {
                const int c1 = std::min(c0 + bands.chunkColumns, map.width) - 1;
                draw(chunk, c0, r0, c1, r0);
                CopyStripe(chunk, y0, rows, band, c0 * tileSize, (c1 - c0 + 1) * tileSize);
            }
            if (!writer.WriteRows(band, rows))
                return writer.ErrorString();
        }
        // If the callback answers false, the export ends with the cancelled text and Finish is
        // never called.
        if (progress && !progress(r1 + 1, map.height))
            return ExportCancelledText();
    }
    // A failure in Finish is left in ErrorString, which stays empty on success.
    writer.Finish();
    return writer.ErrorString();
}
