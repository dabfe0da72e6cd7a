/*
 * Carries out the thumbnail command: it reads the map's grid, draws the terrain reduced to the
 * requested size, optionally paints object markers over it, and saves a PNG. Each failure travels
 * back as text and is printed as one line naming the file, with the failure exit status. The PNG
 * is written only once a picture exists, so a map that cannot be read leaves no output file.
 */
#include "cli/ThumbnailCommand.h"

#include "core/document/HeadlessSession.h"
#include "core/image/MapExport.h"
#include "core/map/H2Map.h"
#include "core/map/MapGridFile.h"
#include "core/platform/ExitStatus.h"
#include "core/platform/TerminalText.h"
#include "core/render/MapThumbnail.h"
#include "core/render/ObjectMarkers.h"
#include "core/render/TerrainAtlasSource.h"
#include "core/render/TileAtlas.h"
#include "core/render/TileAtlasLevels.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(ThumbnailCommand)
};

// The thumbnail of the map at `input`, or a null image with `failure` set.
QImage Thumbnail(const QString& input, int size, QString& failure)
{
    MapGridFile grid;
    if (!grid.Open(input)) {
        failure = grid.ErrorString();
        return {};
    }
    // A grid with no tiles is refused here with its own message, before the thumbnail is drawn.
    if (grid.Width() <= 0 || grid.Height() <= 0) {
        failure = UserText::tr("На карте нет ни одного тайла: рисовать нечего.");
        return {};
    }
    QImage terrainImage;
    const QImage thumbnail =
        MapThumbnail(grid, TileAtlasLevels(BuildTileAtlas(CurrentTerrainAtlas().path, terrainImage)), size);
    // A null picture takes the grid's error text as its reason.
    if (thumbnail.isNull())
        failure = grid.ErrorString();
    return thumbnail;
}

} // namespace

int WriteMapThumbnail(const QString& input, int size, const QString& output, QTextStream& errors,
                      ThumbnailLayers layers)
{
    QString failure;
    QImage thumbnail = Thumbnail(input, size, failure);
    if (thumbnail.isNull()) {
        errors << FileFailureLine(input, failure) << Qt::endl;
        return kExitFailed;
    }
    // The objects lie past the grid: only a thumbnail that shows them reads
    // the map whole.
    if (layers == ThumbnailLayers::GroundAndObjects) {
        // Opening the whole map is a second read of the same file, done only for the objects
        // layer; a failed open returns without writing the PNG.
        HeadlessSession session(errors);
        const CH2Map* map = session.OpenMap(input);
        if (!map)
            return kExitFailed;
        // A map without readable objects keeps the plain ground thumbnail.
        if (map->objects)
            ObjectMarkerPainter().DrawOverWholeMap(thumbnail, *map->objects, map->width, map->height);
    }
    // WritePngPicture returns an empty string on success, otherwise the reason.
    failure = WritePngPicture(thumbnail, output);
    if (failure.isEmpty())
        return kExitOk;
    errors << FileFailureLine(output, failure) << Qt::endl;
    return kExitFailed;
}
