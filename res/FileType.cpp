#include "FileType.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "map/H2Map.h"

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
    type.comment = QStringLiteral("Просмотр карт Heroes of Might and Magic II");
    type.categories = QStringLiteral("Game;StrategyGame;");
    type.startupWmClass = LoadString(StringId::AppName); // Qt names the window class after the application
    type.program = program;
    type.mimeType = QStringLiteral("application/x-velmora-map");
    type.typeComment = DocumentTemplateField(DocumentField::FileTypeName);
    for (const QString& extension : DocumentTemplateField(DocumentField::FilterExtensions).split(';'))
        type.extensions += extension.mid(1);
    type.magic = CH2Map::kMagic;
    type.printActionName = QStringLiteral("Печать");
    type.printSwitch = QStringLiteral("/p");
    type.thumbnailSwitch = QStringLiteral("--thumbnail");
    type.programIcons = BySize(ProgramIconPaths());
    type.documentIcons = BySize(DocumentIconPaths());
    return type;
}
