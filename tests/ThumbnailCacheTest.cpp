// The desktop's shared thumbnail cache: the names and texts its readers
// expect, staleness, and cache files that are broken or not what they seem.

#include "TestFiles.h"

#include "core/catalogue/ThumbnailCache.h"
#include "core/image/ThumbnailPng.h"
#include "core/platform/FilePaths.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

using Texts = ThumbnailCache::Texts;

// The path has non-ASCII characters, so the URI in the stored texts must percent-encode their
// UTF-8 bytes.
const QString kMap = QStringLiteral("/home/jens/maps/Остров.mp2");
// Size, modification time and inode, in that order; the tests change the first two to make the
// stamp stale.
const FileStamp kStamp{54321, 1700000000, 7};

// ARGB32, so a colour of 0 is fully transparent black.
QImage Filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

// Empty when the file cannot be opened, so a missing file compares unequal to any expected
// content.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns the low 12 mode bits, which include setuid, setgid and sticky, or -1 when stat fails, so
// a missing file fails any mode comparison.
int Mode(const QString& path)
{
    struct stat status {};
    return ::stat(PathToNative(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

// The PNG's chunks in order, read without libpng: type and data.
QList<QPair<QByteArray, QByteArray>> Chunks(const QByteArray& png)
{
    QList<QPair<QByteArray, QByteArray>> chunks;
    // Starts after the 8-byte signature; each chunk is a 4-byte big-endian length, a 4-byte type,
    // the data and a 4-byte CRC, hence 12 bytes on top of the data. The CRC is not checked, and
    // mid gives shorter data for a cut last chunk.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        chunks.append({png.mid(at + 4, 4), png.mid(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

// Each test gets a cache rooted in its own temporary folder.
class ThumbnailCacheTest : public ::testing::Test {
protected:
    // A thumbnail file in the cache's place for kMap, as another program
    // might have written it.
    QString PutThumbnail(const QByteArray& bytes, ThumbnailCache::Size size = ThumbnailCache::Size::Large) const
    {
        // Written at exactly the path the cache looks up for kMap, so Find reads these bytes as if
        // the cache had stored them.
        const QString path = cache_.ThumbnailPath(kMap, size);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Encodes through the program's own PNG writer, which must report no error, that is an empty
    // string.
    static QByteArray Png(const QImage& picture, const Texts& texts)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_EQ(ThumbnailPng::Write(buffer, picture, texts), QString());
        return buffer.data();
    }

    // Only the URI and the modification time, with no size text, as the least identity a thumbnail
    // can carry.
    static Texts IdentityOf(const QString& path, const FileStamp& stamp)
    {
        return {{"Thumb::URI", ThumbnailCache::FileUri(path)}, {"Thumb::MTime", QByteArray::number(stamp.modified)}};
    }

    TestFiles files_;
    // Built after files_ because members are constructed in declaration order, so the cache's
    // folder lies inside the test's temporary folder.
    ThumbnailCache cache_{files_.Path("cache")};
};

TEST(ThumbnailCacheNames, UrisEscapeAsFileManagersDo)
{
    const struct {
        QString path;
        QByteArray uri;
    } cases[] = {
        {"/home/jens/photos/me.png", "file:///home/jens/photos/me.png"},
        {"/kept/-_.!~*'()&=+$,:@AZaz09", "file:///kept/-_.!~*'()&=+$,:@AZaz09"},
        {"/a b\"#%;<>?[\\]^`{|}", "file:///a%20b%22%23%25%3B%3C%3E%3F%5B%5C%5D%5E%60%7B%7C%7D"},
        {QString::fromLatin1("/c\x01\x1f\x7f"), "file:///c%01%1F%7F"},
        {"/карты/Ёж.mp2", "file:///%D0%BA%D0%B0%D1%80%D1%82%D1%8B/%D0%81%D0%B6.mp2"},
        {PathFromNative("/\xCA\xE0\xF0\xF2\xE0.mp2"), "file:///%CA%E0%F0%F2%E0.mp2"}, // code page 1251
    };
    // Unreserved characters and the sub-delimiters stay as they are; others, control characters
    // and each UTF-8 byte become uppercase %XX escapes. A native name that is not UTF-8 keeps its
    // raw bytes.
    for (const auto& c : cases)
        EXPECT_EQ(ThumbnailCache::FileUri(c.path), c.uri) << c.path.toStdString();
}

TEST(ThumbnailCacheNames, FilesAreNamedByTheUrisMd5)
{
    // The root is the given folder plus thumbnails; the file name is the hex MD5 of the file URI,
    // the same for both sizes, and failure marks go to a folder that carries the program version.
    const ThumbnailCache cache("/cache");
    EXPECT_EQ(cache.Root(), "/cache/thumbnails");
    const QString photo = "/home/jens/photos/me.png";
    EXPECT_EQ(cache.ThumbnailPath(photo, ThumbnailCache::Size::Normal),
              "/cache/thumbnails/normal/c6ee772d9e49320e97ec29a7eb5b1697.png");
    EXPECT_EQ(cache.ThumbnailPath(photo, ThumbnailCache::Size::Large),
              "/cache/thumbnails/large/c6ee772d9e49320e97ec29a7eb5b1697.png");
    EXPECT_EQ(cache.FailurePath(photo),
              "/cache/thumbnails/fail/velmora-" VELMORA_VERSION "/c6ee772d9e49320e97ec29a7eb5b1697.png");
}

TEST(ThumbnailCacheNames, RootFollowsTheEnvironment)
{
    // HOME and XDG_CACHE_HOME are saved and restored around the cases; failed EXPECTs do not stop
    // the restore.
    const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", "/home/jens");
    const struct {
        QByteArray cacheHome;
        QString root;
    } cases[] = {
        {"/var/cache/jens", "/var/cache/jens/thumbnails"},
        {"", "/home/jens/.cache/thumbnails"},
        {"relative/cache", "/home/jens/.cache/thumbnails"}, // not absolute: ignored
    };
    for (const auto& c : cases) {
        qputenv("XDG_CACHE_HOME", c.cacheHome);
        // An empty or relative XDG_CACHE_HOME falls back to .cache under HOME.
        EXPECT_EQ(ThumbnailCache().Root(), c.root) << c.cacheHome.constData();
    }
    qputenv("XDG_CACHE_HOME", savedCache);
    qputenv("HOME", savedHome);
}

TEST_F(ThumbnailCacheTest, StoresTheStandardTextsBeforeThePicture)
{
    const Texts extra{{"Thumb::X-Velmora::Name", "Island"}};
    QString error;
    // Stored from a 512 by 256 picture that is loaded back further down.
    ASSERT_TRUE(
        cache_.Store(kMap, kStamp, ThumbnailCache::Size::Large, Filled(512, 256, qRgb(10, 200, 30)), extra, &error))
        << error.toStdString();
    const QString path = cache_.ThumbnailPath(kMap, ThumbnailCache::Size::Large);

    const auto chunks = Chunks(Bytes(path));
    ASSERT_FALSE(chunks.isEmpty());
    EXPECT_EQ(chunks.first().first, "IHDR");
    EXPECT_EQ(chunks.first().second.mid(8, 5), QByteArray("\x08\x06\x00\x00\x00", 5)); // 8-bit RGBA, not interlaced
    Texts texts;
    qsizetype firstData = -1;
    // Notes the index of the first IDAT; any tEXt after it fails, and compressed or international
    // text chunks are not allowed at all.
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        const auto& [type, data] = chunks[i];
        if (type == "IDAT" && firstData < 0)
            firstData = i;
        if (type == "tEXt") {
            EXPECT_LT(firstData, 0) << "a text after the picture's data";
            // tEXt data is the keyword, a zero byte, then the text.
            const qsizetype end = data.indexOf('\0');
            texts.append({data.left(end), data.mid(end + 1)});
        }
        EXPECT_NE(type, "zTXt");
        EXPECT_NE(type, "iTXt");
    }
    // The standard keys come first in this order, then the caller's extra keys; Thumb::Size comes
    // from the stamp's size and Thumb::MTime from its modification time.
    const Texts expected{
        {"Thumb::URI", "file:///home/jens/maps/%D0%9E%D1%81%D1%82%D1%80%D0%BE%D0%B2.mp2"},
        {"Thumb::MTime", "1700000000"},
        {"Thumb::Size", "54321"},
        {"Thumb::Mimetype", "application/x-velmora-map"},
        {"Software", "Velmora " VELMORA_VERSION},
        {"Thumb::X-Velmora::Name", "Island"},
    };
    EXPECT_EQ(texts, expected);

    // The file, its size folder and the cache root are open to the owner alone.
    EXPECT_EQ(Mode(path), 0600);
    EXPECT_EQ(Mode(QFileInfo(path).path()), 0700);
    EXPECT_EQ(Mode(cache_.Root()), 0700);

    const auto found = cache_.Find(kMap, kStamp, ThumbnailCache::Size::Large);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, path);
    EXPECT_EQ(found->texts, expected);
    const QImage picture = ThumbnailCache::LoadPicture(found->path, ThumbnailCache::Size::Large);
    // Large fits the 512 by 256 picture to 256 on its longer side, which gives 256 by 128.
    EXPECT_EQ(picture.size(), QSize(256, 128)); // reduced, proportions kept
    EXPECT_EQ(picture.pixel(100, 60), qRgb(10, 200, 30));
}

TEST_F(ThumbnailCacheTest, StaleOrForeignThumbnailsAreNotFound)
{
    // Stored at Normal only, so a Large lookup finds nothing.
    ASSERT_TRUE(cache_.Store(kMap, kStamp, ThumbnailCache::Size::Normal, Filled(64, 64, qRgb(1, 2, 3)), {}));
    EXPECT_TRUE(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Normal));
    EXPECT_FALSE(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Large));
    // A changed modification time or a changed size each make the stored thumbnail stale; the
    // inode is kept as it is.
    const FileStamp changed[] = {
        {kStamp.size, kStamp.modified + 1, kStamp.inode},
        {kStamp.size + 1, kStamp.modified, kStamp.inode},
    };
    for (const FileStamp& stamp : changed)
        EXPECT_FALSE(cache_.Find(kMap, stamp, ThumbnailCache::Size::Normal)) << stamp.size << " " << stamp.modified;

    // A file manager's thumbnail: no size given, a size is not asked for.
    PutThumbnail(Png(Filled(8, 8, qRgb(0, 0, 0)), IdentityOf(kMap, kStamp)));
    // Without a Thumb::Size text no size is compared, so URI and MTime alone match.
    EXPECT_TRUE(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Large));
    // One that lies in another file's place (an MD5 collision, a copied cache).
    PutThumbnail(Png(Filled(8, 8, qRgb(0, 0, 0)), IdentityOf("/home/jens/maps/other.mp2", kStamp)));
    // Same path, but its URI text names another file, so it is rejected.
    EXPECT_FALSE(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Large));
}

