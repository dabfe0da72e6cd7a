/*
 * Turns raw header fields into facts about a map: its difficulty, the colours in play, and its
 * victory and loss conditions. Victory and Loss each pair a code with two parameters, and the code
 * decides whether these are coordinates, a gold amount, a day count, or kept raw.
 */
#include "core/map/MapFacts.h"

#include "core/map/H2Map.h"

namespace {

constexpr int kColours = 6;
constexpr int kDifficulties = 4;
constexpr std::int64_t kGoldUnit = 1000; // the gold parameter counts thousands

// Little-endian: bytes 0x34, 0x12 give 0x1234.
int U16(const std::uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

ConditionFacts Victory(const CH2Map& map)
{
    ConditionFacts victory{map.header029, {}, {}, {}, {}, {}};
    const int first = map.header032;
    const int second = U16(map.header044); // offset 44
    switch (victory.code) {
    case VictoryCode::kDefeatAll:
        break;
    case VictoryCode::kCaptureTown:
    case VictoryCode::kDefeatHero:
        victory.x = first;
        victory.y = second;
        break;
    case VictoryCode::kAccumulateGold:
        // A parameter of 25 means 25000 gold.
        victory.gold = first * kGoldUnit;
        break;
    // An unknown code keeps both parameters uninterpreted.
    default:
        victory.rawParameters = {first, second};
        break;
    }
    return victory;
}

ConditionFacts Loss(const CH2Map& map)
{
    ConditionFacts loss{map.header034, {}, {}, {}, {}, {}};
    const int first = map.header035;
    const int second = U16(map.header044 + 2); // offset 46
    switch (loss.code) {
    case LossCode::kLoseAll:
        break;
    case LossCode::kLoseTown:
    case LossCode::kLoseHero:
        loss.x = first;
        loss.y = second;
        break;
    case LossCode::kRunOutOfTime:
        loss.days = first;
        break;
    default:
        loss.rawParameters = {first, second};
        break;
    }
    return loss;
}

} // namespace

MapFacts FactsOf(const CH2Map& map)
{
    MapFacts facts;
    // Values of 4 and above leave the difficulty at its default.
    if (map.header004 < kDifficulties)
        facts.difficulty = static_cast<std::uint8_t>(map.header004);
    for (int colour = 0; colour < kColours; ++colour) {
        // Only colours whose header008 byte is nonzero become players, in colour order.
        if (map.header008[colour] != 0)
            facts.players.push_back({static_cast<std::uint8_t>(colour), map.header014[colour] != 0,
                                     map.header020[colour] != 0, map.header038[colour]});
    }
    facts.victory = Victory(map);
    facts.loss = Loss(map);
    return facts;
}
