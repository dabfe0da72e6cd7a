#pragma once

class CH2Map;
class QImage;
class QPainter;
class QRect;

// Draws the whole map into `area` of the painter's device, scaled to fit with
// its proportions kept and centred: the printed page and its preview.
//
// The tiles are drawn at full size, then reduced once with smooth filtering
// to the device's own pixels; a map smaller than the area is handed over
// whole and the device enlarges it. A map too large for one image is drawn in
// bands, so the memory used stays bounded whatever the map's size. Images go
// to the device losslessly, so the tiles' pixels keep their colours on paper.
// A map without tiles draws nothing.
void DrawMapFitted(QPainter& painter, const QRect& area, const CH2Map& map, const QImage& atlas);
