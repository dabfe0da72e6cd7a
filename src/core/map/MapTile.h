#pragma once

#include <cstddef>
#include <cstdint>

// One tile record, held in memory byte for byte as the map file stores it.
struct MapTile {
    std::int16_t groundIndex; // the tile's image in the atlas, and its terrain kind
    std::uint8_t unread2[6];
    std::uint8_t mirrorFlags; // bit 0: upside down; bit 1: left to right
    std::uint8_t unread9[11];
};

static_assert(sizeof(MapTile) == 20, "a tile record is 20 bytes in the file");
static_assert(offsetof(MapTile, groundIndex) == 0);
static_assert(offsetof(MapTile, mirrorFlags) == 8);

inline constexpr std::uint8_t kMirrorTopToBottom = 0x01;
inline constexpr std::uint8_t kMirrorLeftToRight = 0x02;
