// The pictures compiled into the program.

#include "Resources.h"

#include <QtGlobal>

// The resource initialiser must be called outside any namespace, as here.
void LoadPictures() { Q_INIT_RESOURCE(velmora); }

QString ToolbarStripPath() { return QStringLiteral(":/images/toolbar-129.png"); }

QString ProgramIconPath() { return QStringLiteral(":/images/velmora-256.png"); }
