#pragma once

#include <QString>

class CH2Map;
class QImage;
class QPainter;
class QRect;
struct MapObjects;

// Draws the whole map into `area` of the painter's device, scaled to fit with
// its proportions kept and centred: the printed page and its preview.
//
// The tiles are drawn at full size, then reduced once with smooth filtering
// to the device's own pixels; a map smaller than the area is handed over
// whole and the device enlarges it. A map too large for one image is drawn in
// bands, so the memory used stays bounded whatever the map's size. Images go
// to the device losslessly, so the tiles' pixels keep their colours on paper.
// A map without tiles draws nothing. `objects`, if given, are marked over the
// picture at the size its tiles take on the device.
void DrawMapFitted(QPainter& painter, const QRect& area, const CH2Map& map, const QImage& atlas,
                   const MapObjects* objects = nullptr);

// The printed page: `title` in a line of its own at the top of `area` (none
// when it is empty), and the map fitted into the rest as DrawMapFitted draws
// it.
void DrawMapPage(QPainter& painter, const QRect& area, const CH2Map& map, const QImage& atlas,
                 const MapObjects* objects, const QString& title);

// What a page or a document of the map is called: the map's own name, or
// the file's name without its folder and extension when the map has none.
QString MapPageTitle(const CH2Map& map, const QString& path);
