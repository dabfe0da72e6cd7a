/*
 * Checks the program's readers of the game's formats against bytes built by the fixtures: the
 * archive's name hash, lookup and validation, the tile-set reader and the palette reader. Broken
 * inputs are made by patching single fields of a good archive in place through the record offsets
 * below, and each refusal is checked by its exact error text.
 */
#include "GameFixtures.h"

#include "core/graphics/AggArchive.h"
#include "core/graphics/GamePalette.h"
#include "core/graphics/TileSet.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Writes `value` as four little-endian bytes at `offset`, the byte order these archives use for
// their record fields.
void PutU32(QByteArray& bytes, qsizetype offset, quint32 value) { qToLittleEndian(value, bytes.data() + offset); }

// The record fields of file i in an archive.
qsizetype IdAt(int i) { return 2 + 12 * i; }
// After a two-byte file count each record takes 12 bytes, id then offset then size, so file 1's
// size field sits at 2 + 12 + 8 = 22.
qsizetype OffsetAt(int i) { return 2 + 12 * i + 4; }
qsizetype SizeAt(int i) { return 2 + 12 * i + 8; }

// Larger than any file of these archives.
constexpr qint64 kAnySize = 1 << 20;

const std::vector<GameFile> kFiles{{"GROUND32.TIL", "ground"}, {"kb.pal", "palette"}, {"EMPTY.BIN", ""}};

TEST(AggArchive, NameHashFoldsCharactersFromTheLast)
{
    // Worked by hand from the rule.
    EXPECT_EQ(AggArchive::NameHash(""), 0u);
    EXPECT_EQ(AggArchive::NameHash("A"), 130u);
    EXPECT_EQ(AggArchive::NameHash("AB"), 4420u);
    EXPECT_EQ(AggArchive::NameHash("ab"), 4420u) << "upper-cased first";
    // 0xFF counts as -1: h = 0 + (-1) + (-1).
    EXPECT_EQ(AggArchive::NameHash("\xff"), 0xFFFFFFFEu);
}

TEST(AggArchive, FilesAreFoundByNameInAnyCase)
{
    QString error;
    const auto archive = AggArchive::FromBytes(WriteAggArchive(kFiles), error);
    ASSERT_TRUE(archive) << error.toStdString();
    ASSERT_EQ(archive->Entries().size(), 3u);
    // Lookup ignores case both ways: the archive stores "kb.pal" yet "KB.PAL" finds it, and a file
    // of no bytes comes back as an empty array rather than a failure.
    EXPECT_EQ(archive->FileBytes("ground32.til", kAnySize, error), QByteArray("ground"));
    EXPECT_EQ(archive->FileBytes("KB.PAL", kAnySize, error), QByteArray("palette"));
    EXPECT_EQ(archive->FileBytes("EMPTY.BIN", kAnySize, error), QByteArray(""));
    EXPECT_FALSE(archive->FileBytes("GROUND.TIL", kAnySize, error));
    EXPECT_EQ(error, "В архиве нет файла GROUND.TIL.");
    // The second argument bounds how big such a file can be; "palette" is seven bytes, so a bound
    // of six is refused from the table alone.
    EXPECT_FALSE(archive->FileBytes("KB.PAL", 6, error)) << "seven bytes where at most six can be";
    EXPECT_EQ(error, "Архив повреждён: по его таблице файл KB.PAL занимает 7 байт, а такой файл не бывает больше 6.");

    ASSERT_TRUE(AggArchive::FromBytes(WriteAggArchive({}), error)) << "an archive may hold nothing";
}

TEST(AggArchive, RecordsMayShareBytes)
{
    QByteArray bytes = WriteAggArchive(kFiles);
    // Points file 1 two bytes into file 0's data with a size of 4, so its bytes are "ound" taken
    // from "ground", while file 0 still reads whole.
    PutU32(bytes, OffsetAt(1), qFromLittleEndian<quint32>(bytes.constData() + OffsetAt(0)) + 2);
    PutU32(bytes, SizeAt(1), 4);
    QString error;
    const auto archive = AggArchive::FromBytes(bytes, error);
    ASSERT_TRUE(archive) << error.toStdString();
    EXPECT_EQ(archive->FileBytes("KB.PAL", kAnySize, error), QByteArray("ound"));
    EXPECT_EQ(archive->FileBytes("GROUND32.TIL", kAnySize, error), QByteArray("ground"));
}

