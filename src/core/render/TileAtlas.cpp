#include "core/render/TileAtlas.h"

#include "core/render/AtlasPicture.h"

#include "core/map/AtlasGeometry.h"
#include "core/platform/DataFolder.h"
#include "core/platform/Exceptions.h"
#include "core/platform/FileErrors.h"
#include "core/platform/ReadOnlyFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(TileAtlas)
};

constexpr QRgb kBlack = 0xFF000000u;

// What the decoder may allocate for a tile picture, in megabytes: the
// largest picture allowed at 8 bytes a pixel (16-bit colour with alpha).
constexpr int kTerrainPictureAllocationLimit = kMaxTerrainPictureSide / 1024 * kMaxTerrainPictureSide / 1024 * 8;

// Holds the decoder's allocation limit, which is Qt's for the whole program,
// at `megabytes` while it lives.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes) : saved_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(saved_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int saved_;
};

} // namespace

QString DefaultTerrainPath() { return DataFolder() + QStringLiteral("/Terrain.png"); }

QString LoadTerrainPicture(const QString& path, QImage& picture)
{
    picture = QImage();
    QFile file;
    try {
        OpenRegularFileForReading(file, path);
    } catch (const CFileException& e) {
        return e.reason();
    }
    // A picture that declares its size is refused from its header; the
    // allocation limit holds for a format that does not.
    const AllocationLimit limit(kTerrainPictureAllocationLimit);
    QImageReader reader(&file);
    const QSize declared = reader.size();
    if (declared.width() > kMaxTerrainPictureSide || declared.height() > kMaxTerrainPictureSide) {
        return UserText::tr("Картинка %1 x %2 точек слишком велика для картинки тайлов: допускается не больше "
                            "%3 x %3.")
            .arg(declared.width())
            .arg(declared.height())
            .arg(kMaxTerrainPictureSide);
    }
    // A truncated file decodes in part and fails: the part is not used.
    QImage decoded;
    if (!reader.read(&decoded))
        return FileErrors::ImageReaderErrorText(reader);
    picture = std::move(decoded);
    return {};
}

QImage MakeTileAtlas(const QImage& picture)
{
    QImage atlas(kAtlasWidth, kAtlasHeight, QImage::Format_RGB32);
    atlas.fill(kBlack);
    DrawAtlasPicture(atlas, picture);
    return atlas;
}

QImage BuildTileAtlas(const QString& path, QImage& terrainImage)
{
    std::optional<PaletteCycle> unused;
    return BuildTileAtlas(path, terrainImage, unused);
}

QImage BuildTileAtlas(const QString& path, QImage& terrainImage, std::optional<PaletteCycle>& cycle)
{
    LoadTerrainPicture(path, terrainImage); // the outcome is ignored: black tiles, silently
    QImage atlas = MakeTileAtlas(terrainImage);
    cycle = PaletteCycle::Of(terrainImage);
    terrainImage = QImage();
    return atlas;
}
