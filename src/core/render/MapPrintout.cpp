#include "core/render/MapPrintout.h"

#include "core/map/AtlasGeometry.h"
#include "core/map/H2Map.h"
#include "core/map/MapTexts.h"
#include "core/render/ObjectMarkers.h"
#include "core/render/PageFit.h"

#include <QFileInfo>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The largest piece of the map drawn at once: 64 MiB of pixels.
constexpr std::int64_t kMaxBandPixels = std::int64_t{16} << 20;
constexpr std::int64_t kTilePixels = std::int64_t{kTileSize} * kTileSize;

// A stretch of tiles and where its edges fall on the device: the edges are
// rounded from one scale, so neighbouring pieces meet without a seam or an
// overlap.
int Edge(int start, int tiles, double scale)
{
    return start + static_cast<int>(std::lround(tiles * kTileSize * scale));
}

} // namespace

void DrawMapFitted(QPainter& painter, const QRect& area, const CH2Map& map, const QImage& atlas,
                   const MapObjects* objects)
{
    if (!map.tiles || map.width <= 0 || map.height <= 0)
        return;
    const QSizeF picture(double(map.width) * kTileSize, double(map.height) * kTileSize);
    const QRect target = FitToPage(picture, area);
    if (target.isEmpty())
        return;
    const double scale = target.width() / picture.width();

    const int bandColumns = static_cast<int>(std::min<std::int64_t>(map.width, kMaxBandPixels / kTilePixels));
    const int bandRows =
        static_cast<int>(std::clamp<std::int64_t>(kMaxBandPixels / (kTilePixels * bandColumns), 1, map.height));

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    QImage band(bandColumns * kTileSize, bandRows * kTileSize, QImage::Format_RGB32);
    for (int r0 = 0; r0 < map.height && !band.isNull(); r0 += bandRows) {
        const int r1 = std::min(r0 + bandRows, map.height) - 1;
        for (int c0 = 0; c0 < map.width; c0 += bandColumns) {
            const int c1 = std::min(c0 + bandColumns, map.width) - 1;
            const QRect place(QPoint(Edge(target.x(), c0, scale), Edge(target.y(), r0, scale)),
                              QPoint(Edge(target.x(), c1 + 1, scale) - 1, Edge(target.y(), r1 + 1, scale) - 1));
            if (place.isEmpty())
                continue;
            map.DrawTiles(band, atlas, c0, r0, c1, r1);
            // The last band may be narrower or shorter: a view of its part of
            // the image, read here only. What the painter is given must own its
            // pixels: a preview records the images and draws them after the
            // band has been drawn over.
            const QImage drawn(band.constBits(), (c1 - c0 + 1) * kTileSize, (r1 - r0 + 1) * kTileSize,
                               band.bytesPerLine(), QImage::Format_RGB32);
            // (scaled() hands back the view itself when the size stays.)
            if (scale < 1 && place.size() != drawn.size())
                painter.drawImage(place.topLeft(),
                                  drawn.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            else
                painter.drawImage(place, drawn.copy());
        }
    }
    if (objects)
        ObjectMarkerPainter().DrawOver(painter, QRectF(target), *objects, map.width, map.height);
    painter.restore();
}

void DrawMapPage(QPainter& painter, const QRect& area, const CH2Map& map, const QImage& atlas,
                 const MapObjects* objects, const QString& title)
{
    QRect picture = area;
    if (!title.isEmpty()) {
        painter.save();
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        font.setBold(true);
        painter.setFont(font);
        const QFontMetrics metrics = painter.fontMetrics();
        const QRect line(area.left(), area.top(), area.width(), metrics.height());
        painter.setPen(Qt::black);
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                         metrics.elidedText(title, Qt::ElideRight, line.width()));
        painter.restore();
        // Half a line of paper between the name and the picture.
        picture.setTop(line.bottom() + 1 + metrics.height() / 2);
    }
    DrawMapFitted(painter, picture, map, atlas, objects);
}

QString MapPageTitle(const CH2Map& map, const QString& path)
{
    const QString name = MapName(map).trimmed();
    return name.isEmpty() ? QFileInfo(path).completeBaseName() : name;
}
