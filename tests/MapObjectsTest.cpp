/*
 * Checks how the objects part that follows the tile grid is read when a whole map file goes
 * through the document, using the EveryObjectMap fixture. One test reads the unbroken fixture and
 * checks every list, text and marker. The others break the objects part in chosen ways, or cut it
 * short at each byte, and expect the ground still to load while objects stays null and
 * objectsFailure explains why. The damage cases find their bytes by offsets counted from the
 * fixture's layout, so they depend on the encoder that builds it.
 */
#include "ObjectFixtures.h"

#include "core/map/MapObjects.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

TEST(MapObjects, EveryObjectIsReadAtItsTileWithItsBlock)
{
    // ReadWholeMap reads through CVelmoraDoc, so objects is filled only after the grid has been
    // read; the streamed message shows objectsFailure when it is not.
    const auto map = ReadWholeMap(EveryObjectMap().File());
    ASSERT_TRUE(map->tiles);
    ASSERT_TRUE(map->objects) << map->objectsFailure.toStdString();
    const MapObjects& objects = *map->objects;

    // Town fields come from the block that the tile's block number names, not from list order: (1,
    // 0) names block 3, which is blocks[2], holding "Аламар".
    ASSERT_EQ(objects.towns.size(), 3u);
    EXPECT_EQ(objects.towns[0].name, QStringLiteral("Аламар"));
    EXPECT_TRUE(objects.towns[0].castle);
    EXPECT_EQ(objects.towns[0].owner, 0);
    EXPECT_EQ(objects.towns[0].race, 0);
    EXPECT_EQ(objects.towns[1].name, QStringLiteral("Броды"));
    EXPECT_FALSE(objects.towns[1].castle);
    // The owner byte 0xFF in the "Броды" block reads as no owner (nullopt), not as colour 255.
    EXPECT_EQ(objects.towns[1].owner, std::nullopt);
    EXPECT_EQ(objects.towns[1].race, 2);
    EXPECT_EQ(objects.towns[2].name, QStringLiteral("Тарвел"));
    EXPECT_EQ(objects.towns[2].race, 6);
    EXPECT_EQ(objects.towns[2].owner, 2);

    ASSERT_EQ(objects.heroes.size(), 1u);
    EXPECT_EQ(objects.heroes[0].owner, 2);
    EXPECT_EQ(objects.heroes[0].race, 5);

    ASSERT_EQ(objects.sites.size(), 2u);
    EXPECT_EQ(objects.sites[1].kind, 6);
    ASSERT_EQ(objects.monsters.size(), 1u);
    // The count 12 is the tile's own value and lies past the last block number (10), so it is not
    // looked up as a block.
    EXPECT_EQ(objects.monsters[0].monster, 35);
    EXPECT_EQ(objects.monsters[0].count, 12);

    ASSERT_EQ(objects.signs.size(), 1u);
    EXPECT_EQ(objects.signs[0].text, QStringLiteral("На север — Аламар"));
    ASSERT_EQ(objects.bottles.size(), 1u);
    EXPECT_EQ(objects.bottles[0].text, QStringLiteral("Помогите!"));
    ASSERT_EQ(objects.events.size(), 1u);
    EXPECT_EQ(objects.events[0].text, QStringLiteral("Засада!"));
    ASSERT_EQ(objects.riddles.size(), 1u);
    EXPECT_EQ(objects.riddles[0].question, QStringLiteral("Что это?"));
    EXPECT_EQ(objects.riddles[0].answers, QStringList({QStringLiteral("зеркало"), QStringLiteral("mirror")}));
    EXPECT_EQ(objects.rumours, QStringList{QStringLiteral("Говорят, за рекой золото.")});
    ASSERT_EQ(objects.dayEvents.size(), 1u);
    EXPECT_EQ(objects.dayEvents[0].day, 29);
    EXPECT_EQ(objects.dayEvents[0].repeat, 7);
    EXPECT_EQ(objects.dayEvents[0].text, QStringLiteral("Прибыл корабль."));
    EXPECT_EQ(objects.obelisks, 1);

    // One marker per action tile, row-major, and nothing elsewhere.
    std::vector<std::pair<int, int>> places;
    for (const ObjectMarker& marker : objects.markers)
        places.emplace_back(marker.x, marker.y);
    // These are the fifteen tiles given an object in the fixture's constructor, sorted by row and
    // then by column; the rest of rows 0 to 2 and all of row 3 get no marker.
    const std::vector<std::pair<int, int>> expected = {{1, 0}, {4, 0}, {6, 0}, {0, 1}, {2, 1}, {3, 1}, {5, 1}, {7, 1},
                                                       {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}};
    EXPECT_EQ(places, expected);
    ASSERT_NE(objects.MarkerAt(6, 0), nullptr);
    EXPECT_EQ(objects.MarkerAt(6, 0)->kind, ObjectKind::Castle);
    EXPECT_EQ(objects.MarkerAt(6, 0)->colour, 2);
    EXPECT_EQ(objects.MarkerAt(7, 1)->kind, ObjectKind::RandomMonster);
    // MarkerAt returns null where no object stands, as at the plain grass tile (7, 0).
    EXPECT_EQ(objects.MarkerAt(7, 0), nullptr);
}

