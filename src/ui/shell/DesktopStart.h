#pragma once

class QString;
struct ShellSwitches;

// Starts the program as the desktop does: registers the map file type, then
// carries out the shell's switch (printing, registration, the hidden wait, the
// restart) or opens the window on `startMap` (none: an empty document).
// Returns the exit status.
int RunDesktop(int& argc, char** argv, const ShellSwitches& shell, const QString& startMap);
