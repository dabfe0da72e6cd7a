#include "core/render/PaintPlan.h"

#include "core/map/AtlasGeometry.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 kLargestInt = std::numeric_limits<int>::max();

// One axis of a plan: tiles first..last, and the pixels [from, to) of the
// clip box that they cover.
struct AxisPlan {
    int first;
    int last;
    int from;
    int to;
};

// The edges are 64-bit so that a clip box reaching the end of the int range
// cannot overflow on the way.
std::optional<AxisPlan> PlanAxis(qint64 clipFrom, qint64 clipTo, int tiles, int tileSize)
{
    const qint64 first = std::max<qint64>(clipFrom / tileSize, 0);
    const qint64 last = std::min<qint64>(clipTo / tileSize, qint64{tiles} - 1);
    if (first > last || (last - first + 1) * tileSize > kLargestInt)
        return std::nullopt;
    // Division truncates toward zero, so a clip box that starts left of the
    // map would otherwise ask for pixels before the image's first.
    const qint64 from = std::max(clipFrom, first * tileSize);
    const qint64 to = std::min(clipTo, (last + 1) * tileSize);
    if (from >= to)
        return std::nullopt;
    return AxisPlan{static_cast<int>(first), static_cast<int>(last), static_cast<int>(from), static_cast<int>(to)};
}

} // namespace

std::optional<PaintPlan> PlanPaint(const QRect& clipBox, int mapWidth, int mapHeight, int tileSize)
{
    const auto across = PlanAxis(clipBox.x(), qint64{clipBox.x()} + clipBox.width(), mapWidth, tileSize);
    const auto down = PlanAxis(clipBox.y(), qint64{clipBox.y()} + clipBox.height(), mapHeight, tileSize);
    if (!across || !down)
        return std::nullopt;
    const QPoint imageOrigin(across->first * tileSize, down->first * tileSize);
    const QRect covered(across->from, down->from, across->to - across->from, down->to - down->from);
    return PaintPlan{across->first,
                     down->first,
                     across->last,
                     down->last,
                     QSize((across->last - across->first + 1) * tileSize, (down->last - down->first + 1) * tileSize),
                     covered.translated(-imageOrigin),
                     covered.topLeft()};
}

int MapPixelExtent(int tiles, int tileSize)
{
    // Whole tiles only, so that the last one the scroll bar reaches shows in full.
    const qint64 largestExtent = kLargestInt / tileSize * tileSize;
    return static_cast<int>(std::clamp<qint64>(qint64{tiles} * tileSize, 0, largestExtent));
}
