#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What stands on a map and what it tells, as read after the tile grid. Colours
// are 0..5 (blue, green, red, yellow, orange, purple); an empty colour is
// neutral or unknown. Coordinates are columns and rows from 0. Every list is
// in the row-major order of its tiles.

struct TownOnMap {
    int x = 0;
    int y = 0;
    bool castle = false;
    std::uint8_t race = 0; // town race code: 0..5, 6 random
    std::optional<std::uint8_t> owner;
    QString name;
};

struct HeroOnMap {
    int x = 0;
    int y = 0;
    std::optional<std::uint8_t> owner;
    std::optional<std::uint8_t> race; // town race code: 0..5, 6 random
};

struct SiteOnMap {
    int x = 0;
    int y = 0;
    std::uint8_t kind = 0; // the site list's kind: 0..6 producers of a resource, 100, 101, 103
};

struct MonsterOnMap {
    int x = 0;
    int y = 0;
    std::uint8_t monster = 0;
    std::uint16_t count = 0; // 0: not set by the map
};

struct ResourceOnMap {
    int x = 0;
    int y = 0;
    std::optional<std::uint8_t> kind; // 0..6 wood .. gold as the tile's sprite gives it; none for a random one
};

// A sign, a bottle or an event on a tile.
struct TextOnMap {
    int x = 0;
    int y = 0;
    QString text;
};

struct RiddleOnMap {
    int x = 0;
    int y = 0;
    QString question;
    QStringList answers;
};

// An event of the whole map, on a day and then every `repeat` days (0: once).
struct DayEvent {
    std::uint16_t day = 0;
    std::uint16_t repeat = 0;
    QString text;
};

enum class ObjectKind : std::uint8_t {
    Town,
    Castle,
    Hero,
    Site,
    Monster,
    RandomMonster,
    Resource,
    Artifact,
    Sign,
    Bottle,
    Event,
    Sphinx,
    Obelisk,
};

// One object's action tile. `index` points into the list of its kind (towns
// for both town kinds, sites, monsters, resources, signs, bottles, events,
// riddles); the other kinds have no list.
struct ObjectMarker {
    int x = 0;
    int y = 0;
    ObjectKind kind = ObjectKind::Town;
    std::optional<std::uint8_t> colour;
    std::size_t index = 0;
};

struct MapObjects {
    std::vector<TownOnMap> towns;
    std::vector<HeroOnMap> heroes;
    std::vector<SiteOnMap> sites;
    std::vector<MonsterOnMap> monsters;
    std::vector<ResourceOnMap> resources;
    std::vector<TextOnMap> signs;
    std::vector<TextOnMap> bottles;
    std::vector<TextOnMap> events;
    std::vector<RiddleOnMap> riddles;
    QStringList rumours;
    std::vector<DayEvent> dayEvents;
    int obelisks = 0;

    // Every object's action tile, row-major.
    std::vector<ObjectMarker> markers;

    // The object whose action tile is at (x, y), or null.
    const ObjectMarker* MarkerAt(int x, int y) const;
};
