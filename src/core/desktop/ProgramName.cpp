/*
 * Gives the Qt application object its organization name, program name, version from
 * VELMORA_VERSION, and desktop entry name.
 */
#include "core/desktop/ProgramName.h"

#include <QGuiApplication>

void NameTheApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvell"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
}
