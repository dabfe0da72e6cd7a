#pragma once

// Gives the application object the program's names: the maker and the
// program (which place the settings), the version, and the desktop entry.
void NameTheApplication();
