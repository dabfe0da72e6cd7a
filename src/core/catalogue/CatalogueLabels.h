#pragma once

#include "core/map/MapFacts.h"
#include "core/stats/TerrainCensus.h"

#include <QString>

#include <cstdint>
#include <optional>

// The short words of the collection's columns, shared by the pane and the
// command line.

// The standard sizes of the game: 36, 72, 108 and 144 tiles square.
enum class MapSizeClass { Small, Medium, Large, ExtraLarge, Other };
MapSizeClass SizeClassOf(std::int32_t width, std::int32_t height);
QString SizeClassLabel(MapSizeClass sizeClass);                // "S", "M", "L", "XL", "Другой"
QString MapSizeLabel(std::int32_t width, std::int32_t height); // "S 36", ..., "XL 144", or "50 x 40"

// "2 чел. + 4 комп.: синий, красный, ..." : the colours a human may play,
// those only the computer plays, and the colours in order.
QString PlayersShortLabel(const MapFacts& facts);
int PlayerCount(const MapFacts& facts); // the colours on the map

// "Победить всех", "Захватить город", ... ; "Условие <code>" for another code.
QString VictoryShortLabel(std::uint8_t code);
// "Потерять всё", "Потерять город", "Потерять героя", "Срок"; "Условие <code>" for another.
QString LossShortLabel(std::uint8_t code);

// The largest shares of the ground, largest first: "Трава 45%, Вода 30%,
// Снег 10%" (at most `kinds` of them, none under 1%).
QString TerrainSharesLabel(const TerrainCensus& census, int kinds = 3);
// The kind with the most tiles; empty for a map without tiles.
std::optional<TerrainKind> LargestKind(const TerrainCensus& census);
