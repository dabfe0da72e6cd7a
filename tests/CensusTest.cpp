/*
 * Tests CountTerrain, which adds each tile of a map to a TerrainCensus slot chosen by the tile's
 * ground index. KindOf counts a one-tile map and reports whichever slot reached one, so the
 * boundary table can check every range edge and the index just past it. Sum totals all slots. The
 * remaining tests check four things: indices outside every range add nothing, and so do maps with
 * zero or negative sides; counts accumulate across calls rather than reset; and an oblong map is
 * counted tile by tile.
 */
#include "MapFixtures.h"

#include "core/stats/TerrainCensus.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>

namespace {

using enum TerrainKind;

std::optional<TerrainKind> KindOf(std::int16_t groundIndex)
{
    // KindOf relies on a fresh census holding zeros, so the only slot at one is the tile's kind;
    // if no slot is, the index belongs to no kind.
    TerrainCensus census;
    CountTerrain(census, UniformMap(1, 1, groundIndex));
    for (int k = 0; k < kTerrainKindCount; ++k) {
        if (census.counts[static_cast<std::size_t>(k)] == 1)
            return static_cast<TerrainKind>(k);
    }
    return std::nullopt;
}

std::int64_t Sum(const TerrainCensus& census)
{
    // The int64 start value makes accumulate sum in 64 bits whatever the slots' own type.
    return std::accumulate(census.counts.begin(), census.counts.end(), std::int64_t{0});
}

TEST(Census, EachBoundAndItsNeighbour)
{
    const std::vector<std::pair<std::int16_t, std::optional<TerrainKind>>> cases = {
        {-32768, Water}, {-1, Water},   {0, Water},          {29, Water},           {30, Grass},      {91, Grass},
        {92, Snow},      {145, Snow},   {146, Swamp},        {207, Swamp},          {208, Lava},      {261, Lava},
        {262, Desert},   {320, Desert}, {321, Dirt},         {360, Dirt},           {361, Wasteland}, {414, Wasteland},
        {415, Beach},    {431, Beach},  {432, std::nullopt}, {32767, std::nullopt},
    };
    for (const auto& [groundIndex, kind] : cases)
        EXPECT_EQ(KindOf(groundIndex), kind) << "ground index " << groundIndex;
}

TEST(Census, IndicesWithoutAKindAreLeftOut)
{
    TerrainCensus census;
    // All 4 x 3 = 12 tiles have index 500, above the last range (Beach ends at 431), so none is
    // counted.
    CountTerrain(census, UniformMap(4, 3, 500));
    EXPECT_EQ(Sum(census), 0);
}

TEST(Census, MapsWithoutRowsOrColumnsCountNothing)
{
    for (auto [width, height] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-3, 4}, std::pair{4, -3}}) {
        TerrainCensus census;
        // The preset 7 must survive, showing that such maps neither add to the census nor clear
        // it.
        census[Lava] = 7;
        CountTerrain(census, MakeMap(width, height, {}));
        EXPECT_EQ(Sum(census), 7) << width << " x " << height;
    }
}

TEST(Census, AddsToCountsAlreadyThere)
{
    const CH2Map map = UniformMap(5, 2, 100);
    TerrainCensus census;
    CountTerrain(census, map);
    CountTerrain(census, map);
    // 5 x 2 = 10 tiles of index 100 fall in the Snow range 92..145; counted twice they give 20.
    EXPECT_EQ(census[Snow], 20);
}

TEST(Census, CountsEveryTileOfAnOblongMap)
{
    const int width = 37;
    const int height = 11;
    CH2Map map = MakeMap(width, height, GenerateTerrain(width, height, 7));
    map.tiles[0] = MakeTile(432);
    map.tiles[width * height - 1] = MakeTile(1000);
    TerrainCensus census;
    CountTerrain(census, map);
    // 37 x 11 = 407 tiles; the first (432) and the last (1000) fall outside every range, so the
    // census holds 405, which also shows both ends of the tile array are read.
    EXPECT_EQ(Sum(census) + 2, width * height);
    EXPECT_GT(census[Water], 0);
    EXPECT_GT(census[Beach], 0);
}

} // namespace
