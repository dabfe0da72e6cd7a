/*
 * Finds the tile atlas's picture file and describes that choice to the user. The imported atlas in
 * the user's data folder is preferred, then the picture beside the program, else none.
 */
#include "core/render/TerrainAtlasSource.h"

#include "core/render/TileAtlas.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Gives tr() the TerrainAtlasSource context, so these strings are translated under that name.
struct UserText {
    Q_DECLARE_TR_FUNCTIONS(TerrainAtlasSource)
};

} // namespace

QString TerrainAtlasSource::Description() const
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (origin) {
    case Origin::Imported:
        return UserText::tr("Атлас тайлов: из графики игры, %1").arg(shown);
    case Origin::BesideProgram:
        return UserText::tr("Атлас тайлов: рядом с программой, %1").arg(shown);
    case Origin::None:
        break;
    }
    // Origin::None ends here, telling the user that the tiles are drawn black.
    return UserText::tr("Атлас тайлов: не найден, тайлы рисуются чёрными.");
}

QString ImportedTerrainPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tarvell/Velmora/Terrain.png"));
}

TerrainAtlasSource ChooseTerrainAtlas(const QString& imported, const QString& besideProgram)
{
    // isFile() is false for a missing path, an empty one and a folder, so any of these falls
    // through to the next choice.
    if (QFileInfo(imported).isFile())
        return {TerrainAtlasSource::Origin::Imported, imported};
    if (QFileInfo(besideProgram).isFile())
        return {TerrainAtlasSource::Origin::BesideProgram, besideProgram};
    return {};
}

TerrainAtlasSource CurrentTerrainAtlas() { return ChooseTerrainAtlas(ImportedTerrainPath(), DefaultTerrainPath()); }
