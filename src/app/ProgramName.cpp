/*
 * Sets the application's organization, name, version and desktop file name, which Qt uses for
 * settings locations and the desktop entry.
 */
#include "app/ProgramName.h"

#include <QGuiApplication>

void NameTheApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvell"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0.1"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
}
