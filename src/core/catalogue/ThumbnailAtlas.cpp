/*
 * Builds the thumbnail atlas with a short digest of its pixels, and keeps the current one,
 * building it again only when the terrain atlas path or that file's stamp changes.
 */
#include "core/catalogue/ThumbnailAtlas.h"

#include "core/render/TerrainAtlasSource.h"
#include "core/render/TileAtlas.h"

#include <QCryptographicHash>

namespace {

// Of the pixels drawn with, not of the file's bytes: the same tiles saved
// again draw the same thumbnails.
QByteArray DigestOf(const QImage& atlas)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < atlas.height(); ++y)
        hash.addData(QByteArrayView(atlas.constScanLine(y), qsizetype{atlas.width()} * 4));
    return hash.result().toHex().left(16);
}

} // namespace

ThumbnailAtlas::ThumbnailAtlas(const QImage& atlas) : levels(atlas), digest(DigestOf(atlas)) {}

const ThumbnailAtlas* CurrentThumbnailAtlas::Get()
{
    const QString path = CurrentTerrainAtlas().path;
    // No path gives no stamp, and neither does a file that cannot be read.
    std::optional<FileStamp> stamp = path.isEmpty() ? std::nullopt : StampOf(path);
    if (path == path_ && stamp == stamp_)
        return atlas_.get();
    path_ = path;
    stamp_ = std::move(stamp);
    QImage terrainImage;
    atlas_ = path.isEmpty() ? nullptr : std::make_unique<ThumbnailAtlas>(BuildTileAtlas(path, terrainImage));
    return atlas_.get();
}
