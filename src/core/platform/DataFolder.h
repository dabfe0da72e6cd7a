#pragma once

#include <QString>

// The folder of what the program ships beside itself (the default tile
// atlas, the translations): Data/ beside the executable, as a build and an
// unpacked copy have it, else ../share/velmora/Data, as an installed program
// has it.
QString DataFolder();
