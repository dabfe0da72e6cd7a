#pragma once

#include "core/catalogue/FileStamp.h"
#include "core/render/TileAtlasLevels.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// The tiles the collection draws its thumbnails with, and a short digest of
// them that every thumbnail it makes records (kAtlasTextKey), so that its
// thumbnails are made again once the player's atlas changes.
struct ThumbnailAtlas {
    // `atlas` must be a kAtlasWidth x kAtlasHeight QImage::Format_RGB32 atlas.
    explicit ThumbnailAtlas(const QImage& atlas);

    TileAtlasLevels levels;
    QByteArray digest; // 16 hexadecimal digits
};

// The text chunk in which a thumbnail the program makes records its atlas.
inline constexpr char kAtlasTextKey[] = "Thumb::X-Velmora::Atlas";

// The atlas in use (CurrentTerrainAtlas), read again whenever the file that
// holds it changes or another file takes its place.
class CurrentThumbnailAtlas {
public:
    // Null while there is no atlas at all.
    const ThumbnailAtlas* Get();

private:
    QString path_;
    std::optional<FileStamp> stamp_;
    std::unique_ptr<ThumbnailAtlas> atlas_;
};
