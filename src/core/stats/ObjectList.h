#pragma once

#include "core/map/MapObjects.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The kinds the list of a map's objects is grouped by, in its order.
enum class ObjectGroup : std::uint8_t {
    Towns,
    Heroes,
    Sites,
    Monsters,
    Artifacts,
    Resources,
    Signs,
    Bottles,
    Events,
    DayEvents,
    Riddles,
    Rumours,
    Obelisks,
};
inline constexpr int kObjectGroupCount = static_cast<int>(ObjectGroup::Obelisks) + 1;

// "Города и замки", "Герои", ...
QString ObjectGroupLabel(ObjectGroup group);

// One entry of the list: what it stands for and where. Map-wide entries (day
// events, rumours) stand nowhere. Its words are made when asked for
// (TextsOf), so that a list of thousands fills fast and only what is shown or
// searched is worded.
struct ObjectEntry {
    ObjectGroup group = ObjectGroup::Towns;
    std::optional<int> x;
    std::optional<int> y;
    // Only towns and heroes have owners; an owner of none is neutral.
    bool owned = false;
    std::optional<std::uint8_t> owner;
    // Its index among the day events, the rumours, or else the markers.
    std::size_t index = 0;

    bool HasPlace() const { return x.has_value(); }
};

// Every object and text of the map, grouped by kind in the order of
// ObjectGroup, each group in the grid's row-major order (map-wide ones in the
// file's order). Empty rumours are left out.
std::vector<ObjectEntry> ListObjects(const MapObjects& objects);

struct ObjectTexts {
    QString label;       // as the pointer names the object
    QStringList details; // further lines, never empty ones
};
// The words of `entry`, an entry of the list of `objects`.
ObjectTexts TextsOf(const MapObjects& objects, const ObjectEntry& entry);
