/*
 * Opens a map file and reads only its header, stopping the header's Serialize by throwing from the
 * callback it calls when the grid begins. The grid is then read on demand, a run of tiles at a
 * time, and the objects are read by seeking past the grid. Open must succeed before ReadTiles or
 * ReadObjects, since both rely on the header's width and height and on the offsets derived from
 * them. Failures leave words for the user in error_ and return false rather than throwing.
 */
#include "core/map/MapGridFile.h"

#include "core/platform/Archive.h"
#include "core/platform/Exceptions.h"
#include "core/platform/FileErrors.h"
#include "core/platform/FrameworkStrings.h"
#include "core/platform/ReadOnlyFile.h"

#include <QCoreApplication>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(MapGridFile)
};

// Thrown by the reader's grid check to stop once the header is read.
struct HeaderRead {};

} // namespace

QString NoMapInFileText() { return UserText::tr("В файле нет карты."); }

bool MapGridFile::Open(const QString& path)
{
    try {
        OpenRegularFileForReading(file_, path);
    } catch (const CFileException& failure) {
        error_ = failure.reason();
        return false;
    }
    return ReadHeader();
}

bool MapGridFile::ReadHeader()
{
    // Set only by the grid callback; for an empty file Serialize is never called, so it stays
    // false and the file gets the no-map text.
    bool gridReached = false;
    try {
        CArchive archive(&file_);
        if (file_.size() != 0)
            header_.Serialize(archive, [&gridReached](std::int32_t, std::int32_t) {
                gridReached = true;
                // Throwing is what stops Serialize before any tile is read; the empty HeaderRead
                // handler below treats it as success.
                throw HeaderRead{};
            });
    } catch (const HeaderRead&) {
    } catch (const CArchiveException&) {
        error_ = FrameworkStrings::BadFileFormat();
        return false;
    } catch (const CFileException& failure) {
        error_ = failure.reason();
        return false;
    }
    if (!gridReached) {
        error_ = NoMapInFileText();
        return false;
    }
    // Widened before multiplying, so two 32-bit sides cannot overflow.
    const std::int64_t count = std::int64_t{header_.width} * header_.height;
    if (count > CH2Map::kMaxTileCount) {
        error_ = FrameworkStrings::OpenFailed();
        return false;
    }
    // The size check is done before anything of the grid is read. For example, a 36 x 36 header
    // needs 1296 tile records after kHeaderSize, and a shorter file is refused here.
    if (file_.size() - CH2Map::kHeaderSize < count * std::int64_t{sizeof(MapTile)}) {
        error_ = FrameworkStrings::BadFileFormat();
        return false;
    }
    return true;
}

bool MapGridFile::ReadTiles(std::int32_t row, std::int32_t column, std::int32_t count, MapTile* tiles)
{
    // The run begins at row * width + column in the row-major grid, so a long run continues into
    // the following rows.
    const std::int64_t first = std::int64_t{row} * header_.width + column;
    const std::int64_t size = std::int64_t{count} * std::int64_t{sizeof(MapTile)};
    if (!file_.seek(CH2Map::kHeaderSize + first * std::int64_t{sizeof(MapTile)})
        || file_.read(reinterpret_cast<char*>(tiles), size) != size) {
        // A file cut short while it is read reads as a map cut short.
        error_ = file_.error() != QFileDevice::NoError ? FileErrors::DeviceErrorText(file_, QFileDevice::ReadError)
                                                       : FrameworkStrings::BadFileFormat();
        return false;
    }
    return true;
}

ObjectsRead MapGridFile::ReadObjects(const ActionTiles& actions)
{
    // The objects begin right after the last tile record.
    const std::int64_t gridEnd =
        CH2Map::kHeaderSize + std::int64_t{header_.width} * header_.height * std::int64_t{sizeof(MapTile)};
    if (!file_.seek(gridEnd))
        return {nullptr, FileErrors::DeviceErrorText(file_, QFileDevice::ReadError)};
    CArchive archive(&file_);
    return ReadObjectsAfterGrid(archive, actions);
}
