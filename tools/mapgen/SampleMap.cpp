/*
 * Builds map files from scratch. GenerateTerrain turns a seed into a tile grid, SampleObjects puts
 * towns, heroes, sites and texts on that grid and encodes the part after it, and EncodeMapFile
 * joins a header, the tiles and that part. MakeSampleMap runs these steps in that order, then
 * patches the header with WriteHeaderFacts. All randomness comes from Random instances seeded from
 * the caller's seed, with draws in a fixed order, so the same arguments always give the same
 * bytes. Adding, removing or reordering a draw changes every map made after it.
 */
#include "SampleMap.h"

#include "ObjectsPart.h"

#include "core/map/H2Map.h"
#include "core/stats/TerrainKind.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>

namespace {

// A small, fast, well-mixed generator (SplitMix32 style); the same seed gives
// the same map on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}

    std::uint32_t Next()
    {
        // Each call advances the state by a fixed constant and scrambles it with xor-shifts and
        // multiplications. Only 32-bit unsigned arithmetic is used, whose wrap-around is defined,
        // so the output does not depend on the platform.
        std::uint32_t z = (state_ += 0x9E3779B9u);
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }

    // Uniform in [0, bound).
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint32_t>(bound)); }
    // Dividing by 2^32 gives [0, 1): even the largest output, 2^32 − 1, stays below 1.
    double Unit() { return Next() / 4294967296.0; }

private:
    std::uint32_t state_;
};

// Smooth value noise over a lattice of random heights, one octave.
class ValueNoise {
public:
    // Draws (cells + 1)² corner heights, row by row. ValueNoise(4, …) takes 25 draws, which shifts
    // every later draw from the same generator.
    ValueNoise(int cells, Random& random) : cells_(cells), heights_((cells + 1) * (cells + 1))
    {
        for (auto& h : heights_)
            h = random.Unit();
    }

    // x and y in [0, 1].
    double At(double x, double y) const
    {
        // Finds the cell that holds the point and blends its four corner heights with smoothed
        // weights. ix and iy are clamped so that x = 1 uses the last cell with weight 1 rather
        // than reading past the lattice. With 4 cells, x = 0.3 gives fx = 1.2, ix = 1 and t = 0.2,
        // which smooths to 0.104.
        const double fx = x * cells_;
        const double fy = y * cells_;
        const int ix = std::min(static_cast<int>(fx), cells_ - 1);
        const int iy = std::min(static_cast<int>(fy), cells_ - 1);
        const double tx = Smooth(fx - ix);
        const double ty = Smooth(fy - iy);
        const double top = Lerp(Height(ix, iy), Height(ix + 1, iy), tx);
        const double bottom = Lerp(Height(ix, iy + 1), Height(ix + 1, iy + 1), tx);
        return Lerp(top, bottom, ty);
    }

private:
    // 3t² − 2t³: it is 0 at 0 and 1 at 1, and flat at both ends, so neighbouring cells join
    // without creases.
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
    // Row-major, with cells + 1 heights per row.
    double Height(int x, int y) const { return heights_[static_cast<std::size_t>(y * (cells_ + 1) + x)]; }

    int cells_;
    std::vector<double> heights_;
};

// The kinds found inland, away from the water and its beaches.
constexpr std::array kInlandKinds = {
    TerrainKind::Grass,  TerrainKind::Snow, TerrainKind::Swamp,     TerrainKind::Lava,
    TerrainKind::Desert, TerrainKind::Dirt, TerrainKind::Wasteland,
};

// Tiles whose elevation is above this level are land.
constexpr double kSeaLevel = 0.48;
// The chance, in percent, that a generated tile gets mirror flags.
constexpr int kMirroredPercent = 25;

struct RegionCentre {
    double x;
    double y;
    TerrainKind kind;
};

std::vector<RegionCentre> PlaceRegions(int width, int height, Random& random)
{
    // One region per 180 tiles, with at least three; a 72 by 72 map gets 28. Each region takes
    // three draws: x, y and kind.
    const int count = std::max(3, width * height / 180);
    std::vector<RegionCentre> centres;
    for (int i = 0; i < count; ++i)
        centres.push_back({random.Unit() * width, random.Unit() * height,
                           kInlandKinds[static_cast<std::size_t>(random.Below(kInlandKinds.size()))]});
    return centres;
}