TEST_F(ThumbnailCacheTest, BrokenCacheFilesAreNotRead)
{
    const QByteArray valid = Png(Filled(32, 32, qRgb(9, 9, 9)), IdentityOf(kMap, kStamp));
    const qsizetype pictureData = valid.indexOf("IDAT");
    Texts longText = IdentityOf(kMap, kStamp);
    // One byte over the text limit.
    longText.append({"Comment", QByteArray(ThumbnailPng::kMaxTextLength + 1, 'x')});
    const struct {
        const char* what;
        QByteArray bytes;
        bool textsRead;   // the texts are whole and within bounds, and the picture's data starts
        bool pictureRead; // and the picture's data too
    } cases[] = {
        {"empty", {}, false, false},
        {"not a PNG", "GIF89a and then some", false, false},
        {"cut in the texts", valid.left(pictureData - 20), false, false},
        {"cut in the picture", valid.left(pictureData + 10), false, false},
        {"over the size bound", valid + QByteArray(ThumbnailPng::kMaxFileSize, '\0'), false, false},
        {"a text over its bound", Png(Filled(1, 1, 0), longText), false, true},
        {"larger than its size", Png(Filled(257, 10, 0), IdentityOf(kMap, kStamp)), true, false},
    };
    // Each case overwrites the same cache file. A text over its bound rejects the identity but not
    // the picture, and a picture 257 pixels wide is over the Large size, so its texts are read but
    // the picture is refused.
    for (const auto& c : cases) {
        const QString path = PutThumbnail(c.bytes);
        EXPECT_EQ(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Large).has_value(), c.textsRead) << c.what;
        EXPECT_EQ(!ThumbnailCache::LoadPicture(path, ThumbnailCache::Size::Large).isNull(), c.pictureRead) << c.what;
    }

    // Not a file at all: a folder, and a FIFO, which must not hold the reader up.
    const QString path = cache_.ThumbnailPath(kMap, ThumbnailCache::Size::Large);
    QFile::remove(path);
    // The FIFO has no writer, so a reader that opened it blocking would hang here; the test ending
    // at all shows that neither call waits on it.
    ASSERT_EQ(::mkfifo(PathToNative(path).constData(), 0600), 0);
    EXPECT_FALSE(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Large));
    EXPECT_TRUE(ThumbnailCache::LoadPicture(path, ThumbnailCache::Size::Large).isNull());
    QFile::remove(path);
    // A folder in the file's place: Find refuses it, and Store cannot replace it and must say why.
    QDir().mkdir(path);
    EXPECT_FALSE(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Large));
    QString error;
    EXPECT_FALSE(cache_.Store(kMap, kStamp, ThumbnailCache::Size::Large, Filled(4, 4, 0), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Cache files are ours alone: a link in a cache file's place, as a dotfile
// manager or another user might leave, is replaced itself, and nothing
// outside the cache is written or made.
TEST_F(ThumbnailCacheTest, ReplacesALinkInACacheFilesPlaceAndNeverWritesThroughIt)
{
    const auto storeThumbnail = [this] {
        return cache_.Store(kMap, kStamp, ThumbnailCache::Size::Normal, Filled(4, 4, 0), {});
    };
    const auto storeMark = [this] { return cache_.StoreFailure(kMap, kStamp); };
    const QString thumbnail = cache_.ThumbnailPath(kMap, ThumbnailCache::Size::Normal);
    const QString mark = cache_.FailurePath(kMap);
    const struct {
        const char* what;
        QString place;
        const char* target; // under the test's folder; "" when the link leads nowhere
        std::function<bool()> store;
    } cases[] = {
        {"a thumbnail linked to a file of the same name", thumbnail, "elsewhere/same.png", storeThumbnail},
        {"a thumbnail linked to another file", thumbnail, "notes.txt", storeThumbnail},
        {"a thumbnail linked nowhere", thumbnail, "", storeThumbnail},
        {"a mark linked to a file of the same name", mark, "elsewhere/same.png", storeMark},
        {"a mark linked nowhere", mark, "", storeMark},
    };
    for (const auto& c : cases) {
        QDir().mkpath(QFileInfo(c.place).path());
        QFile::remove(c.place);
        // An empty target gives a link to nowhere/x.png, whose folder is made but whose file never
        // is.
        const QString target = files_.Path(*c.target ? QString::fromUtf8(c.target) : QStringLiteral("nowhere/x.png"));
        QDir().mkpath(QFileInfo(target).path());
        if (*c.target)
            files_.Write(QString::fromUtf8(c.target), "the user's own");
        ASSERT_TRUE(QFile::link(target, c.place)) << c.what;

        // Storing must replace the link itself: the place becomes a plain file of mode 0600, and
        // the target keeps its content or stays absent.
        EXPECT_TRUE(c.store()) << c.what;
        EXPECT_FALSE(QFileInfo(c.place).isSymLink()) << c.what;
        EXPECT_TRUE(QFileInfo(c.place).isFile()) << c.what;
        EXPECT_EQ(Mode(c.place), 0600) << c.what;
        if (*c.target)
            EXPECT_EQ(Bytes(target), "the user's own") << c.what;
        else
            EXPECT_FALSE(QFileInfo::exists(target)) << c.what;
        // Hidden files are counted too, so a leftover temporary dotfile beside the cache file
        // would also fail.
        EXPECT_TRUE(QDir(QFileInfo(c.place).path()).entryList(QDir::Files | QDir::Hidden).size() == 1)
            << c.what << ": nothing left aside";
    }
    // The thumbnail and the mark written in place of the last links are both found afterwards.
    EXPECT_TRUE(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Normal));
    EXPECT_TRUE(cache_.HasFailure(kMap, kStamp));
}

TEST_F(ThumbnailCacheTest, FailureMarksHoldForOneVersionOfTheFile)
{
    // A mark holds for one path and one stamp: a newer modification time or another path has none.
    EXPECT_FALSE(cache_.HasFailure(kMap, kStamp));
    ASSERT_TRUE(cache_.StoreFailure(kMap, kStamp));
    EXPECT_TRUE(cache_.HasFailure(kMap, kStamp));
    EXPECT_FALSE(cache_.HasFailure(kMap, {kStamp.size, kStamp.modified + 1, kStamp.inode}));
    EXPECT_FALSE(cache_.HasFailure("/home/jens/maps/other.mp2", kStamp));
    EXPECT_FALSE(cache_.Find(kMap, kStamp, ThumbnailCache::Size::Normal)); // a mark is not a thumbnail

    const QString mark = cache_.FailurePath(kMap);
    EXPECT_EQ(Mode(mark), 0600);
    // The mark is itself a loadable PNG of one fully transparent pixel.
    const QImage picture = ThumbnailCache::LoadPicture(mark, ThumbnailCache::Size::Normal);
    EXPECT_EQ(picture.size(), QSize(1, 1));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
}

} // namespace
