#include "core/document/VelmoraDoc.h"

#include "core/document/TerrainInfoDisplay.h"
#include "core/map/MapGridFile.h"
#include "core/map/MapObjectsReader.h"
#include "core/platform/Archive.h"
#include "core/platform/Exceptions.h"
#include "core/stats/TerrainCensus.h"

CVelmoraDoc::~CVelmoraDoc()
{
    ReleaseMap();
    terrainImage = QImage();
}

void CVelmoraDoc::Serialize(CArchive& ar)
{
    if (!ar.IsLoading())
        return;
    readyToDraw = false;
    newMapPending = false;
    ReleaseMap();
    map = std::make_shared<CH2Map>();
    map->Serialize(ar, gridCheck);
    if (map->tiles) {
        ReadObjectsAfterGrid(ar, *map);
        newMapPending = true;
    }
}

void CVelmoraDoc::StageContents(CArchive& ar)
{
    // Told as the collection tells it, so that one file reads the same in
    // the list and while stepping: an empty file holds no map either.
    if (ar.RemainingLength() == 0)
        throw ReadRefusedException(NoMapInFileText());
    staged_ = std::make_shared<CH2Map>();
    staged_->Serialize(ar, gridCheck);
    if (!staged_->tiles)
        throw ReadRefusedException(NoMapInFileText());
    ReadObjectsAfterGrid(ar, *staged_);
}

void CVelmoraDoc::CommitStagedContents()
{
    readyToDraw = false;
    ReleaseMap();
    map = std::move(staged_);
    newMapPending = true;
}

void CVelmoraDoc::DiscardStagedContents() { staged_.reset(); }

void CVelmoraDoc::OnTerrainInfo(TerrainInfoDisplay& display) const
{
    if (!readyToDraw)
        return;
    TerrainCensus census;
    CountTerrain(census, *map);
    display.ShowTerrainInfo(census, map->width * map->height);
}

// The grid goes first, as one block, then the map that pointed to it; a map
// that others still draw from is theirs to release.
void CVelmoraDoc::ReleaseMap()
{
    if (map && map.use_count() == 1)
        map->tiles.reset();
    map.reset();
}
