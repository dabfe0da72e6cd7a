// The pictures compiled into the program.

#include "Resources.h"

#include <QtGlobal>

// The resource initialiser must be called outside any namespace, as here.
void LoadPictures()
{
    // Later calls skip Q_INIT_RESOURCE, so the pictures are registered once however often this
    // runs.
    static bool loaded = false;
    if (!loaded)
        Q_INIT_RESOURCE(velmora);
    loaded = true;
}

QString ToolbarStripPath() { return QStringLiteral(":/images/toolbar-129.png"); }

QStringList ProgramIconPaths()
{
    QStringList paths;
    // One file per size, e.g. 48 gives ":/images/velmora-48.png", the name from which BySize in
    // FileType.cpp reads the size back.
    for (const int size : {16, 24, 32, 48, 256})
        paths += QStringLiteral(":/images/velmora-%1.png").arg(size);
    return paths;
}

QString ScalableProgramIconPath() { return QStringLiteral(":/images/velmora.svg"); }

QIcon ProgramIcon()
{
    QIcon icon;
    for (const QString& path : ProgramIconPaths())
        icon.addFile(path);
    return icon;
}

QStringList DocumentIconPaths()
{
    QStringList paths;
    for (const int size : {16, 32, 48, 64, 128, 256})
        paths += QStringLiteral(":/images/velmora-map-%1.png").arg(size);
    return paths;
}
