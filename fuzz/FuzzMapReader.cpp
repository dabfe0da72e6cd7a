// Reads arbitrary bytes as a map file, its objects after the grid included,
// and, when a grid results, counts and draws part of it with its markers,
// and names the scenario's conditions and every object.

#include "framework/Archive.h"
#include "map/AtlasGeometry.h"
#include "map/H2Map.h"
#include "map/MapFacts.h"
#include "map/MapObjects.h"
#include "map/MapObjectsReader.h"
#include "render/ObjectMarkers.h"
#include "stats/ObjectLabels.h"
#include "stats/TerrainCensus.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
    try {
        ReadObjectsAfterGrid(archive, map);
    } catch (const std::exception&) {
        return 0; // an input error of the device, which a buffer never has
    }
    const MapFacts facts = FactsOf(map);
    VictoryLabel(facts.victory, map.objects.get());
    LossLabel(facts.loss, map.objects.get());
    if (map.objects) {
        for (const ObjectMarker& marker : map.objects->markers) {
            if (map.objects->MarkerAt(marker.x, marker.y) == nullptr)
                __builtin_trap(); // every marker must be found at its own tile
            ObjectLabel(*map.objects, marker);
        }
    }

    TerrainCensus census;
    CountTerrain(census, map);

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