TEST(AggArchive, BrokenArchivesAreRefused)
{
    const QByteArray good = WriteAggArchive(kFiles);
    // Copies the good archive and applies one patch, so each case differs from a valid archive by
    // a single field.
    const auto changed = [&good](auto change) {
        QByteArray bytes = good;
        change(bytes);
        return bytes;
    };
    // The expected texts pin down how each fault is found: chopping one byte makes the first name
    // read as "eGROUND32.TIL", with the last byte of the palette's data in front, so the names are
    // found counting back from the end; an offset of 0xFFFFFFFF is refused even for a file of zero
    // bytes.
    const struct {
        const char* what;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"empty file", {}, "Архив повреждён: файл короче заголовка."},
        {"tables longer than the file", WriteAggArchive({{"EMPTY.BIN", ""}}).chopped(1),
         "Архив повреждён: таблица файлов или таблица имён обрезана."},
        {"name table cut short", good.chopped(1),
         "Архив повреждён: код файла eGROUND32.TIL не совпадает с его именем."},
        {"count beyond the file", changed([](QByteArray& b) { qToLittleEndian<quint16>(0xFFFF, b.data()); }),
         "Архив повреждён: таблица файлов или таблица имён обрезана."},
        {"wrong id", changed([](QByteArray& b) { PutU32(b, IdAt(1), AggArchive::NameHash("KB.PAL") + 1); }),
         "Архив повреждён: код файла kb.pal не совпадает с его именем."},
        {"bytes past the end", changed([&](QByteArray& b) { PutU32(b, SizeAt(0), static_cast<quint32>(b.size())); }),
         "Архив повреждён: файл GROUND32.TIL выходит за конец архива."},
        {"offset past the end", changed([](QByteArray& b) { PutU32(b, OffsetAt(2), 0xFFFFFFFFu); }),
         "Архив повреждён: файл EMPTY.BIN выходит за конец архива."},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(AggArchive::FromBytes(c.bytes, error)) << c.what;
        EXPECT_EQ(error.toStdString(), c.error.toStdString()) << c.what;
    }
}

TEST(TileSet, ImagesFollowTheHeader)
{
    QString error;
    const auto tiles = ReadTileSet(WriteTileSet(2, 3, 2, "abcdefghijkl") + "trailing", error);
    ASSERT_TRUE(tiles) << error.toStdString();
    EXPECT_EQ(tiles->count, 2);
    EXPECT_EQ(tiles->width, 3);
    EXPECT_EQ(tiles->height, 2);
    // Image 1 starts six bytes in, after the 3 x 2 bytes of image 0, and the "trailing" bytes
    // after the last image are allowed.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(tiles->Image(1)), 6), "ghijkl");

    EXPECT_FALSE(ReadTileSet(WriteTileSet(2, 3, 2, "abcdefghijk"), error)) << "one byte short";
    // A header declaring 65535 images of 65535 x 65535 over a one-byte body must be refused as too
    // short, not read.
    EXPECT_FALSE(ReadTileSet(WriteTileSet(65535, 65535, 65535, "x"), error)) << "huge header, tiny file";
    EXPECT_FALSE(ReadTileSet("\x01\x00\x01", error)) << "short header";
    EXPECT_TRUE(error.startsWith("Файл картинок повреждён")) << error.toStdString();
}

TEST(GamePalette, SixBitChannelsWidenToEight)
{
    QByteArray bytes(768, '\0');
    bytes[0] = 63;
    bytes[1] = 1;
    bytes[2] = 32;
    // Channels widen as v * 4 + v / 16: 63 gives 255, 1 gives 4, 32 gives 130 and 16 gives 65,
    // matching the colours expected below.
    bytes[767] = 16;
    QString error;
    const auto palette = ReadGamePalette(bytes, error);
    ASSERT_TRUE(palette) << error.toStdString();
    ASSERT_EQ(palette->size(), 256);
    EXPECT_EQ(palette->at(0), qRgb(255, 4, 130));
    EXPECT_EQ(palette->at(255), qRgb(0, 0, 65));

    EXPECT_FALSE(ReadGamePalette(bytes.chopped(1), error));
    EXPECT_EQ(error, "Файл палитры повреждён: в нём 767 байт, а нужно 768.");
    // Channels must fit six bits, so 64 is refused and the error names the position of the
    // offending byte.
    bytes[5] = 64;
    EXPECT_FALSE(ReadGamePalette(bytes, error));
    EXPECT_EQ(error, "Файл палитры повреждён: значение 64 в байте 5 больше 63.");
}

} // namespace
