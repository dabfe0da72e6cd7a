#pragma once

#include "core/map/MapObjects.h"
#include "core/map/MapTile.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

class CArchive;
class CH2Map;

// The part of a map file after the tile grid does not hold together. Its
// reason, in words for the user, names where and how.
class MapObjectsDamage : public std::exception {
public:
    explicit MapObjectsDamage(QString reason) : reason_(std::move(reason)) {}

    const QString& reason() const { return reason_; }
    const char* what() const noexcept override { return "damaged map objects"; }

private:
    QString reason_;
};

// The tiles of a map that carry an object's action (their type has bit 7
// set), in row-major order, each with its index in the grid: all that reading
// the objects needs of the grid, so that a grid too large to hold is gone over
// a run of tiles at a time and never held.
struct ActionTiles {
    ActionTiles(std::int32_t columns, std::int32_t rows) : width(columns), height(rows) {}
    // The action tiles of a whole grid.
    static ActionTiles Of(const CH2Map& map);

    // Takes the action tiles among `count` tiles of the grid that begin at
    // index `first`; runs come in the grid's order.
    void Collect(const MapTile* run, std::int64_t count, std::int64_t first);
    // The object type of the tile at `index`: 0 for a tile without an action.
    std::uint8_t TypeAt(std::size_t index) const;

    std::int32_t width;
    std::int32_t height;
    std::vector<std::pair<std::size_t, MapTile>> tiles;
};

// Reads what follows the grid in `ar` (just past its last tile record): the
// add-ons, the town and site lists, the obelisk count, the block-number run,
// the data blocks and the last object id. Each block is tied to the tile that
// owns it by the tile's type and block number, never by its size. Every
// count, size, index and coordinate is checked before use, and nothing is
// allocated from a count before it is checked against the bytes left. Throws
// MapObjectsDamage, and the archive's own exceptions for input errors.
MapObjects ReadMapObjects(CArchive& ar, const ActionTiles& tiles);

// What reading the objects came to: the objects, or why there are none.
struct ObjectsRead {
    std::shared_ptr<const MapObjects> objects; // null when they could not be read
    QString failure;                           // and then why, in words for the user
};

// Reads the objects after a grid whose action tiles are `tiles`; a damaged
// objects part is told, not thrown.
ObjectsRead ReadObjectsAfterGrid(CArchive& ar, const ActionTiles& tiles);

// Reads the objects of a map whose grid was just read into `map.objects`, or
// the reason they could not be read into `map.objectsFailure`: the map and its
// ground stay whole either way.
void ReadObjectsAfterGrid(CArchive& ar, CH2Map& map);
