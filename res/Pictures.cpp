// The pictures compiled into the program.

#include "Resources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser must be called.
static void InitialiseCompiledResources()
{
    Q_INIT_RESOURCE(velmora);
}

void LoadPictures()
{
    InitialiseCompiledResources();
}

QString ToolbarStripPath()
{
    return QStringLiteral(":/images/toolbar-129.png");
}

QString ProgramIconPath()
{
    return QStringLiteral(":/images/velmora-256.png");
}
