/*
 * Words one map tile for the window: its column and row, its terrain kind, its ground image number
 * and its mirroring, or, when an object stands there, the object's label first. Both public
 * functions read the tile record through the map, so the point must lie inside its grid.
 */
#include "core/stats/TileDescription.h"

#include "core/map/H2Map.h"
#include "core/stats/ObjectLabels.h"
#include "core/stats/TerrainLabels.h"

#include <QCoreApplication>

namespace {

struct UserText {
    // Gives tr() the TileDescription context, so these texts are translated apart from the terrain
    // labels.
    Q_DECLARE_TR_FUNCTIONS(TileDescription)
};

QString KindText(int groundIndex)
{
    for (int k = 0; k < kTerrainKindCount; ++k) {
        const auto kind = static_cast<TerrainKind>(k);
        // The stretches are contiguous and ascending, so at most one of them matches. An index at
        // or past the last bound falls through to the text for no kind.
        if (groundIndex >= TerrainStretchBegin(kind) && groundIndex < TerrainStretchEnd(kind))
            return TerrainKindLabel(kind).chopped(1); // the label without its colon
    }
    return UserText::tr("вне видов ландшафта");
}

QString MirrorText(std::uint8_t flags)
{
    const bool across = flags & kMirrorLeftToRight;
    const bool down = flags & kMirrorTopToBottom;
    // Both flags together give one combined phrase. With neither, the empty string leaves the line
    // ending at the image number.
    if (across && down)
        return UserText::tr(", отражено по горизонтали и по вертикали");
    if (across)
        return UserText::tr(", отражено по горизонтали");
    if (down)
        return UserText::tr(", отражено по вертикали");
    return {};
}

} // namespace

QString DescribeTile(const CH2Map& map, QPoint tile)
{
    const MapTile& record = map.TileAt(tile.x(), tile.y());
    return UserText::tr("Колонка %1, строка %2: %3, изображение %4%5")
        .arg(tile.x())
        .arg(tile.y())
        .arg(KindText(record.groundIndex))
        .arg(record.groundIndex)
        .arg(MirrorText(record.mirrorFlags));
}

QString DescribeTileUnderPointer(const CH2Map& map, QPoint tile)
{
    const QString object = ObjectLabelAt(map.objects.get(), tile.x(), tile.y());
    if (object.isEmpty())
        return DescribeTile(map, tile);
    return QStringLiteral("%1 · (%2, %3) · %4")
        .arg(object)
        .arg(tile.x())
        .arg(tile.y())
        .arg(KindText(map.TileAt(tile.x(), tile.y()).groundIndex));
}
