#pragma once

#include "core/map/MapTile.h"

#include <cstdint>

// The object bytes of a tile record (see MapTile): which object stands on the
// tile, and the values that object keeps in the record itself.

namespace ObjectType {
// The tile that carries an object's action has bit 7 of its type set.
inline constexpr std::uint8_t kAlchemistLab = 0x81;
inline constexpr std::uint8_t kSign = 0x82;
inline constexpr std::uint8_t kEvent = 0x93;
inline constexpr std::uint8_t kDragonCity = 0x94;
inline constexpr std::uint8_t kLighthouse = 0x95;
inline constexpr std::uint8_t kMine = 0x97;
inline constexpr std::uint8_t kMonster = 0x98;
inline constexpr std::uint8_t kObelisk = 0x99;
inline constexpr std::uint8_t kResource = 0x9B;
inline constexpr std::uint8_t kSawmill = 0x9D;
inline constexpr std::uint8_t kTown = 0xA3;
inline constexpr std::uint8_t kArtifact = 0xA9;
inline constexpr std::uint8_t kRandomArtifact = 0xAD;
inline constexpr std::uint8_t kRandomResource = 0xAE;
inline constexpr std::uint8_t kRandomTown = 0xB0;
inline constexpr std::uint8_t kRandomCastle = 0xB1;
inline constexpr std::uint8_t kRandomMonster1 = 0xB3;
inline constexpr std::uint8_t kRandomMonster4 = 0xB6;
inline constexpr std::uint8_t kHero = 0xB7;
inline constexpr std::uint8_t kAbandonedMine = 0xC0;
inline constexpr std::uint8_t kSphinx = 0xCF;
inline constexpr std::uint8_t kBottle = 0xDD;
inline constexpr std::uint8_t kRandomArtifact1 = 0xF4;
inline constexpr std::uint8_t kRandomArtifact3 = 0xF6;
} // namespace ObjectType

inline std::uint8_t ObjectTypeOf(const MapTile& tile) { return tile.unread9[0]; }

// Byte 3: the lower layer's sprite index; on a hero's tile its colour * 7 +
// race, on a monster's tile the monster's number.
inline std::uint8_t SpriteIndexOf(const MapTile& tile) { return tile.unread2[1]; }

// Bits 3..15 of the 16-bit value at byte 4: the number of the tile's data
// block on tiles that own one, the monster count on a monster's tile.
inline std::uint16_t BlockNumberOf(const MapTile& tile)
{
    return static_cast<std::uint16_t>((tile.unread2[2] | (tile.unread2[3] << 8)) >> 3);
}

inline bool IsTownType(std::uint8_t type)
{
    return type == ObjectType::kTown || type == ObjectType::kRandomTown || type == ObjectType::kRandomCastle;
}

// The tiles that own a data block; their type, never the block's size, says
// what the block holds.
inline bool OwnsDataBlock(std::uint8_t type)
{
    return IsTownType(type) || type == ObjectType::kHero || type == ObjectType::kSign || type == ObjectType::kBottle
           || type == ObjectType::kEvent || type == ObjectType::kSphinx;
}