TerrainKind NearestRegion(const std::vector<RegionCentre>& centres, double x, double y)
{
    // Squared distances give the same ordering as distances. On a tie the first centre wins;
    // `centres` is never empty here, since PlaceRegions makes at least three.
    const auto distance = [&](const RegionCentre& c) { return (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y); };
    return std::min_element(centres.begin(), centres.end(),
                            [&](const auto& a, const auto& b) { return distance(a) < distance(b); })
        ->kind;
}

// Land and water: noise that sinks towards the map's edges, so that the land
// forms islands.
std::vector<bool> MakeLand(int width, int height, Random& random)
{
    // The coarse lattice is drawn before the fine one, and both before the regions.
    const ValueNoise coarse(4, random);
    const ValueNoise fine(11, random);
    std::vector<bool> land(static_cast<std::size_t>(width) * height);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // The tile's centre in unit coordinates.
            const double x = (c + 0.5) / width;
            const double y = (r + 0.5) / height;
            // The distance to the nearest border in unit terms. Within 0.15 of a border, elevation
            // drops by up to 0.15; a tile at x = 0.05 loses 0.10, so the rim of the map tends
            // towards water.
            const double edge = std::min({x, y, 1 - x, 1 - y});
            const double elevation = 0.65 * coarse.At(x, y) + 0.35 * fine.At(x, y) + std::min(0.0, edge - 0.15);
            land[static_cast<std::size_t>(r) * width + c] = elevation > kSeaLevel;
        }
    }
    return land;
}

// Checks the tile itself and its eight neighbours. Neighbours off the map do not count as water,
// so border land with no water next to it stays inland.
bool TouchesWater(const std::vector<bool>& land, int width, int height, int c, int r)
{
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int nc = c + dc;
            const int nr = r + dr;
            if (nc >= 0 && nr >= 0 && nc < width && nr < height && !land[static_cast<std::size_t>(nr) * width + nc])
                return true;
        }
    }
    return false;
}

MapTile RandomTileOf(TerrainKind kind, Random& random)
{
    // The ground index is drawn uniformly from begin to end − 1 of the kind's stretch; Below needs
    // a length above zero. Each tile takes four draws, or five when it is mirrored.
    const int begin = TerrainStretchBegin(kind);
    const int length = TerrainStretchEnd(kind) - begin;
    MapTile tile = MakeTile(static_cast<std::int16_t>(begin + random.Below(length)));
    if (random.Below(100) < kMirroredPercent)
        tile.mirrorFlags = static_cast<std::uint8_t>(1 + random.Below(3));
    // Real maps keep sprites and scenery in the other bytes; a sample should
    // not leave them all zero. Scenery types have bit 7 clear: no action.
    tile.unread2[0] = static_cast<std::uint8_t>(random.Next());
    tile.unread9[0] = static_cast<std::uint8_t>(random.Next() & 0x7F);
    return tile;
}

template <typename T>
void Put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

} // namespace

MapTile MakeTile(std::int16_t groundIndex, std::uint8_t mirrorFlags)
{
    // The ground index is stored little-endian, as the file holds it, so tiles can be copied byte
    // for byte into a file.
    MapTile tile{};
    tile.groundIndex = qToLittleEndian(groundIndex);
    tile.mirrorFlags = mirrorFlags;
    return tile;
}

std::vector<MapTile> GenerateTerrain(int width, int height, std::uint32_t seed)
{
    // One generator serves land, regions and per-tile draws, in that order and row by row. Water
    // stays water, land touching water becomes beach, and other land takes the kind of its nearest
    // region.
    Random random(seed);
    const std::vector<bool> land = MakeLand(width, height, random);
    const std::vector<RegionCentre> regions = PlaceRegions(width, height, random);
    std::vector<MapTile> tiles;
    tiles.reserve(land.size());
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            TerrainKind kind = TerrainKind::Water;
            if (land[static_cast<std::size_t>(r) * width + c])
                kind = TouchesWater(land, width, height, c, r) ? TerrainKind::Beach : NearestRegion(regions, c, r);
            tiles.push_back(RandomTileOf(kind, random));
        }
    }
    return tiles;
}

