#include "core/graphics/GraphicsImport.h"

#include "core/graphics/GameArchives.h"
#include "core/graphics/GamePalette.h"
#include "core/graphics/GroundAtlas.h"
#include "core/image/PngBandWriter.h"
#include "core/map/AtlasGeometry.h"
#include "core/platform/SafeWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <new>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(GraphicsImport)
};

constexpr QByteArrayView kGroundFile = "GROUND32.TIL";
constexpr QByteArrayView kPaletteFile = "KB.PAL";
// The largest each can be: what the atlas takes from it, and no more.
constexpr qint64 kLargestGroundFile = TileSetFileSize(kAtlasCells, kTileSize, kTileSize);
constexpr qint64 kLargestPaletteFile = kGamePaletteSize;

GraphicsImportOutcome Failed(const QString& reason) { return {false, reason}; }

// A file's own fault, named so that the user knows which one.
GraphicsImportOutcome FailedIn(QByteArrayView file, const QString& reason)
{
    return Failed(QString::fromLatin1(file) + QStringLiteral(": ") + reason);
}

// Writes the picture aside and moves it into place; returns what went wrong.
QString WriteAtlas(const QImage& atlas, const QString& target)
{
    const QString failed = UserText::tr("Не удалось записать атлас тайлов %1: %2");
    const QString shown = QDir::toNativeSeparators(target);
    if (!QDir().mkpath(QFileInfo(target).path()))
        return failed.arg(shown, UserText::tr("не удалось создать папку."));
    const QString failure =
        WriteFileSafely(target, WriteRule::ProgramFile, [&](QIODevice& file) { return WritePngImage(atlas, file); });
    if (!failure.isEmpty())
        return failed.arg(shown, failure);
    return {};
}

GraphicsImportOutcome Import(const QString& source, const QString& target)
{
    QString error;
    const std::optional<GameArchives> archives = GameArchives::Open(source, error);
    if (!archives)
        return Failed(error);
    const std::optional<GameArchives::File> groundFile = archives->Find(kGroundFile, kLargestGroundFile, error);
    if (!groundFile)
        return Failed(error);
    const std::optional<GameArchives::File> paletteFile = archives->Find(kPaletteFile, kLargestPaletteFile, error);
    if (!paletteFile)
        return Failed(error);

    const std::optional<TileSet> ground = ReadTileSet(groundFile->bytes, error);
    if (!ground)
        return FailedIn(kGroundFile, error);
    const std::optional<QList<QRgb>> palette = ReadGamePalette(paletteFile->bytes, error);
    if (!palette)
        return FailedIn(kPaletteFile, error);
    const std::optional<QImage> atlas = GroundAtlasImage(*ground, *palette, error);
    if (!atlas)
        return Failed(error);

    const QString failure = WriteAtlas(*atlas, target);
    if (!failure.isEmpty())
        return Failed(failure);
    return {true, UserText::tr("Тайлы игры взяты из %1 и записаны в %2.")
                      .arg(QDir::toNativeSeparators(groundFile->archivePath), QDir::toNativeSeparators(target))};
}

} // namespace

GraphicsImportOutcome ImportGameGraphics(const QString& source, const QString& target)
{
    // What the archives declare is checked before it is reserved; this is
    // for a machine short of memory even for a tile atlas.
    try {
        return Import(source, target);
    } catch (const std::bad_alloc&) {
        return Failed(UserText::tr("Не хватает памяти, чтобы взять графику игры."));
    }
}
