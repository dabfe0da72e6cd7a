#include "cli/HeadlessCommands.h"

#include "cli/CatalogueCommand.h"
#include "cli/CommandLine.h"
#include "cli/StatsReport.h"
#include "cli/ThumbnailCommand.h"
#include "core/document/HeadlessSession.h"
#include "core/graphics/GraphicsImport.h"
#include "core/image/MapExport.h"
#include "core/map/H2Map.h"
#include "core/platform/FilePaths.h"
#include "core/platform/TerminalText.h"
#include "core/platform/WriteTarget.h"
#include "core/render/TerrainAtlasSource.h"
#include "core/render/TileAtlas.h"
#include "core/render/TileAtlasLevels.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTextStream>

#include <cstdint>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(HeadlessCommands)
};

} // namespace

// Where a sanitizer writes its reports; present only in a sanitized build.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

namespace {

// Qt's PNG decoder leaves its errors to libpng, which prints them on standard
// error itself, in English ("libpng error: Read Error"); Qt's own warnings go
// to the message handler (see main.cpp). On the command line every failure is
// told once, in our words, so standard error is shut while a picture is
// decoded. A sanitizer's report in that time still reaches the real standard
// error.
class LibpngTextsMuted {
public:
    LibpngTextsMuted()
    {
        std::fflush(stderr);
        saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ < 0 || null < 0) {
            if (null >= 0)
                ::close(null);
            return;
        }
        ReportSanitizersTo(saved_);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~LibpngTextsMuted()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ReportSanitizersTo(STDERR_FILENO);
        ::close(saved_);
    }
    LibpngTextsMuted(const LibpngTextsMuted&) = delete;
    LibpngTextsMuted& operator=(const LibpngTextsMuted&) = delete;

private:
    static void ReportSanitizersTo(int fd)
    {
        if (__sanitizer_set_report_fd)
            __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)));
    }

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
            if (&file != &commandLine.files.front())
                out << '\n';
            WriteStatisticsText(out, statistics);
        }
    }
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
        const LibpngTextsMuted muted;
        if (commandLine.atlasPath.isEmpty()) {
            QImage terrainImage;
            atlases = TileAtlasLevels(BuildTileAtlas(CurrentTerrainAtlas().path, terrainImage));
            return true;
        }
        failure = LoadTerrainPicture(commandLine.atlasPath, picture);
    }
    if (!failure.isEmpty()) {
        errors << FileFailureLine(commandLine.atlasPath, failure) << Qt::endl;
        return false;
    }
    atlases = TileAtlasLevels(MakeTileAtlas(picture));
    return true;
}

// Whether `path` is a folder, its name kept byte for byte (see FilePaths.h).
bool IsFolder(const QString& path)
{
    struct stat status {};
    return ::stat(PathToNative(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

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
    return UserText::tr("В этот файл уже записана картинка другой карты в этом запуске: он не перезаписывается.");
}

int ExportPictures(const CommandLine& commandLine, QTextStream& errors)
{
    TileAtlasLevels atlases;
    if (!LoadExportAtlas(commandLine, atlases, errors))
        return kExitFailed;
    if (commandLine.action == CommandLine::Action::ExportDir && !IsFolder(commandLine.exportDir)) {
        errors << FileFailureLine(commandLine.exportDir, UserText::tr("такой папки нет.")) << Qt::endl;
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
        const WriteTarget checked = CheckWriteTarget(target, WriteRule::UserChoice);
        QString failure = checked.refusal;
        if (failure.isEmpty() && !checked.identity.isEmpty() && written.contains(checked.identity))
            failure = AlreadyWrittenRefusal();
        const CH2Map* map = nullptr;
        if (failure.isEmpty())
            map = session.OpenMap(commandLine.files[i], [tileSize](std::int32_t width, std::int32_t height) {
                return ExportRefusal(width, height, tileSize);
            });
        if (map)
            failure = ExportMapPicture(*map, atlases.At(commandLine.zoomLevel), target, tileSize, {},
                                       commandLine.objects ? map->objects.get() : nullptr);
        if (!failure.isEmpty())
            errors << FileFailureLine(target, failure) << Qt::endl;
        else if (map)
            written.insert(CheckWriteTarget(target, WriteRule::UserChoice).identity);
        allExported = allExported && map && failure.isEmpty();
    }
    return allExported ? kExitOk : kExitFailed;
}

int ImportGraphics(const CommandLine& commandLine, QTextStream& out, QTextStream& errors)
{
    const GraphicsImportOutcome outcome = ImportGameGraphics(commandLine.importPath, ImportedTerrainPath());
    if (!outcome.imported) {
        errors << FileFailureLine(commandLine.importPath, outcome.text) << Qt::endl;
        return kExitFailed;
    }
    out << TerminalText(outcome.text) << '\n';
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
    case CommandLine::Action::Thumbnail:
        return WriteMapThumbnail(commandLine.files[0], commandLine.thumbnailSize, commandLine.files[1], errors,
                                 commandLine.objects ? ThumbnailLayers::GroundAndObjects : ThumbnailLayers::Ground);
    case CommandLine::Action::Catalog:
        return PrintCatalogue(commandLine.catalogDir, commandLine.json, out, errors);
    case CommandLine::Action::Window:
        break;
    }
    Q_UNREACHABLE(); // the window is no headless command
    return kExitUsage;
}
