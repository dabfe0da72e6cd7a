/*
 * Makes a map thumbnail from the command line. It opens the map through a HeadlessSession and
 * draws the thumbnail from atlas levels built from the current terrain atlas. When asked, it
 * overlays object markers, then writes the picture as PNG. Failures go to `errors` prefixed with
 * the program name and output path, and the result is an exit code.
 */
#include "app/ThumbnailCommand.h"

#include "app/HeadlessCommands.h"
#include "app/HeadlessSession.h"
#include "app/MapExport.h"
#include "framework/FilePaths.h"
#include "map/H2Map.h"
#include "render/MapThumbnail.h"
#include "render/ObjectMarkers.h"
#include "render/TerrainAtlasSource.h"
#include "render/TileAtlas.h"
#include "render/TileAtlasLevels.h"

#include <QTextStream>

int WriteMapThumbnail(const QString& input, int size, const QString& output, QTextStream& errors,
                      ThumbnailLayers layers)
{
    HeadlessSession session(errors);
    const CH2Map* map = session.OpenMap(input);
    if (!map)
        return kExitFailed;
    QImage terrainImage;
    // terrainImage is filled by BuildTileAtlas as an output parameter, besides the atlas it
    // returns.
    QImage thumbnail =
        MapThumbnail(*map, TileAtlasLevels(BuildTileAtlas(CurrentTerrainAtlas().path, terrainImage)), size);
    // Markers are drawn only when they were asked for and the map has objects at all.
    if (layers == ThumbnailLayers::GroundAndObjects && map->objects)
        ObjectMarkerPainter().DrawOverWholeMap(thumbnail, *map->objects, map->width, map->height);
    // A null thumbnail means the map has no tiles, so nothing is written and the user is told why.
    const QString failure = thumbnail.isNull() ? QStringLiteral("На карте нет ни одного тайла: рисовать нечего.")
                                               : WritePngPicture(thumbnail, output);
    if (failure.isEmpty())
        return kExitOk;
    errors << "velmora: " << DisplayPath(output) << ": " << failure << Qt::endl;
    return kExitFailed;
}
