/*
 * Holds the loaded map. Loading replaces it and sets newMapPending only when tiles were read, and
 * readyToDraw, set by the view, guards terrain info.
 */
#include "map/VelmoraDoc.h"

#include "framework/Archive.h"
#include "stats/TerrainCensus.h"
#include "stats/TerrainInfoDisplay.h"

CVelmoraDoc::~CVelmoraDoc()
{
    ReleaseMap();
    terrainImage = QImage();
}

void CVelmoraDoc::Serialize(CArchive& ar)
{
    if (!ar.IsLoading())
        return;
    // Cleared first, so nothing draws the old map while it is released.
    readyToDraw = false;
    newMapPending = false;
    ReleaseMap();
    map = std::make_unique<CH2Map>();
    map->Serialize(ar, gridCheck);
    // A map read without tiles is still held, but no view is told to show it.
    if (map->tiles)
        newMapPending = true;
}

void CVelmoraDoc::OnTerrainInfo(TerrainInfoDisplay& display) const
{
    if (!readyToDraw)
        return;
    TerrainCensus census;
    CountTerrain(census, *map);
    display.ShowTerrainInfo(census, map->width * map->height);
}

// The grid goes first, as one block, then the map that pointed to it.
void CVelmoraDoc::ReleaseMap()
{
    if (!map)
        return;
    map->tiles.reset();
    map.reset();
}
