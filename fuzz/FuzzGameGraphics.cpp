// Reads arbitrary bytes as a game archive and every file in it as a tile set
// and as a palette, building the atlas when they make one; the bytes
// themselves are also read as a tile set and a palette, so that those readers
// are reached without first passing the archive's checks.

#include "core/graphics/AggArchive.h"
#include "core/graphics/GamePalette.h"
#include "core/graphics/GroundAtlas.h"
#include "core/graphics/TileSet.h"

#include <QList>

namespace {

// Grey, for tile sets found without a palette beside them.
QList<QRgb> GreyPalette()
{
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours += qRgb(i, i, i);
    return colours;
}

void ReadAsGraphics(QByteArrayView bytes)
{
    QString error;
    const std::optional<QList<QRgb>> palette = ReadGamePalette(bytes, error);
    if (palette && palette->size() != 256)
        __builtin_trap();
    const std::optional<TileSet> tiles = ReadTileSet(bytes, error);
    if (!tiles)
        return;
    if (tiles->pixels.size() != qsizetype{tiles->count} * tiles->width * tiles->height)
        __builtin_trap();
    static const QList<QRgb> grey = GreyPalette();
    GroundAtlasImage(*tiles, grey, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadAsGraphics(bytes);

    QString error;
    const std::unique_ptr<AggArchive> archive = AggArchive::FromBytes(bytes, error);
    if (!archive)
        return 0;
    // Every file the archive lists lies inside it, so reading one never fails.
    for (const AggArchive::Entry& entry : archive->Entries()) {
        const std::optional<QByteArray> file = archive->FileBytes(entry.name, bytes.size(), error);
        if (!file || file->size() > bytes.size())
            __builtin_trap();
        ReadAsGraphics(*file);
    }
    return 0;
}
