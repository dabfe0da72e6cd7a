#pragma once

#include <QString>

// Where the tile atlas comes from: the player's atlas imported from the
// game's graphics, else the picture beside the program, else none (the tiles
// are then black). The command line's --atlas overrides both.
struct TerrainAtlasSource {
    enum class Origin { Imported, BesideProgram, None };

    Origin origin = Origin::None;
    QString path; // empty for Origin::None

    // Which atlas is in use, in one line for the user.
    QString Description() const;
};

// The imported atlas: Tarvell/Velmora/Terrain.png in the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share).
QString ImportedTerrainPath();

// The first of `imported` and `besideProgram` that is a file.
TerrainAtlasSource ChooseTerrainAtlas(const QString& imported, const QString& besideProgram);

// The atlas in use now: ChooseTerrainAtlas(ImportedTerrainPath(), DefaultTerrainPath()).
TerrainAtlasSource CurrentTerrainAtlas();
