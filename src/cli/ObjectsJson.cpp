/*
 * Converts a map's header facts and its list of objects into Qt JSON objects. Small stored numbers
 * for colours, races, site kinds and difficulty become lowercase names, and a value that is absent
 * or outside a known table becomes null. FactsJson builds the players and the victory and loss
 * conditions; ObjectsJson builds one array per kind of object. Both rely on the same helpers:
 * Place starts each placed item with its "x" and "y", Texts covers items that are just text at a
 * place, and ListOf maps a vector through a lambda while keeping its order.
 */
#include "cli/ObjectsJson.h"

#include <QJsonArray>

#include <array>

namespace {

// Indexed by the stored colour number; Colour returns null for 6 or more and for an absent colour.
constexpr std::array<const char*, 6> kColours = {"blue", "green", "red", "yellow", "orange", "purple"};
constexpr std::array<const char*, 6> kRaces = {"knight", "barbarian", "sorceress", "warlock", "wizard", "necromancer"};
constexpr std::uint8_t kMultipleRaces = 6; // in the header; a town's or hero's 6 is random
// Only PlayerRace knows 7; TownRace returns null for it.
constexpr std::uint8_t kRandomHeaderRace = 7;

QJsonValue Colour(std::optional<std::uint8_t> colour)
{
    if (!colour || *colour >= kColours.size())
        return QJsonValue::Null;
    return QString::fromLatin1(kColours[*colour]);
}

// Header race: 0 to 5 are named from kRaces, 6 is "multi", 7 is "random", and anything else is
// null.
QJsonValue PlayerRace(std::uint8_t race)
{
    if (race < kRaces.size())
        return QString::fromLatin1(kRaces[race]);
    if (race == kMultipleRaces)
        return QStringLiteral("multi");
    if (race == kRandomHeaderRace)
        return QStringLiteral("random");
    return QJsonValue::Null;
}

// Used for both towns and heroes, where 6 means "random" rather than "multi"; 7 and above, or an
// absent race, give null.
QJsonValue TownRace(std::optional<std::uint8_t> race)
{
    if (!race)
        return QJsonValue::Null;
    if (*race < kRaces.size())
        return QString::fromLatin1(kRaces[*race]);
    if (*race == kMultipleRaces)
        return QStringLiteral("random");
    return QJsonValue::Null;
}

// Only the codes listed give a name; any other, such as 7 to 99 or 102, gives null.
QJsonValue SiteKind(std::uint8_t kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("sawmill");
    case 1:
        return QStringLiteral("alchemist_lab");
    case 2:
        return QStringLiteral("ore_mine");
    case 3:
        return QStringLiteral("sulfur_mine");
    case 4:
        return QStringLiteral("crystal_mine");
    case 5:
        return QStringLiteral("gems_mine");
    case 6:
        return QStringLiteral("gold_mine");
    case 100:
        return QStringLiteral("lighthouse");
    case 101:
        return QStringLiteral("dragon_city");
    case 103:
        return QStringLiteral("abandoned_mine");
    default:
        return QJsonValue::Null;
    }
}

// 0 to 3 are named; 4 or more, or an absent difficulty, gives null.
QJsonValue Difficulty(std::optional<std::uint8_t> difficulty)
{
    constexpr std::array<const char*, 4> names = {"easy", "normal", "hard", "expert"};
    if (!difficulty || *difficulty >= names.size())
        return QJsonValue::Null;
    return QString::fromLatin1(names[*difficulty]);
}

// "code" is always present, and the other keys appear only when their value is set. "parameters"
// appears only when there are raw parameters, so a missing key means none rather than an empty
// list.
QJsonObject Condition(const ConditionFacts& condition)
{
    QJsonObject json{{"code", condition.code}};
    if (condition.x)
        json.insert("x", *condition.x);
    if (condition.y)
        json.insert("y", *condition.y);
    if (condition.gold)
        json.insert("gold", static_cast<qint64>(*condition.gold));
    if (condition.days)
        json.insert("days", *condition.days);
    if (!condition.rawParameters.empty()) {
        QJsonArray parameters;
        for (const int parameter : condition.rawParameters)
            parameters.append(parameter);
        json.insert("parameters", parameters);
    }
    return json;
}

// Every placed item starts from this two-key object, and the callers then add their own keys.
QJsonObject Place(int x, int y) { return {{"x", x}, {"y", y}}; }

QJsonArray Texts(const std::vector<TextOnMap>& texts)
{
    QJsonArray list;
    for (const TextOnMap& text : texts) {
        QJsonObject json = Place(text.x, text.y);
        json.insert("text", text.text);
        list.append(json);
    }
    return list;
}

// Keeps the vector's order, and an empty vector gives [].
template <typename T, typename Convert>
QJsonArray ListOf(const std::vector<T>& items, Convert convert)
{
    QJsonArray list;
    for (const T& item : items)
        list.append(convert(item));
    return list;
}

} // namespace

// Each player's race goes through PlayerRace because header race codes differ from those on towns
// and heroes.
QJsonObject FactsJson(const MapFacts& facts)
{
    return {
        {"difficulty", Difficulty(facts.difficulty)},
        {"players", ListOf(facts.players,
                           [](const PlayerFacts& player) {
                               return QJsonObject{{"colour", Colour(player.colour)},
                                                  {"human", player.human},
                                                  {"computer", player.computer},
                                                  {"race", PlayerRace(player.race)}};
                           })},
        {"victory", Condition(facts.victory)},
        {"loss", Condition(facts.loss)},
    };
}

// Heroes use TownRace because an object's race 6 means random, as it does for a town; signs,
// bottles and events share the shape Texts gives, while rumours are plain strings with no place.
QJsonObject ObjectsJson(const MapObjects& objects)
{
    return {
        {"towns", ListOf(objects.towns,
                         [](const TownOnMap& town) {
                             QJsonObject json = Place(town.x, town.y);
                             json.insert("castle", town.castle);
                             json.insert("race", TownRace(town.race));
                             json.insert("owner", Colour(town.owner));
                             json.insert("name", town.name);
                             return json;
                         })},
        {"heroes", ListOf(objects.heroes,
                          [](const HeroOnMap& hero) {
                              QJsonObject json = Place(hero.x, hero.y);
                              json.insert("owner", Colour(hero.owner));
                              json.insert("race", TownRace(hero.race));
                              return json;
                          })},
        {"sites", ListOf(objects.sites,
                         [](const SiteOnMap& site) {
                             QJsonObject json = Place(site.x, site.y);
                             json.insert("kind", SiteKind(site.kind));
                             return json;
                         })},
        {"monsters", ListOf(objects.monsters,
                            [](const MonsterOnMap& monster) {
                                QJsonObject json = Place(monster.x, monster.y);
                                json.insert("monster", monster.monster);
                                return json;
                            })},
        {"signs", Texts(objects.signs)},
        {"bottles", Texts(objects.bottles)},
        {"events", Texts(objects.events)},
        {"riddles", ListOf(objects.riddles,
                           [](const RiddleOnMap& riddle) {
                               QJsonObject json = Place(riddle.x, riddle.y);
                               json.insert("question", riddle.question);
                               json.insert("answers", QJsonArray::fromStringList(riddle.answers));
                               return json;
                           })},
        {"rumours", QJsonArray::fromStringList(objects.rumours)},
        {"day_events",
         ListOf(objects.dayEvents,
                [](const DayEvent& event) {
                    return QJsonObject{{"day", event.day}, {"repeat", event.repeat}, {"text", event.text}};
                })},
        {"obelisks", objects.obelisks},
    };
}
