/*
 * Builds the desktop's description of the map file type and of the program that opens it: names in
 * two languages, the MIME type, the extensions taken from the document template, the map header's
 * magic and size offsets, and the icons keyed by pixel size. The description of the former
 * releases is derived from the finished one through FormerVelmoraFileType, so it has to be set
 * last, once every field it copies is final.
 */
#include "FileType.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/map/H2Map.h"

namespace {

// Keys each path by the text between its last '-' and the first '.' after it, e.g.
// ":/images/velmora-48.png" gives 48. A path with no number there gets key 0, and a second path
// with the same key replaces the first.
QMap<int, QString> BySize(const QStringList& paths)
{
    QMap<int, QString> pictures;
    for (const QString& path : paths)
        pictures.insert(path.section('-', -1).section('.', 0, 0).toInt(), path);
    return pictures;
}

// What the releases before the reverse-DNS name wrote: their copies in the
// user's data folder are taken back.
FileTypeDescription FormerVelmoraFileType(const FileTypeDescription& type, const DesktopText& mapName)
{
    FileTypeDescription former = type;
    former.appId = QStringLiteral("velmora");
    former.genericName = mapName;
    former.startupNotify = false;
    former.magicPriority = 50;
    former.sizeOffsets.clear();
    former.scalableProgramIcon.clear();
    return former;
}

} // namespace

FileTypeDescription VelmoraFileType(const QString& program)
{
    FileTypeDescription type;
    type.appId = QStringLiteral("com.tarvell.velmora");
    type.name = LoadString(StringId::AppName);
    type.genericName = {QStringLiteral("Map Viewer"), QStringLiteral("Просмотр карт")};
    type.comment = {QStringLiteral("Viewer for Heroes of Might and Magic II maps"),
                    QStringLiteral("Просмотр карт Heroes of Might and Magic II")};
    type.keywords = {QStringLiteral("Heroes;HoMM;map;viewer;"), QStringLiteral("Герои;карта;просмотр;")};
    type.categories = QStringLiteral("Graphics;Viewer;");
    type.startupWmClass = LoadString(StringId::AppName); // Qt names the window class after the application
    type.startupNotify = true;
    type.program = program;
    type.mimeType = QStringLiteral("application/x-velmora-map");
    const DesktopText mapName{QStringLiteral("Heroes of Might and Magic II map"),
                              QStringLiteral("Карта Heroes of Might and Magic II")};
    type.typeComment = mapName;
    // MPEG audio layer II files are named .mp2 as well.
    for (const QString& extension : DocumentTemplateField(DocumentField::FilterExtensions).split(';'))
        (extension == QStringLiteral(".mp2") ? type.sharedExtensions : type.extensions) += extension.mid(1);
    type.magic = CH2Map::kMagic;
    type.magicPriority = 80;
    type.sizeOffsets = {CH2Map::kWidthOffset, CH2Map::kHeightOffset};
    type.thumbnailSwitch = QStringLiteral("--thumbnail");
    type.programIcons = BySize(ProgramIconPaths());
    type.scalableProgramIcon = ScalableProgramIconPath();
    type.documentIcons = BySize(DocumentIconPaths());
    type.formerly = {FormerVelmoraFileType(type, mapName)};
    return type;
}
