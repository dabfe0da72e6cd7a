#pragma once

#include "core/map/H2Map.h"
#include "core/map/MapObjectsReader.h"
#include "core/map/TileGridSource.h"

#include <QFile>
#include <QString>

// What a file that holds no map (one that does not begin with a map's
// magic number) is told with, wherever it is read.
QString NoMapInFileText();

// A map file whose header is read at once and whose grid is read from the
// file a run of tiles at a time, so that what a map declares is never
// reserved in memory. The header is judged as the document judges it: a map
// the window would refuse is refused here with the same words.
class MapGridFile : public TileGridSource {
public:
    // Opens the map at `path` and reads its header; false, with ErrorString()
    // set, when the file cannot be read, holds no map, or is shorter than
    // the grid its header declares (decided from the file's size, before
    // anything of the grid is read).
    bool Open(const QString& path);

    std::int32_t Width() const override { return header_.width; }
    std::int32_t Height() const override { return header_.height; }
    bool ReadTiles(std::int32_t row, std::int32_t column, std::int32_t count, MapTile* tiles) override;

    // The header read by Open: its grid is never read.
    const CH2Map& Header() const { return header_; }

    // What stands on the map, read from just past its grid, as the document
    // reads it: `actions` are the grid's action tiles, collected while the
    // grid was gone over (ActionTiles::Collect).
    ObjectsRead ReadObjects(const ActionTiles& actions);

    // What went wrong, in words for the user.
    const QString& ErrorString() const { return error_; }

private:
    bool ReadHeader();

    QFile file_;
    CH2Map header_; // the header only: its grid is never read
    QString error_;
};
