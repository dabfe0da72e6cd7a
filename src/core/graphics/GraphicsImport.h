#pragma once

#include <QString>

// How an import of the game's graphics ended: with `imported` set, `text` is
// a one-line report; otherwise it is the reason, in the user's words.
struct GraphicsImportOutcome {
    bool imported = false;
    QString text;
};

// Builds the tile atlas from the game's own ground images (GROUND32.TIL) and
// palette (KB.PAL), read from the archives at `source` (see
// GameArchives::Open), and writes it to `target` as an 8-bit palette PNG. The
// picture is written aside and moved into place, so a failure leaves the
// atlas at `target` as it was.
GraphicsImportOutcome ImportGameGraphics(const QString& source, const QString& target);
