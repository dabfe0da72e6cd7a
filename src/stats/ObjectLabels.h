#pragma once

#include "map/MapFacts.h"
#include "map/MapObjects.h"

#include <QString>

#include <cstdint>
#include <optional>

// The scenario's facts and the map's objects in the words of the program's
// Russian interface, shared by the window and the command line.

QString DifficultyLabel(std::optional<std::uint8_t> difficulty); // "Обычная"
QString ColourLabel(std::optional<std::uint8_t> colour);         // "красный", "нейтральный"
QString PlayerRaceLabel(std::uint8_t headerRace);                // "Рыцарь", ..., "Несколько рас"
QString TownRaceLabel(std::uint8_t townRace);                    // "Рыцарь", ..., "Случайная раса"
QString SiteLabel(std::uint8_t kind);                            // "Золотой рудник"

// "синий: человек или компьютер, Рыцарь"
QString PlayerLabel(const PlayerFacts& player);

// The conditions in words with their parameters; a town is named when one
// stands at the condition's coordinates.
QString VictoryLabel(const ConditionFacts& victory, const MapObjects* objects);
QString LossLabel(const ConditionFacts& loss, const MapObjects* objects);

// What the pointer names: "Замок «Аламар» — красный, некромант",
// "Золотой рудник", "Указатель: <text>", "Монстры: <number>", ...
QString ObjectLabel(const MapObjects& objects, const ObjectMarker& marker);

// The line the window shows when the objects part could not be read.
QString ObjectsFailureLabel(const QString& reason);
