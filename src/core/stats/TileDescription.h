#pragma once

#include <QPoint>
#include <QString>

class CH2Map;

// One line about the map's tile at `tile` (column, row): where it is, its
// terrain kind, its ground image and how it is mirrored, for example
// "Колонка 12, строка 40: Трава, изображение 57, отражено по горизонтали".
// The tile must lie inside the map's grid.
QString DescribeTile(const CH2Map& map, QPoint tile);

// The line the window shows for the tile under the pointer: with an object on
// it, the object first, then the place and the ground, so that the object is
// what stays when the line is cut ("Замок «Аламар» — красный, некромант ·
// (19, 4) · Грязь"); without one, DescribeTile's line.
QString DescribeTileUnderPointer(const CH2Map& map, QPoint tile);
