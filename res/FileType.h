#pragma once

#include "core/desktop/ShellRegistration.h"

// The map file type and the program as the desktop knows them. `program` is
// what the desktop runs: the installed name, or the running program's path.
FileTypeDescription VelmoraFileType(const QString& program);

// The name the program is installed under, on PATH.
inline constexpr char kInstalledProgram[] = "velmora";
