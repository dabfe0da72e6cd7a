#pragma once

#include "core/map/MapFacts.h"
#include "core/stats/TerrainCensus.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <memory>

class CH2Map;
class QTextStream;
struct CatalogueMap;
struct MapObjects;

// What the command line tells of one map: its name and description, its size,
// its census, the scenario's facts and what stands on it.
struct MapStatistics {
    QString file; // as given, in the program's form of names (FilePaths.h)
    QString name;
    QString description;
    std::int32_t width = 0;
    std::int32_t height = 0;
    TerrainCensus census;
    MapFacts facts;
    std::shared_ptr<const MapObjects> objects; // null when they could not be read
    QString objectsFailure;                    // and then why

    static MapStatistics Of(const QString& file, const CH2Map& map);
    static MapStatistics Of(const CatalogueMap& map);

    std::int64_t Total() const { return std::int64_t{width} * height; }
    // Tiles whose ground index has no kind, counted in the total only.
    std::int64_t Unclassified() const;
};

// The map's texts, then the census in the words of the terrain dialog, one
// count per line, then the facts and the object counts. The file's name and
// the map's texts are made safe for a terminal (see TerminalText.h), so each
// stays on its own line.
void WriteStatisticsText(QTextStream& out, const MapStatistics& statistics);

// The same as JSON, the kinds keyed by their names, with "facts" and
// "objects" (null, and "objects_error" why, when they could not be read).
QJsonObject StatisticsJson(const MapStatistics& statistics);

// A file's name in JSON: "file" as a person reads it (DisplayPath), and,
// when the name is not UTF-8, "file_bytes", the exact bytes in base64, so
// that a reader can tell apart names that look alike and open the file.
QJsonObject FileJson(const QString& file);
