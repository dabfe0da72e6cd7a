#pragma once

#include "core/document/Document.h"
#include "core/map/H2Map.h"

#include <QImage>

#include <memory>

class TerrainInfoDisplay;

// The document: the map of the last file read and the two flags through
// which a newly read map is handed to the view.
//
// newMapPending is up while `map` holds a grid that the view has not laid out
// yet; readyToDraw is up while `map` holds a grid that the view has laid out,
// and only then may the map be drawn or counted.
//
// A map, once read, never changes: whoever draws from it (the view, the
// overview, a picture being saved, a print) keeps the map it was given as a
// shared snapshot (ShownMap), so that reading another file never takes a
// map away from under them. The document gives up only its own share.

class CVelmoraDoc : public CDocument {
public:
    ~CVelmoraDoc() override;

    // Reads a map file into a new map, giving up the old one first. Nothing is
    // written to a storing archive: the program never writes map files.
    // (A new, empty document keeps the map in memory until the next read;
    // the lowered flags keep it from being drawn.)
    void Serialize(CArchive& ar) override;

    // Consulted on each read once the map's header is read, before its grid
    // is: it may refuse the map by throwing (the command line refuses a map
    // too large to export here, without reading its grid). Empty: no check.
    CH2Map::GridCheck gridCheck;

    // The picture the view decodes while it builds the tile atlas.
    QImage terrainImage;
    std::shared_ptr<CH2Map> map;
    bool newMapPending = false;
    bool readyToDraw = false;

    // The map the view has laid out; null while none is.
    std::shared_ptr<const CH2Map> ShownMap() const { return readyToDraw ? map : nullptr; }

    // Reading a map beside the shown one (CDocument::OnReplaceDocument): a
    // file that holds no map, an empty one among them, is a failure here.
    void StageContents(CArchive& ar) override;
    void CommitStagedContents() override;
    void DiscardStagedContents() override;

    // The terrain information command: counts the shown map's tiles afresh and
    // has `display` show the counts; with no map shown it does nothing.
    void OnTerrainInfo(TerrainInfoDisplay& display) const;

private:
    void ReleaseMap();

    std::shared_ptr<CH2Map> staged_;
};
