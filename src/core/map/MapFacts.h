#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class CH2Map;

// What a map's header says about the scenario: who plays and how it is won
// or lost. Colours are 0..5 (blue .. purple).

struct PlayerFacts {
    std::uint8_t colour = 0;
    bool human = false;    // a human may play this colour
    bool computer = false; // the computer may play it
    std::uint8_t race = 0; // header race code: 0..5, 6 several races, 7 random; others as read
};

// A victory or loss condition with the parameters its code gives meaning to.
// A code whose parameters are not understood keeps them raw.
struct ConditionFacts {
    std::uint8_t code = 0;
    std::optional<int> x;
    std::optional<int> y;
    std::optional<std::int64_t> gold;
    std::optional<int> days;
    std::vector<int> rawParameters;
};

struct MapFacts {
    std::optional<std::uint8_t> difficulty; // 0 easy .. 3 expert; empty for another value
    std::vector<PlayerFacts> players;       // the colours present, in colour order
    ConditionFacts victory;
    ConditionFacts loss;
};

namespace VictoryCode {
inline constexpr std::uint8_t kDefeatAll = 0;
inline constexpr std::uint8_t kCaptureTown = 1;
inline constexpr std::uint8_t kDefeatHero = 2;
inline constexpr std::uint8_t kFindArtifact = 3;
inline constexpr std::uint8_t kSideWins = 4;
inline constexpr std::uint8_t kAccumulateGold = 5;
} // namespace VictoryCode

namespace LossCode {
inline constexpr std::uint8_t kLoseAll = 0;
inline constexpr std::uint8_t kLoseTown = 1;
inline constexpr std::uint8_t kLoseHero = 2;
inline constexpr std::uint8_t kRunOutOfTime = 3;
} // namespace LossCode

MapFacts FactsOf(const CH2Map& map);
