#pragma once

#include "core/map/MapFacts.h"
#include "core/map/MapObjects.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CH2Map;

// The scenario's facts and the map's objects in the words of the program's
// Russian interface, shared by the window and the command line.

QString DifficultyLabel(std::optional<std::uint8_t> difficulty); // "Обычная"
QString ColourLabel(std::optional<std::uint8_t> colour);         // "красный", "нейтральный"
QString PlayerRaceLabel(std::uint8_t headerRace);                // "Рыцарь", ..., "Несколько рас"
QString TownRaceLabel(std::uint8_t townRace);                    // "Рыцарь", ..., "Случайная раса"
QString SiteLabel(std::uint8_t kind);                            // "Золотой рудник"
QString MonsterLabel(std::uint8_t monster);                      // "Кентавр", by the game's numbering
QString ResourceLabel(std::uint8_t kind);                        // "золото"

// "синий: человек или компьютер, Рыцарь"
QString PlayerLabel(const PlayerFacts& player);

// The conditions in words with their parameters; a town is named when one
// stands at the condition's coordinates.
// The victory of one side names its colours against the others' where the
// condition's parameter gives them.
QString VictoryLabel(const MapFacts& facts, const MapObjects* objects);
QString LossLabel(const ConditionFacts& loss, const MapObjects* objects);

// What the pointer names: "Замок «Аламар» — красный, некромант",
// "Золотой рудник", "Указатель: <text>", "Монстры (вероятно, Кентавр): 20",
// ...; an empty text is left out.
QString ObjectLabel(const MapObjects& objects, const ObjectMarker& marker);

// The sphinx's answers that are not blank.
QStringList GivenAnswers(const RiddleOnMap& riddle);

// How many of each kind the map holds, each with its label ("Герои:"), in
// the order the program lists them.
std::vector<std::pair<QString, qsizetype>> ObjectCounts(const MapObjects& objects);

// Every text of the map, for the "Сведения о карте" dialog: its name,
// description and size, the facts, the object counts, then the signs,
// bottles, events, day events, rumours and the sphinx's riddles.
QString MapInfoText(const CH2Map& map);

// The label of the object whose action tile is at (x, y); empty where none
// is, or when the objects are not known.
QString ObjectLabelAt(const MapObjects* objects, int x, int y);

// The facts of a map, one per line, for the window: "Сложность: Обычная",
// "Игрок: синий: ...", "Победа: ...", "Поражение: ...", and the line of
// ObjectsFailureLabel when its objects could not be read.
QStringList MapFactsLines(const CH2Map& map);

// The line the window shows when the objects part could not be read.
QString ObjectsFailureLabel(const QString& reason);
