#pragma once

#include <QString>
#include <QStringList>

// Stepping from one file to the next of its kind in its folder, in the order
// file managers show names: natural order (digits compare as numbers), letter
// case aside.

// Natural order, letter case aside and "ё" sorted as "е": negative when `a`
// comes first, zero when the two differ at most in letter case, in "ё" for
// "е" (or in the zeros before a number).
int NaturalCompare(QStringView a, QStringView b);

// Whether `a` comes before `b` in natural order, a fixed order for names that
// differ only in letter case.
bool NaturalLess(const QString& a, const QString& b);

// The other regular files of `current`'s folder whose extension is one of
// `extensions` (without the dot, in any letter case), in the order stepping
// from `current` meets them: the file `step` places after it first (before
// it for a negative step), then on in the same direction, wrapping around at
// the ends. A `current` that is gone counts from where it stood. Empty when
// the folder holds no other such file or cannot be read.
QStringList NeighbourFiles(const QString& current, int step, const QStringList& extensions);
