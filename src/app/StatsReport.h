#pragma once

#include "stats/TerrainCensus.h"

#include <QJsonObject>
#include <QString>

#include <cstdint>

class CH2Map;
class QTextStream;

// What the command line tells of one map: its name and description, its size
// and its census.
struct MapStatistics {
    QString file;
    QString name;
    QString description;
    std::int32_t width = 0;
    std::int32_t height = 0;
    TerrainCensus census;

    static MapStatistics Of(const QString& file, const CH2Map& map);

    std::int64_t Total() const { return std::int64_t{width} * height; }
    // Tiles whose ground index has no kind, counted in the total only.
    std::int64_t Unclassified() const;
};

// The map's texts, then the census in the words of the terrain dialog, one
// count per line. The file's name and the map's texts are made safe for a
// terminal (see TerminalText.h), so each stays on its own line.
void WriteStatisticsText(QTextStream& out, const MapStatistics& statistics);

// The same as JSON, the kinds keyed by their names.
QJsonObject StatisticsJson(const MapStatistics& statistics);
