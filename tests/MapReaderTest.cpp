/*
 * Checks how CH2Map::Serialize reads the header and tile grid: what it keeps, which bytes it
 * skips, how it fails on short, negative or oversized input, and that a map takes only one grid.
 * The offsets follow EncodeMapFile's layout: width at 420, height at 424, and tiles of 20 bytes
 * from 428 (kHeader), as the offsets 488 and 528 for tiles 3 and 5 confirm.
 */
#include "MapFixtures.h"

#include "core/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int kHeader = CH2Map::kHeaderSize;

// A valid 3 x 2 map whose tile bytes are all different, with data after the grid.
QByteArray ThreeByTwo()
{
    std::vector<MapTile> tiles(6);
    auto* raw = reinterpret_cast<unsigned char*>(tiles.data());
    // 13 is odd, so i * 13 + 1 repeats only every 256 bytes and all 120 tile bytes differ; a tile
    // read from the wrong place cannot match by chance.
    for (std::size_t i = 0; i < tiles.size() * sizeof(MapTile); ++i)
        raw[i] = static_cast<unsigned char>(i * 13 + 1);
    return EncodeMapFile(3, 2, tiles, QByteArray(1000, '\x77'));
}

QByteArray TileBytes(const CH2Map& map, int column, int row)
{
    return QByteArray(reinterpret_cast<const char*>(&map.TileAt(column, row)), sizeof(MapTile));
}

TEST(MapReader, AcceptedMapHoldsTheFileBytesAsItsGrid)
{
    const QByteArray file = ThreeByTwo();
    CH2Map map;
    ReadMap(file, map);
    ASSERT_TRUE(map.tiles);
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 2);
    EXPECT_EQ(0, std::memcmp(map.tiles.get(), file.constData() + kHeader, 6 * sizeof(MapTile)));
    // Tile (2, 1) is index 5 in row-major order: 428 + 5 × 20 = 528.
    EXPECT_EQ(TileBytes(map, 2, 1), file.mid(528, 20));
    EXPECT_EQ(TileBytes(map, 0, 1), file.mid(488, 20));
}

TEST(MapReader, KeepsHeaderFieldsAndDropsBytes117And417)
{
    QByteArray file = ThreeByTwo();
    // Each byte holds the low 8 bits of its own offset, so a field's value shows where it was read
    // from: header118[298] equals 416 & 0xFF, the last byte of a 299-byte field that starts at
    // 118.
    for (int i = 4; i < 420; ++i)
        file[i] = static_cast<char>(i);
    CH2Map plain;
    ReadMap(file, plain);
    EXPECT_EQ(plain.header004, 0x0504);
    EXPECT_EQ(plain.header035, 35 | (36 << 8));
    EXPECT_EQ(plain.header058[0], 58);
    EXPECT_EQ(plain.header118[298], static_cast<std::uint8_t>(416));
    EXPECT_EQ(plain.header419, static_cast<std::uint8_t>(419));

    // Bytes 117 and 417 fall between the kept fields, so changing them must leave every field
    // equal.
    file[117] = '\x55';
    file[417] = '\x66';
    CH2Map changed;
    ReadMap(file, changed);
    EXPECT_EQ(0, std::memcmp(plain.header058, changed.header058, sizeof plain.header058));
    EXPECT_EQ(0, std::memcmp(plain.header118, changed.header118, sizeof plain.header118));
    EXPECT_EQ(plain.header418, changed.header418);
}

TEST(MapReader, OtherMagicIsNoMapAndNoFailure)
{
    QByteArray file = ThreeByTwo();
    // The magic no longer matches, so Serialize returns without throwing and leaves every field
    // after magic at its default.
    file[3] = '\x01'; // 5C 00 00 01
    CH2Map map;
    EXPECT_NO_THROW(ReadMap(file, map));
    EXPECT_EQ(map.magic, 16777308);
    EXPECT_FALSE(map.tiles);
    EXPECT_EQ(map.header004, 0);
    EXPECT_EQ(map.width, 0);
}

struct Failure {
    const char* name;
    QByteArray file;
    enum { EndOfFile, BadFormat, Memory } expected;
};

