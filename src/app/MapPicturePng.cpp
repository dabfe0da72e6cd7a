/*
 * Writes the whole map into a PNG one band of tile rows at a time. A single RGB32 band image,
 * sized to about kBandBytes, is allocated once and reused. Each pass fills it with tiles and, when
 * `objects` is given, object markers, then hands its rows to PngBandWriter. Progress is reported
 * after each band, and a false answer from `progress` ends the export with the cancellation text.
 */
#include "app/MapPicturePng.h"

#include "render/ObjectMarkers.h"

#include "app/MapExport.h"

#include "app/PngBandWriter.h"
#include "map/H2Map.h"

#include <QImage>

#include <algorithm>

namespace {

// A band takes about this much memory, and at least one row of tiles.
constexpr qint64 kBandBytes = 8 << 20;

} // namespace

QString ExportCancelledText() { return QStringLiteral("Сохранение картинки отменено."); }

QString WriteMapPicturePng(const CH2Map& map, const QImage& atlas, int tileSize, QIODevice& device,
                           const ExportProgress& progress, const MapObjects* objects)
{
    Q_ASSERT(ExportRefusal(map.width, map.height, tileSize).isEmpty());
    // Bytes in one row of tiles in RGB32, at 4 bytes a pixel, computed in 64 bits so a wide map
    // cannot overflow. For a map 144 tiles wide at 32 pixels this is 144 * 32 * 32 * 4 = 589,824.
    const qint64 tileRowBytes = qint64{map.width} * tileSize * tileSize * 4;
    // How many tile rows fit in kBandBytes, kept between 1 and the map's height. 8,388,608 /
    // 589,824 gives 14 rows, and a map of 10 rows gets a band of 10.
    const int bandRows = static_cast<int>(std::clamp<qint64>(kBandBytes / tileRowBytes, 1, map.height));
    // The only large allocation, reused by every band; it is RGB32 because WriteRows expects that
    // format.
    QImage band(map.width * tileSize, bandRows * tileSize, QImage::Format_RGB32);
    if (band.isNull())
        return QStringLiteral("Не хватает памяти, чтобы нарисовать карту %1 x %2.").arg(map.width).arg(map.height);

    ObjectMarkerPainter markers;
    PngBandWriter writer(device, QSize(map.width * tileSize, map.height * tileSize));
    // The last band may be shorter. With a height of 36 and bands of 14 rows, the bands cover rows
    // 0–13, 14–27 and 28–35; only the 8 rows drawn in the last one are handed to the writer.
    for (int r0 = 0; r0 < map.height; r0 += bandRows) {
        const int r1 = std::min(r0 + bandRows, map.height) - 1;
        // The tile range r0..r1 is inclusive at both ends, which is why r1 is one less than the
        // end of the band.
        map.DrawTiles(band, atlas, 0, r0, map.width - 1, r1, tileSize);
        if (objects)
            markers.Draw(band, *objects, 0, r0, map.width - 1, r1, tileSize);
        if (!writer.WriteRows(band, (r1 - r0 + 1) * tileSize))
            return writer.ErrorString();
        // The callback receives the rows done so far and the total. Returning false here skips
        // Finish, so the picture is never ended.
        if (progress && !progress(r1 + 1, map.height))
            return ExportCancelledText();
    }
    // Finish's own result is not needed, because any failure it meets is kept in ErrorString.
    writer.Finish();
    return writer.ErrorString();
}
