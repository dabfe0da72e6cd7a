#pragma once

#include <QString>

class CH2Map;

// What a map file says about itself in its header, decoded as code page 1251
// (the Russian edition's; the other editions' maps read correctly as far as
// ASCII goes).

// The zero-terminated name at the start of header058, at most 16 bytes.
QString MapName(const CH2Map& map);
// The zero-terminated description at the start of header118, at most 143 bytes.
QString MapDescription(const CH2Map& map);