std::vector<Failure> FailureCases()
{
    const QByteArray valid = ThreeByTwo();
    std::vector<Failure> cases;
    for (int length : {1, 2, 3, 4, 5, 117, 419, 420, 424, 427})
        cases.push_back({"short header", valid.left(length), Failure::EndOfFile});
    cases.push_back({"ends inside the grid", valid.left(kHeader + 119), Failure::EndOfFile});
    // Width 3 × height 10,000,000 × 20 bytes is 600,000,000; this case expects end of file, not a
    // memory failure.
    cases.push_back({"600 MB grid in a short file", WithInt32At(valid, 424, 10'000'000), Failure::EndOfFile});
    cases.push_back({"negative width", WithInt32At(valid, 420, -3), Failure::BadFormat});
    cases.push_back({"negative height", WithInt32At(valid, 424, -2), Failure::BadFormat});
    cases.push_back({"20000 x 20000", WithInt32At(WithInt32At(valid, 420, 20000), 424, 20000), Failure::Memory});
    cases.push_back(
        {"product beyond 32 bits", WithInt32At(WithInt32At(valid, 420, 70000), 424, 70000), Failure::Memory});
    // 214,748,365 × 20 = 4,294,967,300, four bytes past 2^32, while one record fewer fits.
    cases.push_back(
        {"one record too many", WithInt32At(WithInt32At(valid, 420, 214'748'365), 424, 1), Failure::Memory});
    return cases;
}

TEST(MapReader, BrokenFilesFailWithoutAGrid)
{
    for (const Failure& c : FailureCases()) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.file.size()) + " bytes");
        CH2Map map;
        try {
            ReadMap(c.file, map);
            ADD_FAILURE() << "read without failure";
        } catch (const CArchiveException& e) {
            // Any archive cause other than EndOfFile counts as bad format.
            EXPECT_EQ(c.expected,
                      e.cause() == CArchiveException::Cause::EndOfFile ? Failure::EndOfFile : Failure::BadFormat);
        } catch (const CMemoryException&) {
            EXPECT_EQ(c.expected, Failure::Memory);
        }
        // Checked after every case, whether it threw or not.
        EXPECT_FALSE(map.tiles);
    }
}

TEST(MapReader, FieldsBeforeTheEndOfAShortHeaderAreRead)
{
    const QByteArray file = ThreeByTwo();
    CH2Map map;
    EXPECT_THROW(ReadMap(file.left(424), map), CArchiveException);
    // The width lies wholly within the first 424 bytes and is kept; the height starts at 424 and
    // stays 0.
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.height, 0);
}

TEST(MapReader, ZeroSizesAreAcceptedWithAnEmptyGrid)
{
    for (auto [width, height] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{5, 0}}) {
        CH2Map map;
        ReadMap(EncodeMapFile(width, height, {}), map);
        // An empty grid is still allocated, so tiles is non-null even for a zero tile count.
        EXPECT_TRUE(map.tiles) << width << " x " << height;
    }
}

TEST(MapReader, GroundIndicesAreSigned)
{
    const std::vector<MapTile> tiles = {MakeTile(-1), MakeTile(-32768), MakeTile(431)};
    CH2Map map;
    ReadMap(EncodeMapFile(3, 1, tiles), map);
    EXPECT_EQ(map.TileAt(0, 0).groundIndex, -1);
    EXPECT_EQ(map.TileAt(1, 0).groundIndex, -32768);
    EXPECT_EQ(map.TileAt(2, 0).groundIndex, 431);
}

TEST(MapReader, AMapIsReadOnce)
{
    CH2Map map;
    ReadMap(ThreeByTwo(), map);
    const MapTile* grid = map.tiles.get();
    EXPECT_THROW(ReadMap(EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(5)}), map), CInvalidArgException);
    // Throws CInvalidArgException, yet the grid pointer is the same one: the second Serialize
    // leaves the first grid in place.
    EXPECT_EQ(map.width, 1); // the header was read again
    EXPECT_EQ(map.tiles.get(), grid);
}

} // namespace