// Writes `value` little-endian over `bytes` at `offset`.
template <typename T>
QByteArray With(QByteArray bytes, qsizetype offset, T value)
{
    // Writes sizeof(T) bytes, so T decides how much of the file changes: uint8 for a coordinate,
    // uint16 for a run entry or block field, uint32 for the add-on count.
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

// One way to break the fixture, with the start of the failure message expected for it.
struct DamageCase {
    const char* name;
    std::function<QByteArray()> file;
    const char* reason; // the start of objectsFailure
};

TEST(MapObjects, ADamagedObjectsPartLeavesTheGroundWholeAndSaysWhy)
{
    // Offsets in the objects part of the unbroken map.
    constexpr qsizetype kTowns = EveryObjectMap::kGridEnd + 4 + 3 * 15;
    // kTowns skips a 4-byte add-on count and part.addOns = 3 records of 15 bytes; its first byte
    // is the first town's x, since writing 8 there gives "(8, 0)". kSites assumes a town list of
    // 72 three-byte entries, and kSites + 1 is the first site's y, turning (2, 1) into (2, 4).
    constexpr qsizetype kSites = kTowns + 72 * 3;
    // kRun passes 144 three-byte site entries and one byte more. The cases show that the uint16 at
    // kRun starts the run of block numbers, kRun + 4 holds the block count and kRun + 8 the first
    // block's size.
    constexpr qsizetype kRun = kSites + 144 * 3 + 1;
    // Wraps an edit of a fresh fixture into a file builder, so each case starts from the unbroken
    // map.
    const auto changed = [](auto change) {
        return [change] {
            EveryObjectMap map;
            change(map);
            return map.File();
        };
    };
    // Tile block numbers count from 1, and the messages use them: chopping blocks[5] is reported
    // as block 6. The stored block count is one more than the number of blocks, since writing
    // 60000 reports 59999. Block 8 already belongs to the bottle at (4, 2), so (3, 2) naming it is
    // a duplicate.
    const std::vector<DamageCase> cases = {
        {"nothing after the grid", [] { return EveryObjectMap().File(QByteArray()); },
         "файл кончается сразу после тайлов"},
        {"add-on count past the end",
         [] { return With<std::uint32_t>(EveryObjectMap().File(), EveryObjectMap::kGridEnd, 0xFFFFFFFF); },
         "дополнительных слоёв тайлов 4294967295"},
        {"town outside the map", [] { return With<std::uint8_t>(EveryObjectMap().File(), kTowns, 8); },
         "город (8, 0) из списка стоит вне карты"},
        {"listed town where none stands", changed([](EveryObjectMap& m) {
             // (5, 0) is a grass tile with no town, so listing it must fail even though it lies
             // inside the map.
             m.part.towns[1] = {5, 0, 2};
         }),
         "в списке городов есть (5, 0)"},
        {"site outside the map", [] { return With<std::uint8_t>(EveryObjectMap().File(), kSites + 1, 4); },
         "постройка (2, 4) из списка стоит вне карты"},
        {"run that never ends", [] { return EveryObjectMap().File().left(kRun).append(QByteArray(64, '\x01')); },
         "файл обрывается в ряду номеров блоков"},
        {"run names a block past the end", [] { return With<std::uint16_t>(EveryObjectMap().File(), kRun, 40); },
         "ряд номеров блоков называет блок 40"},
        {"block count larger than the file",
         [] { return With<std::uint16_t>(EveryObjectMap().File(), kRun + 4, 60000); }, "в файле 59999 блоков данных"},
        {"tile points past the last block",
         changed([](EveryObjectMap& m) { m.Put(3, 2, ObjectTile(40, 0x82, 0xFF, 11)); }),
         "тайл (3, 2) называет блок 11, а блоков в файле 10"},
        {"tile without a block", changed([](EveryObjectMap& m) { m.Put(3, 2, ObjectTile(40, 0x82, 0xFF, 0)); }),
         "тайл (3, 2) называет блок 0"},
        {"two tiles on one block", changed([](EveryObjectMap& m) { m.Put(3, 2, ObjectTile(40, 0x82, 0xFF, 8)); }),
         "блок 8 назван дважды"},
        {"text without its zero", changed([](EveryObjectMap& m) { m.part.blocks[5].chop(1); }),
         "текст в блоке данных 6 не кончается нулевым байтом"},
        {"town block too short", changed([](EveryObjectMap& m) { m.part.blocks[0].truncate(30); }),
         "блок данных 1 длиной 30 байт, а нужно не меньше 40"},
        {"town of a colour that does not exist", changed([](EveryObjectMap& m) { m.part.blocks[0][0] = 9; }),
         "у города (4, 0) владелец с номером 9"},
        {"riddle with too many answers", changed([](EveryObjectMap& m) { m.part.blocks[9][31] = 9; }),
         "у загадки (6, 2) ответов 9"},
        {"block size of 65,535", [] { return With<std::uint16_t>(EveryObjectMap().File(), kRun + 8, 0xFFFF); },
         "файл обрывается в блоке данных 1"},
    };
    // Whatever breaks, the grid and width still load, and (7, 3), a grass tile no case touches,
    // keeps its ground; only objects is dropped.
    for (const DamageCase& c : cases) {
        const auto map = ReadWholeMap(c.file());
        ASSERT_TRUE(map->tiles) << c.name;
        EXPECT_EQ(map->width, EveryObjectMap::kWidth) << c.name;
        EXPECT_EQ(map->TileAt(7, 3).groundIndex, EveryObjectMap::kGrass) << c.name;
        EXPECT_FALSE(map->objects) << c.name;
        EXPECT_TRUE(map->objectsFailure.startsWith(QString::fromUtf8(c.reason)))
            << c.name << ": " << map->objectsFailure.toStdString();
    }
}

TEST(MapObjects, EveryTruncationOfTheObjectsPartOpensTheGroundAlone)
{
    const EveryObjectMap source;
    const QByteArray whole = source.File();
    // Starts at kGridEnd, where the whole objects part is missing, and stops one byte short of the
    // full file, so every cut loses some objects bytes.
    for (qsizetype end = EveryObjectMap::kGridEnd; end < whole.size(); ++end) {
        const auto map = ReadWholeMap(whole.left(end));
        ASSERT_TRUE(map->tiles) << end;
        EXPECT_FALSE(map->objects) << end;
        EXPECT_FALSE(map->objectsFailure.isEmpty()) << end;
    }
}

} // namespace
