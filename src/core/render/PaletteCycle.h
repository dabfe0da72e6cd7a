#pragma once

#include "core/map/AtlasGeometry.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <array>
#include <bitset>
#include <optional>
#include <vector>

class CH2Map;

// The game's colour cycle on an atlas drawn from a palette picture: the
// palette entries 214-217, 218-221, 231-237 and 238-241 each rotate by one
// step at a time, every colour moving on to the next entry of its range and
// the last one's to the first. The cycle keeps the picture's palette indices
// and knows which atlas cells show a cycling entry, and where in them, so
// that a step rewrites only those cells, and in them only the stretches of
// rows that hold a cycling entry.
class PaletteCycle {
public:
    // The cycle of `picture` as the atlas holds it, drawn at 1:1 from the
    // top-left corner; nothing unless the picture is a palette image
    // (QImage::Format_Indexed8) whose colour table reaches the cycling entries.
    static std::optional<PaletteCycle> Of(const QImage& picture);

    // Moves every range on by one step and rewrites the pixels of `atlas`, the
    // atlas drawn from the picture, that show a cycling entry.
    void Step(QImage& atlas);

    // Whether the atlas cell of `groundIndex` shows a cycling entry.
    bool CellCycles(int groundIndex) const;
    // The ground indices whose cells cycle, in order.
    std::vector<int> Cells() const;

    // The bounding rectangle of the tiles of `map` within `visible` (in the
    // map's pixels, tile (c, r) at (c * tileSize, r * tileSize)) whose cells
    // cycle, held to `visible`: what a step changes on the screen. Empty when
    // there is none.
    QRect ChangedArea(const CH2Map& map, const QRect& visible, int tileSize = kTileSize) const;

private:
    PaletteCycle(const QImage& picture, QSize covered);

    // Pixels begin..end - 1 of atlas row y, within one cell, from its first
    // cycling pixel to its last: what a step rewrites.
    struct Span {
        int y;
        int begin;
        int end;
    };

    QSize covered_;                 // the part of the atlas the picture reaches
    QByteArray indices_;            // its palette indices, row by row
    std::array<QRgb, 256> colours_; // what the atlas showed for each index before the first step
    std::bitset<kAtlasCells> cyclingCells_;
    std::vector<Span> spans_;
    int steps_ = 0;
};
