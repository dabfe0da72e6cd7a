#include "core/render/TerrainAtlasSource.h"

#include "core/render/TileAtlas.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString TerrainAtlasSource::Description() const
{
    const QString shown = QDir::toNativeSeparators(path);
    switch (origin) {
    case Origin::Imported:
        return QStringLiteral("Атлас тайлов: из графики игры, %1").arg(shown);
    case Origin::BesideProgram:
        return QStringLiteral("Атлас тайлов: рядом с программой, %1").arg(shown);
    case Origin::None:
        break;
    }
    return QStringLiteral("Атлас тайлов: не найден, тайлы рисуются чёрными.");
}

QString ImportedTerrainPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Tarvell/Velmora/Terrain.png"));
}

TerrainAtlasSource ChooseTerrainAtlas(const QString& imported, const QString& besideProgram)
{
    if (QFileInfo(imported).isFile())
        return {TerrainAtlasSource::Origin::Imported, imported};
    if (QFileInfo(besideProgram).isFile())
        return {TerrainAtlasSource::Origin::BesideProgram, besideProgram};
    return {};
}

TerrainAtlasSource CurrentTerrainAtlas() { return ChooseTerrainAtlas(ImportedTerrainPath(), DefaultTerrainPath()); }
