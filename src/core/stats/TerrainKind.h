#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The nine kinds of ground. A kind's value is its place in every list of
// the statistics: the census counters, the dialog's rows, the stretches of
// ground indices below.
enum class TerrainKind : std::uint8_t {
    Water,
    Grass,
    Snow,
    Swamp,
    Lava,
    Desert,
    Dirt,
    Wasteland,
    Beach,
};

inline constexpr int kTerrainKindCount = 9;

// The atlas holds the ground images of each kind as one contiguous stretch,
// in kind order. kTerrainUpperBounds[k] is one past the last index of kind k.
inline constexpr std::array<int, kTerrainKindCount> kTerrainUpperBounds = {
    30, 92, 146, 208, 262, 321, 361, 415, 432,
};

// First ground index of a kind's stretch.
constexpr int TerrainStretchBegin(TerrainKind kind)
{
    const auto k = static_cast<int>(kind);
    return k == 0 ? 0 : kTerrainUpperBounds[static_cast<std::size_t>(k - 1)];
}

// One past the last ground index of a kind's stretch.
constexpr int TerrainStretchEnd(TerrainKind kind) { return kTerrainUpperBounds[static_cast<std::size_t>(kind)]; }

// The kind's name as the program writes it in machine-readable output.
constexpr std::string_view TerrainKindName(TerrainKind kind)
{
    constexpr std::array<std::string_view, kTerrainKindCount> names = {
        "Water", "Grass", "Snow", "Swamp", "Lava", "Desert", "Dirt", "Wasteland", "Beach",
    };
    return names[static_cast<std::size_t>(kind)];
}
