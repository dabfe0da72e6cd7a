// Reads arbitrary bytes as a map file, its objects after the grid included,
// and, when a grid results, counts and draws part of it with its markers,
// and names the scenario's conditions and every object. The same bytes are
// also read from a file as the collection reads them, header, streamed grid
// and the objects after it, which must agree with the whole map whenever that
// was read.

#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/FileStamp.h"
#include "core/map/AtlasGeometry.h"
#include "core/map/H2Map.h"
#include "core/map/MapFacts.h"
#include "core/map/MapObjects.h"
#include "core/map/MapObjectsReader.h"
#include "core/platform/Archive.h"
#include "core/render/ObjectMarkers.h"
#include "core/stats/ObjectLabels.h"
#include "core/stats/ObjectList.h"
#include "core/stats/TerrainCensus.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <exception>

namespace {

// The collection's reading of `bytes`, from a file as it reads maps.
CatalogueMap CatalogueMapOf(const QByteArray& bytes)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.mp2"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        __builtin_trap(); // the fuzzer's own folder must take the input
    file.close();
    return ReadCatalogueMap({path, StampOf(path).value_or(FileStamp{})});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CatalogueMap catalogued = CatalogueMapOf(bytes);
    const CatalogueEntry& entry = catalogued.entry;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(&buffer);
    CH2Map map;
    try {
        map.Serialize(archive);
    } catch (const std::exception&) {
        return 0; // refused, as a broken file must be
    }
    if (!map.tiles)
        return 0;
    TerrainCensus census;
    CountTerrain(census, map);
    if (!entry.Readable() || entry.width != map.width || entry.height != map.height
        || entry.census.counts != census.counts)
        __builtin_trap(); // the collection must read what the window reads
    try {
        ReadObjectsAfterGrid(archive, map);
    } catch (const std::exception&) {
        return 0; // an input error of the device, which a buffer never has
    }
    if (bool(catalogued.objects) != bool(map.objects) || catalogued.objectsFailure != map.objectsFailure
        || (map.objects && catalogued.objects->markers.size() != map.objects->markers.size()))
        __builtin_trap(); // the objects read after a streamed grid must be the window's
    const MapFacts facts = FactsOf(map);
    VictoryLabel(facts, map.objects.get());
    LossLabel(facts.loss, map.objects.get());
    if (map.objects) {
        ListObjects(*map.objects);
        for (const ObjectMarker& marker : map.objects->markers) {
            if (map.objects->MarkerAt(marker.x, marker.y) == nullptr)
                __builtin_trap(); // every marker must be found at its own tile
            ObjectLabel(*map.objects, marker);
        }
    }

    static const QImage atlas = [] {
        QImage image(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return image;
    }();
    const int columns = std::min(map.width, 8);
    const int rows = std::min(map.height, 8);
    if (columns > 0 && rows > 0) {
        QImage target(columns * kTileSize, rows * kTileSize, QImage::Format_RGB32);
        map.DrawTiles(target, atlas, 0, 0, columns - 1, rows - 1);
        if (map.objects) {
            static ObjectMarkerPainter markers;
            markers.Draw(target, *map.objects, 0, 0, columns - 1, rows - 1, kTileSize);
        }
    }
    return 0;
}
