#pragma once

#include "core/platform/Translations.h"

class QString;
struct ShellSwitches;

// Starts the program as the desktop does: registers the map file type, then
// carries out the shell's switch (printing, registration, the hidden wait, the
// restart) or opens the window on `startMap` (none: an empty document), in
// the language and code page chosen for this run or else saved.
// Returns the exit status.
int RunDesktop(int& argc, char** argv, const ShellSwitches& shell, const QString& startMap, const TextChoices& texts);
