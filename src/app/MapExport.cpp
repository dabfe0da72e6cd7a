#include "app/MapExport.h"

#include "app/MapPicturePng.h"
#include "map/H2Map.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// A picture held whole in memory may be no larger than this: 1 GiB of pixels,
// a map of 512 x 512 tiles at 1:1.
constexpr std::int64_t kMaxPictureBytes = std::int64_t{1} << 30;

} // namespace

bool IsMapFileName(const QString& path)
{
    static const QStringList extensions{"mp2", "mx2", "h2c", "hxc"};
    return extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QImage RenderWholeMap(const CH2Map& map, const QImage& atlas, int tileSize)
{
    const std::int64_t width = std::int64_t{map.width} * tileSize;
    const std::int64_t height = std::int64_t{map.height} * tileSize;
    if (width <= 0 || height <= 0 || width * height * 4 > kMaxPictureBytes)
        return {};
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (!picture.isNull())
        map.DrawTiles(picture, atlas, 0, 0, map.width - 1, map.height - 1, tileSize);
    return picture;
}

QString ExportMapPicture(const CH2Map& map, const QImage& atlas, const QString& path, int tileSize)
{
    if (IsMapFileName(path))
        return QStringLiteral("Картинку нельзя записать в файл карты: выберите имя с расширением .png.");
    if (map.width <= 0 || map.height <= 0)
        return QStringLiteral("На карте нет ни одного тайла: рисовать нечего.");
    if (!FitsInPng(map, tileSize))
        return QStringLiteral("Карта %1 x %2 слишком велика для картинки PNG.").arg(map.width).arg(map.height);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QString failure = WriteMapPicturePng(map, atlas, tileSize, file);
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
