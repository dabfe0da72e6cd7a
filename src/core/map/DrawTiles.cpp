#include "core/map/H2Map.h"

#include "core/map/AtlasGeometry.h"

#include <QImage>

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Pixel = std::uint32_t; // one QImage::Format_RGB32 pixel
constexpr Pixel kBlack = 0xFF000000u;

// Where a tile's picture comes from: its atlas cell's first row to copy, the
// step from one copied row to the next (negative for a tile shown upside
// down), and whether each row is copied back to front.
struct TileSource {
    const Pixel* firstRow;
    std::ptrdiff_t rowStep;
    bool reversed;
};

// The rows of a cell with a ground index outside the atlas: black.
constexpr Pixel kBlackRow[kTileSize] = {kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack,
                                        kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack,
                                        kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack,
                                        kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack};

template <int Tile>
TileSource SourceOf(const MapTile& tile, const Pixel* atlasBits, std::ptrdiff_t atlasStride)
{
    const int g = tile.groundIndex;
    if (g < 0 || g >= kAtlasCells)
        return {kBlackRow, 0, false};
    const Pixel* cell = atlasBits + (g / kAtlasColumns) * Tile * atlasStride + (g % kAtlasColumns) * Tile;
    const bool reversed = tile.mirrorFlags & kMirrorLeftToRight;
    if (tile.mirrorFlags & kMirrorTopToBottom)
        return {cell + (Tile - 1) * atlasStride, -atlasStride, reversed};
    return {cell, atlasStride, reversed};
}

// One row of a tile, back to front: four pixels at a time where the processor
// has the registers for it, each group loaded from the far end of the row and
// turned around in one shuffle.
template <int Tile>
void CopyRowReversed(Pixel* dst, const Pixel* row)
{
#if defined(__SSE2__)
    if constexpr (Tile % 4 == 0) {
        for (int x = 0; x < Tile; x += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + Tile - 4 - x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 1, 2, 3)));
        }
        return;
    }
#endif
    for (int x = 0; x < Tile; ++x)
        dst[x] = row[Tile - 1 - x];
}

// The tile size is a constant of each copy of these, so that a row is one
// fixed-size copy the compiler can unroll at every level.
template <int Tile>
void CopyRow(Pixel* dst, const TileSource& source, int y)
{
    const Pixel* row = source.firstRow + y * source.rowStep;
    if (source.reversed)
        CopyRowReversed<Tile>(dst, row);
    else
        std::memcpy(dst, row, Tile * sizeof(Pixel));
}

// A row of tiles, one tile after the other.
template <int Tile>
void DrawTileByTile(const MapTile* tiles, int count, Pixel* dst, std::ptrdiff_t dstStride, const Pixel* atlasBits,
                    std::ptrdiff_t atlasStride)
{
    for (int i = 0; i < count; ++i, dst += Tile) {
        const TileSource source = SourceOf<Tile>(tiles[i], atlasBits, atlasStride);
        for (int y = 0; y < Tile; ++y)
            CopyRow<Tile>(dst + y * dstStride, source, y);
    }
}

template <int Tile>
void DrawRange(const CH2Map& map, QImage& target, const QImage& atlas, int c0, int r0, int c1, int r1)
{
    const auto dstStride = static_cast<std::ptrdiff_t>(target.bytesPerLine() / sizeof(Pixel));
    const auto srcStride = static_cast<std::ptrdiff_t>(atlas.bytesPerLine() / sizeof(Pixel));
    auto* const dstBits = reinterpret_cast<Pixel*>(target.bits());
    const auto* const atlasBits = reinterpret_cast<const Pixel*>(atlas.constBits());
    for (int r = r0; r <= r1; ++r)
        DrawTileByTile<Tile>(&map.TileAt(c0, r), c1 - c0 + 1, dstBits + (r - r0) * Tile * dstStride, dstStride,
                             atlasBits, srcStride);
}

} // namespace

void CH2Map::DrawTiles(QImage& target, const QImage& atlas, int c0, int r0, int c1, int r1, int tileSize) const
{
    Q_ASSERT(target.depth() == 32 && atlas.depth() == 32);
    Q_ASSERT(atlas.width() >= kAtlasColumns * tileSize && atlas.height() >= kAtlasRows * tileSize);
    Q_ASSERT(c0 > c1 || r0 > r1 || (c0 >= 0 && r0 >= 0 && c1 < width && r1 < height));
    Q_ASSERT(c0 > c1 || r0 > r1
             || (target.width() >= (c1 - c0 + 1) * tileSize && target.height() >= (r1 - r0 + 1) * tileSize));

    // Even a broken promise must not read outside the grid or write outside
    // the target, so the range is cut down to what both hold.
    if (!tiles || tileSize <= 0 || target.depth() != 32 || atlas.depth() != 32
        || atlas.width() < kAtlasColumns * tileSize || atlas.height() < kAtlasRows * tileSize)
        return;
    c0 = std::max(c0, 0);
    r0 = std::max(r0, 0);
    c1 = std::min({c1, width - 1, c0 + target.width() / tileSize - 1});
    r1 = std::min({r1, height - 1, r0 + target.height() / tileSize - 1});
    if (c0 > c1 || r0 > r1)
        return;

    switch (tileSize) {
    case TileSizeAt(0):
        return DrawRange<TileSizeAt(0)>(*this, target, atlas, c0, r0, c1, r1);
    case TileSizeAt(1):
        return DrawRange<TileSizeAt(1)>(*this, target, atlas, c0, r0, c1, r1);
    case TileSizeAt(2):
        return DrawRange<TileSizeAt(2)>(*this, target, atlas, c0, r0, c1, r1);
    case TileSizeAt(3):
        return DrawRange<TileSizeAt(3)>(*this, target, atlas, c0, r0, c1, r1);
    case 1:
        return DrawRange<1>(*this, target, atlas, c0, r0, c1, r1);
    default:
        Q_ASSERT_X(false, "DrawTiles", "a tile size without an atlas");
        return;
    }
}
