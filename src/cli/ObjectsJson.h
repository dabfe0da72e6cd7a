#pragma once

#include "core/map/MapFacts.h"
#include "core/map/MapObjects.h"

#include <QJsonObject>

// The scenario's facts and the map's objects for tools and checks, under the
// keys `--stats --json` promises. Values the file does not give are null.
QJsonObject FactsJson(const MapFacts& facts);
QJsonObject ObjectsJson(const MapObjects& objects);
