/*
 * Carries out the command-line actions that need no window and maps each to an exit status: 0 on
 * success, 1 when some map, picture or import failed, 2 for a senseless command line. A parse
 * error is reported first, with the help text; otherwise RunHeadless dispatches on the action.
 * Statistics and export read maps through one HeadlessSession, which reports its own failures, so
 * a failed map is skipped and the loop goes on. Export remembers which files it has written so
 * that no two maps of one run land in one file.
 */
#include "app/HeadlessCommands.h"

#include "app/CommandLine.h"
#include "app/ExportTarget.h"
#include "app/HeadlessSession.h"
#include "app/MapExport.h"
#include "app/StatsReport.h"
#include "app/ThumbnailCommand.h"
#include "framework/FilePaths.h"
#include "graphics/GraphicsImport.h"
#include "map/H2Map.h"
#include "render/TerrainAtlasSource.h"
#include "render/TileAtlas.h"
#include "render/TileAtlasLevels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTextStream>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// libpng tells its failures on standard error itself, in English ("libpng
// error: Read Error"). On the command line every failure is told once, in
// our words, so standard error is shut to it while a picture is decoded or
// encoded.
class MutedStandardError {
public:
    // Flushes what is buffered for the real stream, keeps a duplicate of descriptor 2 in saved_,
    // and points descriptor 2 at /dev/null. If /dev/null cannot be opened, standard error stays as
    // it was.
    MutedStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, STDERR_FILENO);
            ::close(null);
        }
#endif
    }
    // Flushes what was buffered while muted, then puts the saved descriptor back on 2 and closes
    // the duplicate.
    ~MutedStandardError()
    {
#ifdef Q_OS_UNIX
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
#endif
    }
    // A copy would restore and close the one saved descriptor twice.
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int saved_ = -1;
};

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
            // Compares addresses, not text, so even two identical file names get a blank line
            // between their blocks. Only the first entry in the list gets none.
            if (&file != &commandLine.files.front())
                out << '\n';
            WriteStatisticsText(out, statistics);
        }
    }
    // One JSON document is written after the loop. Unreadable maps are simply absent, so with none
    // readable it holds an empty "maps" array.
    if (commandLine.json)
        out << QJsonDocument(QJsonObject{{"maps", maps}}).toJson(QJsonDocument::Indented);
    return allCounted ? kExitOk : kExitFailed;
}

// The atlas for export: the picture given on the command line, which must be
// decoded whole, or the atlas in use (see CurrentTerrainAtlas), which gives
// black tiles when it cannot be decoded.
bool LoadExportAtlas(const CommandLine& commandLine, TileAtlasLevels& atlases, QTextStream& errors)
{
    QImage picture;
    QString failure;
    {
        // The scope ends before any message is written, so the failure below reaches the real
        // standard error.
        const MutedStandardError muted;
        if (commandLine.atlasPath.isEmpty()) {
            QImage terrainImage;
            // Without --atlas this branch always returns true, and the decoded terrain picture is
            // not kept.
            atlases = TileAtlasLevels(BuildTileAtlas(CurrentTerrainAtlas().path, terrainImage));
            return true;
        }
        failure = LoadTerrainPicture(commandLine.atlasPath, picture);
    }
    if (!failure.isEmpty()) {
        errors << "velmora: " << DisplayPath(commandLine.atlasPath) << ": " << failure << Qt::endl;
        return false;
    }
    atlases = TileAtlasLevels(MakeTileAtlas(picture));
    return true;
}

// For --export this is the single typed path. For --export-dir there is one path per map, in file
// order, so targets[i] belongs to files[i].
QStringList ExportPathsFor(const CommandLine& commandLine)
{
    if (commandLine.action == CommandLine::Action::Export)
        return {commandLine.exportPath};
    QStringList paths;
    for (const QString& name : ExportDirPictureNames(commandLine.files))
        paths += QDir(commandLine.exportDir).filePath(name);
    return paths;
}

QString AlreadyWrittenRefusal()
{
    return QStringLiteral("В этот файл уже записана картинка другой карты в этом запуске: он не перезаписывается.");
}

int ExportPictures(const CommandLine& commandLine, QTextStream& errors)
{
    TileAtlasLevels atlases;
    if (!LoadExportAtlas(commandLine, atlases, errors))
        return kExitFailed;
    // A missing output folder gives status 2, but it is checked only after the atlas has loaded.
    if (commandLine.action == CommandLine::Action::ExportDir && !QFileInfo(commandLine.exportDir).isDir()) {
        errors << "velmora: " << DisplayPath(commandLine.exportDir) << ": " << QStringLiteral("такой папки нет.")
               << Qt::endl;
        return kExitUsage;
    }
    const QStringList targets = ExportPathsFor(commandLine);
    HeadlessSession session(errors);
    QSet<QString> written; // identities of the pictures written in this run
    bool allExported = true;
    const int tileSize = TileSizeAt(commandLine.zoomLevel);
    for (qsizetype i = 0; i < commandLine.files.size(); ++i) {
        const QString& target = targets[i];
        // The target is checked before the map is read, and the map's size
        // before its grid is read, so that a refusal comes at once.
        const ExportTarget checked = CheckExportTarget(target);
        QString failure = checked.refusal;
        // A file already written in this run is refused even under another name, since identities
        // hold device and inode. An empty identity means no file exists yet.
        if (failure.isEmpty() && !checked.identity.isEmpty() && written.contains(checked.identity))
            failure = AlreadyWrittenRefusal();
        const CH2Map* map = nullptr;
        if (failure.isEmpty())
            map = session.OpenMap(commandLine.files[i], [tileSize](std::int32_t width, std::int32_t height) {
                return ExportRefusal(width, height, tileSize);
            });
        if (map) {
            const MutedStandardError muted;
            failure = ExportMapPicture(*map, atlases.At(commandLine.zoomLevel), target, tileSize, {},
                                       commandLine.objects ? map->objects.get() : nullptr);
        }
        if (!failure.isEmpty())
            errors << "velmora: " << DisplayPath(target) << ": " << failure << Qt::endl;
        else if (map)
            written.insert(CheckExportTarget(target).identity);
        // A map that could not be opened, was refused, or failed to draw makes the run end with
        // status 1. The remaining maps are still tried.
        allExported = allExported && map && failure.isEmpty();
    }
    return allExported ? kExitOk : kExitFailed;
}

int ImportGraphics(const CommandLine& commandLine, QTextStream& out, QTextStream& errors)
{
    // Success text goes to out; a failure goes to errors with the import path and gives status 1.
    const GraphicsImportOutcome outcome = ImportGameGraphics(commandLine.importPath, ImportedTerrainPath());
    if (!outcome.imported) {
        errors << "velmora: " << DisplayPath(commandLine.importPath) << ": " << outcome.text << Qt::endl;
        return kExitFailed;
    }
    out << outcome.text << '\n';
    return kExitOk;
}

} // namespace

int RunHeadless(const CommandLine& commandLine, QTextStream& out, QTextStream& errors)
{
    // An error wins over any action also set.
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
    case CommandLine::Action::Thumbnail:
        // The first file is the map and the second is where the thumbnail is written.
        return WriteMapThumbnail(commandLine.files[0], commandLine.thumbnailSize, commandLine.files[1], errors,
                                 commandLine.objects ? ThumbnailLayers::GroundAndObjects : ThumbnailLayers::Ground);
    case CommandLine::Action::Window:
        break;
    }
    Q_UNREACHABLE(); // the window is no headless command
    return kExitUsage;
}
