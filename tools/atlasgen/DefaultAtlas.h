#pragma once

#include <QImage>

// The ground atlas the viewer uses when no other is at hand, drawn entirely
// in code: 432 ground images of 32 x 32 pixels, 27 to a row, each kind's
// images in the stretch of indices that TerrainKind.h gives it.
//
// Images of one kind join without seams in any order and either way round,
// and each is lit from the top left so that a mirrored image looks mirrored.
// The same bytes come out on every run.
QImage DrawDefaultAtlas();
