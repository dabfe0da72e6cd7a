#include "core/image/ThumbnailPng.h"

#include "core/image/PngGuard.h"

#include "core/platform/FileErrors.h"
#include "core/platform/FilePaths.h"

#include <QCoreApplication>
#include <QtEndian>

#include <png.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(ThumbnailPng)
};

} // namespace

namespace ThumbnailPng {

namespace {

// No chunk before the picture's data needs more: a larger one (a colour
// profile, say) is skipped as damaged ancillary chunks are.
constexpr png_alloc_size_t kMaxChunkSize = 64 << 10;
// Ancillary chunks kept beyond this number are skipped.
constexpr png_uint_32 kMaxAncillaryChunks = 128;

// Measured on the thumbnail of a generated 144 x 144 map: zlib level 1
// without row filters compresses ten times faster than level 6 with every
// filter, into a file 8 % larger (42 KB against 39 KB); with filters, or at
// level 3, it takes twice as long for at most 10 % less. A scan of thousands
// of maps waits on this.
constexpr int kCompressionLevel = 1;
constexpr int kRowFilters = PNG_FILTER_NONE;

void JumpBack(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

void Ignore(png_structp, png_const_charp) {}

// The whole of a regular file of at most kMaxFileSize bytes; empty for
// anything else.
QByteArray SmallFileBytes(const QString& path)
{
    // Without blocking, in case a FIFO has been put in a thumbnail's place.
    const int fd = ::open(PathToNative(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status {};
    QByteArray bytes;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kMaxFileSize) {
        bytes.resize(qsizetype(status.st_size));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
    }
    ::close(fd);
    return bytes;
}

// Whether each chunk up to the picture's data lies within the file. libpng
// reserves the length a chunk declares before it reads the chunk, so a
// length beyond the file would have it reserve up to 2 GB for nothing.
bool ChunksWithin(const QByteArray& png)
{
    constexpr qsizetype kSignatureSize = 8;
    constexpr qsizetype kChunkFrame = 12; // length, type, CRC
    for (qsizetype at = kSignatureSize; at + kChunkFrame <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        if (length > quint64(png.size() - at - kChunkFrame))
            return false;
        if (png.mid(at + 4, 4) == "IDAT")
            return true;
        at += kChunkFrame + qsizetype(length);
    }
    return false;
}

// A cache file for libpng to read, within the bounds above.
class BoundedPngReader {
public:
    explicit BoundedPngReader(const QString& path) : bytes_(SmallFileBytes(path))
    {
        if (!ChunksWithin(bytes_))
            return;
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &JumpBack, &Ignore);
        if (png_)
            info_ = png_create_info_struct(png_);
    }

    ~BoundedPngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    BoundedPngReader(const BoundedPngReader&) = delete;
    BoundedPngReader& operator=(const BoundedPngReader&) = delete;

    // Reads the chunks up to the picture's data.
    bool ReadInfo()
    {
        if (!info_)
            return false;
        return PngGuarded(png_, [this] {
            png_set_read_fn(png_, this, &BoundedPngReader::OnRead);
            png_set_chunk_malloc_max(png_, kMaxChunkSize);
            png_set_chunk_cache_max(png_, kMaxAncillaryChunks);
            png_read_info(png_, info_);
        });
    }

    std::optional<Texts> TextsRead() const
    {
        png_textp entries = nullptr;
        const int count = png_get_text(png_, info_, &entries, nullptr);
        Texts texts;
        texts.reserve(count);
        for (int i = 0; i < count; ++i) {
            const QByteArray value(entries[i].text);
            if (value.size() > kMaxTextLength)
                return std::nullopt;
            texts.append({QByteArray(entries[i].key), value});
        }
        return texts;
    }

    QImage Picture(int maxSide)
    {
        const png_uint_32 width = png_get_image_width(png_, info_);
        const png_uint_32 height = png_get_image_height(png_, info_);
        if (width < 1 || height < 1 || width > png_uint_32(maxSide) || height > png_uint_32(maxSide))
            return {};
        // Whatever the file's kind of pixel, 8-bit RGBA rows come out.
        png_size_t rowBytes = 0;
        const bool prepared = PngGuarded(png_, [this, &rowBytes] {
            png_set_expand(png_);
            png_set_strip_16(png_);
            png_set_gray_to_rgb(png_);
            png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
            png_set_interlace_handling(png_);
            png_read_update_info(png_, info_);
            rowBytes = png_get_rowbytes(png_, info_);
        });
        if (!prepared || rowBytes != png_size_t{width} * 4)
            return {};
        QImage picture(int(width), int(height), QImage::Format_RGBA8888);
        if (picture.isNull())
            return {};
        std::vector<png_bytep> rows(height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = picture.scanLine(int(y));
        if (!PngGuarded(png_, [this, &rows] { png_read_image(png_, rows.data()); }))
            return {};
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

private:
    static void OnRead(png_structp png, png_bytep data, std::size_t length)
    {
        auto* self = static_cast<BoundedPngReader*>(png_get_io_ptr(png));
        if (length > std::size_t(self->bytes_.size() - self->read_))
            png_error(png, "short read");
        std::memcpy(data, self->bytes_.constData() + self->read_, length);
        self->read_ += qsizetype(length);
    }

    const QByteArray bytes_;
    qsizetype read_ = 0;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// Collects what libpng writes, to go to the device in one piece: a
// thumbnail is a few tens of kilobytes, and the device is spared a call (and
// the file a seek) for each of libpng's small pieces.
void AppendToBytes(png_structp png, png_bytep data, std::size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void NoFlush(png_structp) {}

} // namespace

std::optional<Texts> ReadTexts(const QString& path)
{
    BoundedPngReader reader(path);
    if (!reader.ReadInfo())
        return std::nullopt;
    return reader.TextsRead();
}

QImage ReadPicture(const QString& path, int maxSide)
{
    BoundedPngReader reader(path);
    return reader.ReadInfo() ? reader.Picture(maxSide) : QImage();
}

QString Write(QIODevice& device, const QImage& picture, const Texts& texts)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    std::vector<png_text> entries(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        entries[i].compression = PNG_TEXT_COMPRESSION_NONE;
        entries[i].key = const_cast<char*>(texts[i].first.constData());
        entries[i].text = const_cast<char*>(texts[i].second.constData());
        entries[i].text_length = std::size_t(texts[i].second.size());
    }
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &JumpBack, &Ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return UserText::tr("Не хватает памяти, чтобы записать картинку PNG.");
    }
    const bool written = PngGuarded(png, [&] {
        png_set_write_fn(png, &bytes, &AppendToBytes, &NoFlush);
        png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_text(png, info, entries.data(), int(entries.size()));
        png_set_compression_level(png, kCompressionLevel);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, kRowFilters);
        png_write_info(png, info);
        for (int y = 0; y < rgba.height(); ++y)
            png_write_row(png, rgba.constScanLine(y));
        png_write_end(png, nullptr);
    });
    png_destroy_write_struct(&png, &info);
    if (!written)
        return FileErrors::EncodingFailedText();
    return device.write(bytes) == bytes.size() ? QString()
                                               : FileErrors::DeviceErrorText(device, QFileDevice::WriteError);
}

} // namespace ThumbnailPng
