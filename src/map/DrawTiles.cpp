/*
 * Copies the ground pictures of a rectangle of map tiles, columns c0 to c1 and rows r0 to r1
 * inclusive, into the target's top-left corner, one 32 by 32 block per tile. Each block is flipped
 * as the tile's mirror flags ask. Tiles whose ground index lies outside the atlas are drawn black.
 */
#include "map/H2Map.h"

#include "map/AtlasGeometry.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace {

using Pixel = std::uint32_t; // one QImage::Format_RGB32 pixel
constexpr Pixel kBlack = 0xFF000000u;
constexpr int kTile = kTileSize;

// Where a tile's picture comes from: its atlas cell's first row to copy and the
// step from one copied row to the next, negative for a tile shown upside down.
struct TileSource {
    const Pixel* firstRow;
    std::ptrdiff_t rowStep;
};

// The source pointer moves by the row step, so a negative step walks the atlas cell from its last
// row upward.
void CopyRows(Pixel* dst, std::ptrdiff_t dstStride, TileSource src)
{
    for (int y = 0; y < kTile; ++y, dst += dstStride, src.firstRow += src.rowStep)
        std::memcpy(dst, src.firstRow, kTile * sizeof(Pixel));
}

void CopyRowsReversed(Pixel* dst, std::ptrdiff_t dstStride, TileSource src)
{
    for (int y = 0; y < kTile; ++y, dst += dstStride, src.firstRow += src.rowStep) {
        const Pixel* row = src.firstRow;
        for (int x = 0; x < kTile; ++x)
            dst[x] = row[kTile - 1 - x];
    }
}

void FillBlack(Pixel* dst, std::ptrdiff_t dstStride)
{
    for (int y = 0; y < kTile; ++y, dst += dstStride)
        std::fill_n(dst, kTile, kBlack);
}

} // namespace

void CH2Map::DrawTiles(QImage& target, const QImage& atlas, int c0, int r0, int c1, int r1) const
{
    Q_ASSERT(target.depth() == 32 && atlas.depth() == 32);
    Q_ASSERT(atlas.width() >= kAtlasWidth && atlas.height() >= kAtlasHeight);
    // An empty range, with c0 > c1 or r0 > r1, is allowed with any bounds.
    Q_ASSERT(c0 > c1 || r0 > r1 || (c0 >= 0 && r0 >= 0 && c1 < width && r1 < height));
    Q_ASSERT(c0 > c1 || r0 > r1
             || (target.width() >= (c1 - c0 + 1) * kTile && target.height() >= (r1 - r0 + 1) * kTile));

    // Even a broken promise must not read outside the grid or write outside
    // the target, so the range is cut down to what both hold.
    if (!tiles || target.depth() != 32 || atlas.depth() != 32 || atlas.width() < kAtlasWidth
        || atlas.height() < kAtlasHeight)
        return;
    c0 = std::max(c0, 0);
    r0 = std::max(r0, 0);
    // The last column is bounded by the grid and by the whole tiles that fit in the target. For
    // example, from c0 = 3 into a 100 pixel wide target, 100 / 32 = 3 tiles fit, so c1 is at most
    // 5.
    c1 = std::min({c1, width - 1, c0 + target.width() / kTile - 1});
    r1 = std::min({r1, height - 1, r0 + target.height() / kTile - 1});
    if (c0 > c1 || r0 > r1)
        return;

    // Strides are counted in pixels and include any padding at the end of each image line.
    const auto dstStride = static_cast<std::ptrdiff_t>(target.bytesPerLine() / sizeof(Pixel));
    const auto srcStride = static_cast<std::ptrdiff_t>(atlas.bytesPerLine() / sizeof(Pixel));
    auto* const dstBits = reinterpret_cast<Pixel*>(target.bits());
    const auto* const atlasBits = reinterpret_cast<const Pixel*>(atlas.constBits());

    for (int r = r0; r <= r1; ++r) {
        // Tiles of one row are reached by incrementing the pointer, so consecutive columns of a
        // row must lie next to each other in memory.
        const MapTile* tile = &TileAt(c0, r);
        Pixel* dst = dstBits + (r - r0) * kTile * dstStride;
        for (int c = c0; c <= c1; ++c, ++tile, dst += kTile) {
            const int g = tile->groundIndex;
            if (g < 0 || g >= kAtlasCells) {
                FillBlack(dst, dstStride);
                continue;
            }
            // Ground index g lies in atlas row g / 27 and column g % 27; for example, g = 30
            // starts at pixel (96, 32).
            const Pixel* cell = atlasBits + (g / kAtlasColumns) * kTile * srcStride + (g % kAtlasColumns) * kTile;
            const bool upsideDown = tile->mirrorFlags & kMirrorTopToBottom;
            const TileSource source =
                upsideDown ? TileSource{cell + (kTile - 1) * srcStride, -srcStride} : TileSource{cell, srcStride};
            if (tile->mirrorFlags & kMirrorLeftToRight)
                CopyRowsReversed(dst, dstStride, source);
            else
                CopyRows(dst, dstStride, source);
        }
    }
}
