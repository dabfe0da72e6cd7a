#pragma once

#include <QString>
#include <QStringList>

// Stepping from one file to the next of its kind in its folder, in the order
// file managers show names: natural order (digits compare as numbers), letter
// case aside.

// Whether `a` comes before `b` in natural order.
bool NaturalLess(const QString& a, const QString& b);

// The file `step` places after `current` (before it for a negative step)
// among the regular files of its folder whose extension is one of
// `extensions` (without the dot, in any letter case), wrapping around at the
// ends. A `current` that is gone counts from where it stood. Empty when the
// folder holds no other such file or cannot be read.
QString NeighbourFile(const QString& current, int step, const QStringList& extensions);
