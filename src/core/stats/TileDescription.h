#pragma once

#include <QPoint>
#include <QString>

class CH2Map;

// One line about the map's tile at `tile` (column, row): where it is, its
// terrain kind, its ground image and how it is mirrored, for example
// "Колонка 12, строка 40: Трава, изображение 57, отражено по горизонтали".
// The tile must lie inside the map's grid.
QString DescribeTile(const CH2Map& map, QPoint tile);