QByteArray EncodeMapFile(std::int32_t width, std::int32_t height, std::span<const MapTile> tiles,
                         QByteArrayView trailer)
{
    QByteArray out;
    out.reserve(CH2Map::kHeaderSize + static_cast<qsizetype>(tiles.size_bytes()) + trailer.size());
    // The header pieces add up to 4 + 2 + 52 + 59 + 1 + 299 + 3 + 4 + 4 = 428 bytes, which the
    // assert checks against kHeaderSize. The word 1 at offset 4 is the slot WriteHeaderFacts uses
    // for difficulty.
    Put<std::int32_t>(out, CH2Map::kMagic);
    // The rest of the header means nothing to the viewer; give it the look of
    // a real one: a few small numbers, a name, a description, zero padding.
    Put<std::uint16_t>(out, 1);
    out.append(52, '\0');
    // leftJustified pads to 59 bytes with zeros and does not cut a longer text.
    out.append(QByteArray("Velmora sample").leftJustified(59, '\0'));
    out.append('\0');
    out.append(QByteArray("Islands in a quiet sea.").leftJustified(299, '\0'));
    out.append(3, '\0');
    Put<std::int32_t>(out, width);
    Put<std::int32_t>(out, height);
    Q_ASSERT(out.size() == CH2Map::kHeaderSize);
    // The tiles are copied as they lie in memory; their multi-byte fields are already
    // little-endian from MakeTile and ObjectTile.
    out.append(reinterpret_cast<const char*>(tiles.data()), static_cast<qsizetype>(tiles.size_bytes()));
    out.append(trailer);
    return out;
}

namespace {

constexpr int kWaterGroundEnd = 30; // ground indices below this are water

// Puts objects on free tiles of a generated grid, each on land or on water.
class ObjectPlacer {
public:
    // Holds a reference to the grid, so the vector must outlive the placer. taken_ has one flag
    // per tile, so no two objects share a tile.
    ObjectPlacer(std::vector<MapTile>& tiles, int width, std::uint32_t seed)
        : tiles_(tiles), width_(width), random_(seed), taken_(tiles.size())
    {}

