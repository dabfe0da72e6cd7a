#include "render/TileAtlas.h"

#include "framework/Exceptions.h"
#include "framework/FileErrors.h"
#include "framework/ReadOnlyFile.h"
#include "map/AtlasGeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstring>

namespace {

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

// A picture's colours are taken as already weighted by alpha (premultiplied),
// whatever the file says. Atlas pictures are made for this rule: over the
// black atlas it brings every colour through unchanged, even where alpha is
// below 255, so the colours in the file are exactly what the tiles show.
// Each channel is colour + existing * (255 - alpha) / 255, held at 255.
QRgb BlendPremultiplied(QRgb colour, QRgb existing)
{
    const int keep = 255 - qAlpha(colour);
    const auto channel = [keep](int c, int e) { return std::min(255, c + e * keep / 255); };
    return qRgb(channel(qRed(colour), qRed(existing)), channel(qGreen(colour), qGreen(existing)),
                channel(qBlue(colour), qBlue(existing)));
}

} // namespace

QString DefaultTerrainPath()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString installed = programFolder.filePath(QStringLiteral("../share/velmora/Data"));
    const QString data = programFolder.exists(QStringLiteral("Data")) || !QFileInfo(installed).isDir()
                             ? programFolder.filePath(QStringLiteral("Data"))
                             : QDir::cleanPath(installed);
    return data + QStringLiteral("/Terrain.png");
}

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
        return QStringLiteral("Картинка %1 x %2 точек слишком велика для картинки тайлов: допускается не больше "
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

void DrawAtlasPicture(QImage& atlas, const QImage& picture)
{
    if (picture.isNull())
        return;
    const int width = std::min(atlas.width(), picture.width());
    const int height = std::min(atlas.height(), picture.height());
    if (!picture.hasAlphaChannel()) {
        // Palette, greyscale and 16-bit pictures come through their colours.
        const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            std::memcpy(atlas.scanLine(y), opaque.constScanLine(y), static_cast<std::size_t>(width) * sizeof(QRgb));
        return;
    }
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(atlas.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = BlendPremultiplied(in[x], out[x]);
    }
}
