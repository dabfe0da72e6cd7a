#include "FileType.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/map/H2Map.h"

namespace {

QMap<int, QString> BySize(const QStringList& paths)
{
    QMap<int, QString> pictures;
    for (const QString& path : paths)
        pictures.insert(path.section('-', -1).section('.', 0, 0).toInt(), path);
    return pictures;
}

} // namespace

FileTypeDescription VelmoraFileType(const QString& program)
{
    FileTypeDescription type;
    type.appId = QStringLiteral("velmora");
    type.name = LoadString(StringId::AppName);
    const DesktopText mapName{QStringLiteral("Heroes of Might and Magic II map"),
                              QStringLiteral("Карта Heroes of Might and Magic II")};
    type.genericName = mapName;
    type.comment = {QStringLiteral("Viewer for Heroes of Might and Magic II maps"),
                    QStringLiteral("Просмотр карт Heroes of Might and Magic II")};
    type.keywords = {QStringLiteral("Heroes;HoMM;map;viewer;"), QStringLiteral("Герои;карта;просмотр;")};
    type.categories = QStringLiteral("Graphics;Viewer;");
    type.startupWmClass = LoadString(StringId::AppName); // Qt names the window class after the application
    type.program = program;
    type.mimeType = QStringLiteral("application/x-velmora-map");
    type.typeComment = mapName;
    // MPEG audio layer II files are named .mp2 as well.
    for (const QString& extension : DocumentTemplateField(DocumentField::FilterExtensions).split(';'))
        (extension == QStringLiteral(".mp2") ? type.sharedExtensions : type.extensions) += extension.mid(1);
    type.magic = CH2Map::kMagic;
    type.thumbnailSwitch = QStringLiteral("--thumbnail");
    type.programIcons = BySize(ProgramIconPaths());
    type.documentIcons = BySize(DocumentIconPaths());
    return type;
}
