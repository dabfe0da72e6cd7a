#pragma once

#include "core/map/AtlasGeometry.h"
#include "core/map/MapTile.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class CArchive;
class QImage;
struct MapObjects;

// A map file: its 428-byte header and its grid of tile records.
//
// The header fields are kept as read; only `magic`, `width` and `height` mean
// anything to the program. The grid is row-major: the tile at column c, row r
// is tiles[r * width + c]. A map whose read returned with a grid (even an empty
// one) is accepted; only an accepted map is drawn or counted.
class CH2Map {
public:
    static constexpr std::int32_t kMagic = 92;
    static constexpr int kHeaderSize = 428;
    // Where the header keeps `width` and `height`, its last two fields.
    static constexpr int kWidthOffset = 420;
    static constexpr int kHeightOffset = 424;
    // The largest grid the reader accepts: its size in bytes must fit in 32 bits.
    static constexpr std::int64_t kMaxTileCount = 0xFFFF'FFFFll / sizeof(MapTile);

    // Told the map's width and height once the header is read and found
    // sound, before the grid is sized or read; it may throw to end the read.
    using GridCheck = std::function<void(std::int32_t width, std::int32_t height)>;

    // Reads a map file from the start of a loading archive; a storing archive
    // is left alone. A file that does not begin with the magic number leaves
    // the map without a grid and is no failure. Failures are the archive's
    // exceptions, plus CArchiveException(BadFormat) for a negative size,
    // CMemoryException for a grid that cannot be had, CInvalidArgException
    // when the map already holds a grid, and whatever `checkBeforeGrid` throws.
    void Serialize(CArchive& ar, const GridCheck& checkBeforeGrid = {});

    // Draws tiles c0..c1 x r0..r1 (both ends included) into `target`, tile
    // (c0, r0) at its top-left corner, each from its 32 x 32 cell of `atlas`,
    // mirrored as the tile's flags say. A ground index without an atlas cell
    // draws a black cell. The caller keeps the range inside the grid and the
    // target large enough for it; both must be QImage::Format_RGB32.
    //
    // A reduced level passes its atlas and its tile size (16, 8 or 4, see
    // AtlasGeometry.h; 1 for an atlas of one average colour per cell): the
    // tiles are then copied at that size, the same way.
    void DrawTiles(QImage& target, const QImage& atlas, int c0, int r0, int c1, int r1, int tileSize = kTileSize) const;

    const MapTile& TileAt(int column, int row) const
    {
        return tiles[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)
                     + static_cast<std::size_t>(column)];
    }

    std::int32_t magic = 0;
    std::uint16_t header004 = 0;
    std::uint8_t header006 = 0;
    std::uint8_t header007 = 0;
    std::uint8_t header008[6] = {};
    std::uint8_t header014[6] = {};
    std::uint8_t header020[6] = {};
    std::uint8_t header026 = 0;
    std::uint8_t header027 = 0;
    std::uint8_t header028 = 0;
    std::uint8_t header029 = 0;
    std::uint8_t header030 = 0;
    std::uint8_t header031 = 0;
    std::uint16_t header032 = 0;
    std::uint8_t header034 = 0;
    std::uint16_t header035 = 0;
    std::uint8_t header037 = 0;
    std::uint8_t header038[6] = {};
    std::uint8_t header044[12] = {};
    std::uint16_t header056 = 0;
    std::uint8_t header058[59] = {};
    std::uint8_t header118[299] = {};
    std::uint8_t header418 = 0;
    std::uint8_t header419 = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The grid, width * height records in one block; null until read.
    std::unique_ptr<MapTile[]> tiles;
    // What stands on the map, read after the grid (ReadObjectsAfterGrid);
    // null when that part was not read, and then `objectsFailure` says why.
    std::shared_ptr<const MapObjects> objects;
    QString objectsFailure;

private:
    void ReadHeader(CArchive& ar);
    void ReadGrid(CArchive& ar, const GridCheck& checkBeforeGrid);
};
