#pragma once

#include "MapFixtures.h"
#include "ObjectsPart.h"
#include "core/document/VelmoraDoc.h"

#include <QString>

#include <vector>

// A small map, 8 x 4 tiles of grass, with one of each object and text, as a
// map file would hold them. Tests change `tiles` or `part` to break it.
//
//   (1,0) castle, blue knights, "Аламар"      (4,0) town, neutral sorceresses, "Броды"
//   (6,0) random castle of red, "Тарвел"      (0,1) hero, red necromancer
//   (2,1) sawmill   (3,1) gold mine           (5,1) 12 monsters no. 35   (7,1) random monster
//   (0,2) resource  (1,2) artifact            (2,2) obelisk
//   (3,2) sign      (4,2) bottle (on water)   (5,2) event                (6,2) sphinx
//   map-wide: a rumour and a day event (day 29, every 7 days)
//
// The blocks are not in grid order, a map-wide block comes between them, and
// the monster's count (12) is past the last block: blocks are tied to tiles
// by type, never by value or order.
struct EveryObjectMap {
    static constexpr int kWidth = 8;
    static constexpr int kHeight = 4;
    static constexpr std::int16_t kGrass = 40;
    static constexpr std::int16_t kWater = 5;

    std::vector<MapTile> tiles;
    ObjectsPart part;
    HeaderFacts facts;

    EveryObjectMap() : tiles(kWidth * kHeight, MakeTile(kGrass))
    {
        Put(1, 0, ObjectTile(kGrass, 0xA3, 0xFF, 3));
        Put(4, 0, ObjectTile(kGrass, 0xA3, 0xFF, 1));
        Put(6, 0, ObjectTile(kGrass, 0xB1, 0xFF, 5));
        Put(0, 1, ObjectTile(kGrass, 0xB7, 2 * 7 + 5, 4));
        Put(2, 1, ObjectTile(kGrass, 0x9D));
        Put(3, 1, ObjectTile(kGrass, 0x97));
        Put(5, 1, ObjectTile(kGrass, 0x98, 35, 12));
        Put(7, 1, ObjectTile(kGrass, 0xB3, 67));
        Put(0, 2, ObjectTile(kGrass, 0x9B, 13));
        Put(1, 2, ObjectTile(kGrass, 0xA9, 0x10));
        Put(2, 2, ObjectTile(kGrass, 0x99));
        Put(3, 2, ObjectTile(kGrass, 0x82, 0xFF, 6));
        Put(4, 2, ObjectTile(kWater, 0xDD, 0xFF, 8));
        Put(5, 2, ObjectTile(kGrass, 0x93, 0xFF, 9));
        Put(6, 2, ObjectTile(kGrass, 0xCF, 0xFF, 10));

        part.addOns = 3;
        part.towns = {{1, 0, 0x80}, {4, 0, 2}, {6, 0, 0x86}};
        part.sites = {{2, 1, 0}, {3, 1, 6}};
        part.obelisks = 1;
        part.blocks = {
            TownBlock(0xFF, QStringLiteral("Броды"), 2, false),
            RumourBlock(QStringLiteral("Говорят, за рекой золото.")),
            TownBlock(0, QStringLiteral("Аламар"), 0, true),
            QByteArray(), // the hero's, below
            TownBlock(2, QStringLiteral("Тарвел"), 6, true),
            SignBlock(QStringLiteral("На север — Аламар")),
            DayEventBlock(29, 7, QStringLiteral("Прибыл корабль.")),
            SignBlock(QStringLiteral("Помогите!")),
            EventBlock(QStringLiteral("Засада!")),
            RiddleBlock(QStringLiteral("Что это?"), {QStringLiteral("зеркало"), QStringLiteral("mirror")}),
        };
        part.blocks[3] = HeroBlock();
        part.mapWideBlocks = {2, 7};
        part.lastObjectId = 100;

        facts.difficulty = 2;
        facts.present = {1, 0, 1, 0, 0, 0};
        facts.human = {1, 0, 0, 0, 0, 0};
        facts.computer = {0, 0, 1, 0, 0, 0};
        facts.races = {0, 0xFF, 6, 0xFF, 0xFF, 0xFF};
        facts.victory = 1;
        facts.victoryParameter1 = 6;
        facts.victoryParameter2 = 0;
        facts.loss = 3;
        facts.lossParameter1 = 90;
    }

    MapTile& At(int x, int y) { return tiles[static_cast<std::size_t>(y * kWidth + x)]; }
    void Put(int x, int y, const MapTile& tile) { At(x, y) = tile; }

    // The grid's part of the file, then the objects part.
    QByteArray File() const { return File(EncodeObjectsPart(part)); }
    QByteArray File(const QByteArray& objectsPart) const
    {
        QByteArray file = EncodeMapFile(kWidth, kHeight, tiles, objectsPart);
        WriteHeaderFacts(file, facts);
        return file;
    }
    static constexpr qsizetype kGridEnd = CH2Map::kHeaderSize + kWidth * kHeight * sizeof(MapTile);
};

// Reads `bytes` as the document does: the grid, then the objects after it.
inline std::shared_ptr<CH2Map> ReadWholeMap(const QByteArray& bytes)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    CArchive archive(&buffer);
    CVelmoraDoc document;
    document.Serialize(archive);
    return document.map;
}
