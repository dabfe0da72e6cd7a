#include "app/HeadlessCommands.h"

#include "app/CommandLine.h"
#include "app/HeadlessSession.h"
#include "app/MapExport.h"
#include "app/StatsReport.h"
#include "graphics/GraphicsImport.h"
#include "render/TerrainAtlasSource.h"
#include "render/TileAtlas.h"
#include "render/TileAtlasLevels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {

int UsageError(const CommandLine& commandLine, const QString& message, QTextStream& errors)
{
    errors << "velmora: " << message << '\n' << commandLine.helpText;
    errors.flush();
    return kExitUsage;
}

int PrintStatistics(const CommandLine& commandLine, QTextStream& out, QTextStream& errors)
{
    HeadlessSession session(errors);
    QJsonArray maps;
    bool allCounted = true;
    for (const QString& file : commandLine.files) {
        const CH2Map* map = session.OpenMap(file);
        if (!map) {
            allCounted = false;
            continue;
        }
        const MapStatistics statistics = MapStatistics::Of(file, *map);
        if (commandLine.json) {
            maps.append(StatisticsJson(statistics));
        } else {
            if (&file != &commandLine.files.front())
                out << '\n';
            WriteStatisticsText(out, statistics);
        }
    }
    if (commandLine.json)
        out << QJsonDocument(QJsonObject{{"maps", maps}}).toJson(QJsonDocument::Indented);
    return allCounted ? kExitOk : kExitFailed;
}

// The atlas for export: the picture given on the command line, or the atlas
// in use. A picture the user named must be readable.
bool LoadExportAtlas(const CommandLine& commandLine, TileAtlasLevels& atlases, QTextStream& errors)
{
    if (!commandLine.atlasPath.isEmpty() && !QImageReader(commandLine.atlasPath).canRead()) {
        errors << "velmora: " << commandLine.atlasPath << ": "
               << QStringLiteral("не удалось прочитать картинку тайлов.") << Qt::endl;
        return false;
    }
    QImage terrainImage;
    atlases = TileAtlasLevels(BuildTileAtlas(
        commandLine.atlasPath.isEmpty() ? CurrentTerrainAtlas().path : commandLine.atlasPath, terrainImage));
    return true;
}

QString ExportPathFor(const CommandLine& commandLine, const QString& file)
{
    if (commandLine.action == CommandLine::Action::Export)
        return commandLine.exportPath;
    return QDir(commandLine.exportDir).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".png"));
}

int ExportPictures(const CommandLine& commandLine, QTextStream& errors)
{
    TileAtlasLevels atlases;
    if (!LoadExportAtlas(commandLine, atlases, errors))
        return kExitUsage;
    if (commandLine.action == CommandLine::Action::ExportDir && !QFileInfo(commandLine.exportDir).isDir()) {
        errors << "velmora: " << commandLine.exportDir << ": " << QStringLiteral("такой папки нет.") << Qt::endl;
        return kExitUsage;
    }
    HeadlessSession session(errors);
    bool allExported = true;
    for (const QString& file : commandLine.files) {
        const CH2Map* map = session.OpenMap(file);
        const QString target = ExportPathFor(commandLine, file);
        const QString failure =
            map ? ExportMapPicture(*map, atlases.At(commandLine.zoomLevel), target, TileSizeAt(commandLine.zoomLevel))
                : QString();
        if (!failure.isEmpty())
            errors << "velmora: " << target << ": " << failure << Qt::endl;
        allExported = allExported && map && failure.isEmpty();
    }
    return allExported ? kExitOk : kExitFailed;
}

int ImportGraphics(const CommandLine& commandLine, QTextStream& out, QTextStream& errors)
{
    const GraphicsImportOutcome outcome = ImportGameGraphics(commandLine.importPath, ImportedTerrainPath());
    if (!outcome.imported) {
        errors << "velmora: " << commandLine.importPath << ": " << outcome.text << Qt::endl;
        return kExitFailed;
    }
    out << outcome.text << '\n';
    return kExitOk;
}

} // namespace

int RunHeadless(const CommandLine& commandLine, QTextStream& out, QTextStream& errors)
{
    if (!commandLine.error.isEmpty())
        return UsageError(commandLine, commandLine.error, errors);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        out << commandLine.helpText;
        return kExitOk;
    case CommandLine::Action::Version:
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n'
            << CurrentTerrainAtlas().Description() << '\n';
        return kExitOk;
    case CommandLine::Action::Import:
        return ImportGraphics(commandLine, out, errors);
    case CommandLine::Action::Stats:
        return PrintStatistics(commandLine, out, errors);
    case CommandLine::Action::Export:
    case CommandLine::Action::ExportDir:
        return ExportPictures(commandLine, errors);
    case CommandLine::Action::Window:
        break;
    }
    Q_UNREACHABLE(); // the window is no headless command
    return kExitUsage;
}
