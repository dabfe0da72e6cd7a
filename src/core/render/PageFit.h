#pragma once

#include <QRect>
#include <QSizeF>

// The largest rectangle with the proportions of `picture` that fits in `area`,
// centred in it, in whole pixels. Empty when the picture or the area is.
QRect FitToPage(const QSizeF& picture, const QRect& area);
