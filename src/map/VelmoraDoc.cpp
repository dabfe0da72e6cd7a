#include "map/VelmoraDoc.h"

#include "framework/Archive.h"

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
    map = std::make_unique<CH2Map>();
    map->Serialize(ar);
    if (map->tiles)
        newMapPending = true;
}

// The grid goes first, as one block, then the map that pointed to it.
void CVelmoraDoc::ReleaseMap()
{
    if (!map)
        return;
    map->tiles.reset();
    map.reset();
}