    // Places an object of `type` and returns its tile's coordinates, or
    // false when no free tile of the kind was found.
    bool Place(bool onWater, std::uint8_t type, std::uint8_t sprite, std::uint16_t value, int& x, int& y)
    {
        // An empty grid returns here because Below(0) would divide by zero.
        if (tiles_.empty())
            return false;
        // Up to 200 random tiles are tried. On a map with little land or little water, Place can
        // fail even while free tiles of the right kind remain, and callers then go without that
        // object.
        for (int attempt = 0; attempt < 200; ++attempt) {
            const auto index = static_cast<std::size_t>(random_.Below(static_cast<int>(tiles_.size())));
            const bool water = qFromLittleEndian(tiles_[index].groundIndex) < kWaterGroundEnd;
            if (taken_[index] || water != onWater)
                continue;
            taken_[index] = true;
            // The whole tile is replaced and only its ground index is kept, so mirror flags and
            // the random scenery bytes are lost.
            tiles_[index] = ObjectTile(qFromLittleEndian(tiles_[index].groundIndex), type, sprite, value);
            // Converts the row-major index back to column and row.
            x = static_cast<int>(index % static_cast<std::size_t>(width_));
            y = static_cast<int>(index / static_cast<std::size_t>(width_));
            return true;
        }
        return false;
    }

private:
    std::vector<MapTile>& tiles_;
    int width_;
    Random random_;
    std::vector<bool> taken_;
};

// A blue knight and a red necromancer, each with a castle and a hero, and one
// of every other kind of object the program shows, where the map has room.
QByteArray SampleObjects(std::vector<MapTile>& tiles, int width, int height, std::uint32_t seed)
{
    // The placer gets its own generator, seeded from the seed xored with a constant, so placement
    // draws are separate from the terrain's.
    ObjectPlacer placer(tiles, width, seed ^ 0xA5A5A5A5u);
    ObjectsPart part;
    // The add-on count is half the tile count, and the last object id is the tile count.
    part.addOns = static_cast<std::uint32_t>(width * height / 2);
    part.lastObjectId = static_cast<std::uint32_t>(width * height);
    int x = 0;
    int y = 0;
    // The tile gets the number the block will have, blocks.size() + 1, and the block is appended
    // only if placement succeeded. This keeps the numbers in tiles and the positions in `blocks`
    // in step.
    const auto withBlock = [&](bool onWater, std::uint8_t type, std::uint8_t sprite, const QByteArray& block) {
        if (!placer.Place(onWater, type, sprite, static_cast<std::uint16_t>(part.blocks.size() + 1), x, y))
            return false;
        part.blocks.push_back(block);
        return true;
    };
    struct Town {
        std::uint8_t owner;
        const char* name;
        std::uint8_t race;
        bool castle;
    };
    // The tile type depends on whether the race is 6. The list value is the race with 0x80 added
    // for a castle. A town is listed only if it was placed.
    for (const Town& town : {Town{0, "Аламар", 0, true}, Town{2, "Тарвел", 5, true}, Town{0xFF, "Броды", 6, false}}) {
        const std::uint8_t type = town.race == 6 ? 0xB0 : 0xA3;
        if (withBlock(false, type, 0xFF, TownBlock(town.owner, QString::fromUtf8(town.name), town.race, town.castle)))
            part.towns.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                  static_cast<std::uint8_t>(town.race | (town.castle ? 0x80 : 0))});
    }
    withBlock(false, 0xB7, 0 * 7 + 0, HeroBlock());
    withBlock(false, 0xB7, 2 * 7 + 5, HeroBlock());
    const std::array<std::pair<std::uint8_t, std::uint8_t>, 8> sites = {
        {{0x9D, 0}, {0x81, 1}, {0x97, 2}, {0x97, 3}, {0x97, 4}, {0x97, 5}, {0x97, 6}, {0xC0, 103}}};
    // Sites have no block; their kind goes only into the site list.
    for (const auto& [type, kind] : sites) {
        if (placer.Place(false, type, 0xFF, 0, x, y))
            part.sites.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), kind});
    }
    // Both lists are sorted by row, then by column: the order in which a row-by-row scan of the
    // grid meets the objects.
    std::sort(part.towns.begin(), part.towns.end(),
              [](const ListEntry& a, const ListEntry& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    std::sort(part.sites.begin(), part.sites.end(),
              [](const ListEntry& a, const ListEntry& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    // These objects have no block and appear in no list; any value given is kept in the tile.
    placer.Place(false, 0x98, 35, 12, x, y);
    placer.Place(false, 0xB4, 68, 0, x, y);
    placer.Place(false, 0x9B, 2 * 6 + 1, 0, x, y);
    placer.Place(false, 0xA9, 0x10, 0, x, y);
    // Only obelisks that were actually placed are counted.
    for (int i = 0; i < 2; ++i)
        if (placer.Place(false, 0x99, 0xFF, 0, x, y))
            ++part.obelisks;
    withBlock(false, 0x82, 0xFF, SignBlock(QString::fromUtf8("На север — к замку Аламар")));
    withBlock(true, 0xDD, 0xFF, SignBlock(QString::fromUtf8("Кто найдёт, тот прочтёт.")));
    withBlock(false, 0x93, 0xFF, EventBlock(QString::fromUtf8("Вы нашли сундук с золотом.")));
    withBlock(false, 0xCF, 0xFF,
              RiddleBlock(QString::fromUtf8("Что видит всех, а само себя не видит?"),
                          {QString::fromUtf8("зеркало"), QStringLiteral("mirror")}));
    // The day event and the rumour sit on no tile; their block numbers, which equal blocks.size()
    // after each push, go into mapWideBlocks. If all nine tile blocks were placed, these two are
    // blocks 10 and 11, and EncodeObjectsPart writes 12 as the count entry.
    part.blocks.push_back(DayEventBlock(1, 7, QString::fromUtf8("Неделя началась: казна пополнена.")));
    part.mapWideBlocks.push_back(static_cast<std::uint16_t>(part.blocks.size()));
    part.blocks.push_back(RumourBlock(QString::fromUtf8("Говорят, на островах водятся драконы.")));
    part.mapWideBlocks.push_back(static_cast<std::uint16_t>(part.blocks.size()));
    return EncodeObjectsPart(part);
}

} // namespace

QByteArray MakeSampleMap(int width, int height, std::uint32_t seed)
{
    // Objects must be placed before encoding, because SampleObjects rewrites tiles.
    std::vector<MapTile> tiles = GenerateTerrain(width, height, seed);
    const QByteArray objects = SampleObjects(tiles, width, height, seed);
    QByteArray file = EncodeMapFile(width, height, tiles, objects);
    HeaderFacts facts;
    facts.present = {1, 0, 1, 0, 0, 0};
    facts.human = {1, 0, 1, 0, 0, 0};
    facts.computer = {1, 0, 1, 0, 0, 0};
    facts.races = {0, 0xFF, 5, 0xFF, 0xFF, 0xFF};
    // This runs last, because it patches header bytes that EncodeMapFile has already written.
    // Colours 0 and 2 take races 0 and 5; the other colours keep 0xFF.
    WriteHeaderFacts(file, facts);
    return file;
}
