#pragma once

#include "core/map/MapTile.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// Makers of the part of a map file after its tile grid, and of the tiles that
// stand for objects, for tests, benchmarks, fuzzing seeds and the sample.
// Texts are given in Unicode and written in code page 1251.

// An entry of the town list (race | 0x80 for a castle) or the site list.
struct ListEntry {
    std::uint8_t x;
    std::uint8_t y;
    std::uint8_t value;
};

struct ObjectsPart {
    std::uint32_t addOns = 0;     // records written; their contents mean nothing here
    std::vector<ListEntry> towns; // at most 72
    std::vector<ListEntry> sites; // at most 144
    std::uint8_t obelisks = 0;
    std::vector<std::uint16_t> mapWideBlocks; // the run before its count entry
    std::vector<QByteArray> blocks;           // in file order, numbered from 1
    std::uint32_t lastObjectId = 0;
};

// The bytes of `part`: the run ends with blocks.size() + 1 and a 0.
QByteArray EncodeObjectsPart(const ObjectsPart& part);

// A tile of ground `groundIndex` with an object of `type` on it: `sprite` at
// byte 3 and `value` << 3 (a block number, a monster count) at byte 4.
MapTile ObjectTile(std::int16_t groundIndex, std::uint8_t type, std::uint8_t sprite = 0xFF, std::uint16_t value = 0);

// Data blocks, laid out as a map file holds them.
QByteArray TownBlock(std::uint8_t owner, const QString& name, std::uint8_t race, bool castle);
QByteArray HeroBlock();
QByteArray SignBlock(const QString& text); // a bottle's block too
QByteArray EventBlock(const QString& text);
QByteArray DayEventBlock(std::uint16_t day, std::uint16_t repeat, const QString& text);
QByteArray RiddleBlock(const QString& question, const QStringList& answers);
QByteArray RumourBlock(const QString& text);

// Header fields, written into a file made by EncodeMapFile.
struct HeaderFacts {
    std::uint16_t difficulty = 1;
    std::array<std::uint8_t, 6> present{};
    std::array<std::uint8_t, 6> human{};
    std::array<std::uint8_t, 6> computer{};
    std::array<std::uint8_t, 6> races{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::uint8_t victory = 0;
    std::uint16_t victoryParameter1 = 0;
    std::uint16_t victoryParameter2 = 0;
    std::uint8_t loss = 0;
    std::uint16_t lossParameter1 = 0;
    std::uint16_t lossParameter2 = 0;
};
void WriteHeaderFacts(QByteArray& file, const HeaderFacts& facts);
