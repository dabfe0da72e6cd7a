/*
 * Tests CH2Map::DrawTiles against an atlas whose pixels encode their own coordinates, so that each
 * drawn pixel can be traced back to the atlas point it was copied from. The cases pin down which
 * atlas cell a ground index selects and how the mirror flags flip a cell. They also check that a
 * column and row range is placed relative to its first tile, that inverted ranges draw nothing,
 * and that indices outside the atlas give black.
 */
#include "MapFixtures.h"

#include "core/map/AtlasGeometry.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// This value decodes as x 291, y 1110, which lies beyond the atlas height, so no drawn atlas pixel
// can match it.
constexpr QRgb kUntouched = 0xFF123456u;
constexpr QRgb kBlack = 0xFF000000u;

// An atlas whose every pixel tells where it lies: x in the high bits, y in the low.
QImage PositionAtlas()
{
    // x takes bits 12 to 23 and y bits 0 to 11, and both stay below 4096, so the opaque alpha byte
    // is never overlapped; for example (832, 480) becomes 0xFF3401E0.
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    for (int y = 0; y < atlas.height(); ++y) {
        for (int x = 0; x < atlas.width(); ++x)
            atlas.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(x << 12 | y));
    }
    return atlas;
}

QPoint AtlasPointOf(QRgb pixel)
{
    // Masks off the alpha byte before shifting, which undoes the packing done in PositionAtlas.
    return {static_cast<int>((pixel & 0xFFFFFFu) >> 12), static_cast<int>(pixel & 0xFFFu)};
}

QImage Target(int columns, int rows)
{
    QImage target(columns * kTileSize, rows * kTileSize, QImage::Format_RGB32);
    target.fill(kUntouched);
    return target;
}

const QImage& Atlas()
{
    // Built once and shared by all tests, since every test only reads it.
    static const QImage atlas = PositionAtlas();
    return atlas;
}

// Every pixel of the cell at `cell` in `target` must show the atlas block at
// `source`, mirrored as `flags` say.
void ExpectCell(const QImage& target, QPoint cell, QPoint source, std::uint8_t flags)
{
    for (int j = 0; j < kTileSize; ++j) {
        for (int i = 0; i < kTileSize; ++i) {
            // Mirroring maps target column i to source column 31 - i within the same cell, so a
            // mirrored cell still reads only from its own 32 x 32 block.
            const int si = flags & kMirrorLeftToRight ? kTileSize - 1 - i : i;
            const int sj = flags & kMirrorTopToBottom ? kTileSize - 1 - j : j;
            const QPoint got = AtlasPointOf(target.pixel(cell.x() + i, cell.y() + j));
            if (got != source + QPoint(si, sj)) {
                // Reports only the first wrong pixel of a cell, so that one misplaced cell gives
                // one failure instead of 1024.
                ADD_FAILURE() << "pixel (" << i << ", " << j << ") shows atlas (" << got.x() << ", " << got.y() << ")";
                return;
            }
        }
    }
}

TEST(TileDrawing, EachTileComesFromItsCellMirroredAsItsFlagsSay)
{
    // Cell n lies at column n % 27 and row n / 27 of 32-pixel cells, so 28 gives (32, 32) and 431,
    // the last cell, gives (832, 480). Flags up to 255 are checked against ExpectCell, which reads
    // only the two mirror bits.
    const struct {
        std::int16_t groundIndex;
        std::uint8_t flags;
        QPoint source;
    } cases[] = {
        {0, 0, {0, 0}},    {26, 0, {832, 0}}, {27, 0, {0, 32}},  {431, 0, {832, 480}}, {28, 1, {32, 32}},
        {28, 2, {32, 32}}, {28, 3, {32, 32}}, {28, 4, {32, 32}}, {28, 5, {32, 32}},    {28, 255, {32, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ground index " << c.groundIndex << ", flags " << int(c.flags));
        const CH2Map map = UniformMap(1, 1, c.groundIndex, c.flags);
        QImage target = Target(2, 2);
        map.DrawTiles(target, Atlas(), 0, 0, 0, 0);
        ExpectCell(target, {0, 0}, c.source, c.flags);
        // Nothing outside the one cell is touched, mirrored or not.
        EXPECT_EQ(target.copy(32, 0, 32, 64), Target(1, 2));
        EXPECT_EQ(target.copy(0, 32, 32, 32), Target(1, 1));
    }
}

TEST(TileDrawing, TilesArePlacedRelativeToTheFirstOfTheRange)
{
    std::vector<MapTile> tiles;
    for (int i = 0; i < 100; ++i)
        tiles.push_back(MakeTile(static_cast<std::int16_t>(i * 4), static_cast<std::uint8_t>(i % 4)));
    const CH2Map map = MakeMap(10, 10, tiles);
    QImage target = Target(4, 3);
    // The range is inclusive at both ends: columns 5 to 8 and rows 7 to 9 fill exactly the 4 x 3
    // target, with tile (5, 7) at its top-left.
    map.DrawTiles(target, Atlas(), 5, 7, 8, 9);
    for (int r = 7; r <= 9; ++r) {
        for (int c = 5; c <= 8; ++c) {
            const MapTile& tile = map.TileAt(c, r);
            const QPoint source((tile.groundIndex % 27) * 32, (tile.groundIndex / 27) * 32);
            ExpectCell(target, {(c - 5) * 32, (r - 7) * 32}, source, tile.mirrorFlags);
        }
    }
}

TEST(TileDrawing, EmptyRangesDrawNothing)
{
    const CH2Map map = UniformMap(4, 4, 10);
    // In each range the last column or the last row comes before the first.
    for (auto [c0, r0, c1, r1] : {std::array{2, 0, 1, 3}, std::array{0, 2, 3, 1}, std::array{3, 3, 0, 0}}) {
        QImage target = Target(4, 4);
        map.DrawTiles(target, Atlas(), c0, r0, c1, r1);
        EXPECT_EQ(target, Target(4, 4));
    }
}

TEST(TileDrawing, IndicesWithoutACellDrawBlack)
{
    // Each ground index here is below 0 or at least 432, which is the first index past the 27 x 16
    // cells.
    for (const int groundIndex : {-1, -32768, 432, 32767}) {
        for (const int flags : {0, 3}) {
            const CH2Map map =
                UniformMap(1, 1, static_cast<std::int16_t>(groundIndex), static_cast<std::uint8_t>(flags));
            QImage target = Target(1, 1);
            map.DrawTiles(target, Atlas(), 0, 0, 0, 0);
            QImage black = Target(1, 1);
            // An all-black result differs from any drawn cell, because every cell's pixels encode
            // distinct positions.
            black.fill(kBlack);
            EXPECT_EQ(target, black) << "ground index " << groundIndex;
        }
    }
}

} // namespace
