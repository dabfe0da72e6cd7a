/*
 * Parses a tile set's six-byte header of little-endian counts. It then copies out exactly the
 * pixel bytes the header declares, once the file is known to hold them.
 */
#include "core/graphics/TileSet.h"

#include <QCoreApplication>
#include <QtEndian>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(TileSet)
};

// TileSetFileSize(0, 0, 0) leaves only the header: 6 bytes.
constexpr qsizetype kHeaderSize = TileSetFileSize(0, 0, 0);

int U16At(QByteArrayView bytes, qsizetype offset) { return qFromLittleEndian<quint16>(bytes.data() + offset); }

} // namespace

std::optional<TileSet> ReadTileSet(QByteArrayView bytes, QString& error)
{
    if (bytes.size() < kHeaderSize) {
        error = UserText::tr("Файл картинок повреждён: он короче своего заголовка.");
        return std::nullopt;
    }
    TileSet tiles;
    tiles.count = U16At(bytes, 0);
    tiles.width = U16At(bytes, 2);
    tiles.height = U16At(bytes, 4);
    // At most 65535^3 bytes: the product fits in 64 bits, and is checked
    // against the file before anything is allocated.
    const qint64 size = qint64{tiles.count} * tiles.width * tiles.height;
    // A header of 432 images of 32 x 32 needs 442,368 bytes after the header. A shorter file is
    // refused before anything is copied.
    if (size > bytes.size() - kHeaderSize) {
        error = UserText::tr("Файл картинок повреждён: по заголовку в нём %1 байт картинок, а есть только %2.")
                    .arg(size)
                    .arg(bytes.size() - kHeaderSize);
        return std::nullopt;
    }
    tiles.pixels = bytes.sliced(kHeaderSize, static_cast<qsizetype>(size)).toByteArray();
    return tiles;
}
