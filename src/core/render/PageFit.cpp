#include "core/render/PageFit.h"

#include <cmath>

QRect FitToPage(const QSizeF& picture, const QRect& area)
{
    if (picture.isEmpty() || area.isEmpty())
        return {};
    const double scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    // Rounding may not push the picture past the area, nor make a sliver vanish.
    const int width = std::clamp(static_cast<int>(std::lround(picture.width() * scale)), 1, area.width());
    const int height = std::clamp(static_cast<int>(std::lround(picture.height() * scale)), 1, area.height());
    return {area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2, width, height};
}
