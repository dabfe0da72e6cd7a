/*
 * Reads a map file from a loading archive: Serialize checks the magic number, ReadHeader takes the
 * header fields in file order, and ReadGrid sizes, allocates and fills the tile grid. The header
 * must be consumed to its last byte, since the grid's records follow it directly.
 */
#include "core/map/H2Map.h"

#include "core/platform/Archive.h"
#include "core/platform/Exceptions.h"

#include <new>

namespace {

template <std::size_t N>
void ReadBytes(CArchive& ar, std::uint8_t (&field)[N])
{
    for (auto& byte : field)
        ar >> byte;
}

void SkipByte(CArchive& ar)
{
    std::uint8_t ignored = 0;
    ar >> ignored;
}

} // namespace

void CH2Map::Serialize(CArchive& ar, const GridCheck& checkBeforeGrid)
{
    if (!ar.IsLoading())
        return;
    ar >> magic;
    if (magic != kMagic)
        return;
    ReadHeader(ar);
    // Tested only after the header is read, so a map that already had a grid has its header fields
    // replaced before the throw.
    if (tiles)
        throw CInvalidArgException();
    ReadGrid(ar, checkBeforeGrid);
}

void CH2Map::ReadHeader(CArchive& ar)
{
    ar >> header004 >> header006 >> header007;
    ReadBytes(ar, header008);
    ReadBytes(ar, header014);
    ReadBytes(ar, header020);
    ar >> header026 >> header027 >> header028 >> header029 >> header030 >> header031;
    ar >> header032 >> header034 >> header035 >> header037;
    ReadBytes(ar, header038);
    ReadBytes(ar, header044);
    ar >> header056;
    ReadBytes(ar, header058);
    // Unused bytes are read and dropped so that each later field stays at its offset.
    SkipByte(ar); // offset 117
    ReadBytes(ar, header118);
    SkipByte(ar); // offset 417
    ar >> header418 >> header419;
    ar >> width >> height;
}

void CH2Map::ReadGrid(CArchive& ar, const GridCheck& checkBeforeGrid)
{
    if (width < 0 || height < 0)
        throw CArchiveException(CArchiveException::Cause::BadFormat);
    if (checkBeforeGrid)
        checkBeforeGrid(width, height);
    // Computed in 64 bits: 70000 x 70000 tiles would overflow a 32-bit int.
    const std::int64_t count = std::int64_t{width} * std::int64_t{height};
    if (count > kMaxTileCount)
        throw CMemoryException();
    const std::int64_t size = count * std::int64_t{sizeof(MapTile)};
    // Decided before allocating, so that a short file cannot make us reserve
    // gigabytes for records it does not hold.
    const std::int64_t remaining = ar.RemainingLength();
    // A negative length means the archive cannot tell; a short file is then caught by the read
    // after allocation.
    if (remaining >= 0 && remaining < size)
        throw CArchiveException(CArchiveException::Cause::EndOfFile);

    tiles.reset(new (std::nothrow) MapTile[static_cast<std::size_t>(count)]);
    if (!tiles)
        throw CMemoryException();
    if (ar.Read(tiles.get(), size) != size)
        throw CArchiveException(CArchiveException::Cause::EndOfFile);
}
