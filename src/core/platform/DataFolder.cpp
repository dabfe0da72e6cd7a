/*
 * Picks Data beside the executable when it exists or when the installed folder is missing, else
 * the cleaned installed path.
 */
#include "core/platform/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString DataFolder()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installed = programFolder.filePath(QStringLiteral("../share/velmora/Data"));
    return programFolder.exists(QStringLiteral("Data")) || !QFileInfo(installed).isDir()
               ? programFolder.filePath(QStringLiteral("Data"))
               : QDir::cleanPath(installed);
}
