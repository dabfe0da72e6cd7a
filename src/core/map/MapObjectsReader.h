#pragma once

#include "core/map/MapObjects.h"

#include <QString>

#include <exception>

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

// Reads what follows the grid of `map` in `ar` (just past its last tile
// record): the add-ons, the town and site lists, the obelisk count, the
// block-number run, the data blocks and the last object id. Each block is
// tied to the tile that owns it by the tile's type and block number, never
// by its size. Every count, size, index and coordinate is checked before use,
// and nothing is allocated from a count before it is checked against the bytes
// left. Throws MapObjectsDamage, and the archive's own exceptions for input
// errors.
MapObjects ReadMapObjects(CArchive& ar, const CH2Map& map);

// Reads the objects of a map whose grid was just read into `map.objects`, or
// the reason they could not be read into `map.objectsFailure`: the map and its
// ground stay whole either way.
void ReadObjectsAfterGrid(CArchive& ar, CH2Map& map);
