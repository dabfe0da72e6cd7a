#include "core/image/PngBandWriter.h"

#include "core/image/PngGuard.h"

#include "core/platform/FileErrors.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QImage>

#include <png.h>
#include <zlib.h>

#include <vector>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(PngBandWriter)
};

// Chosen by measuring the export of generated maps against Qt's own PNG
// writer (zlib level 6, every row filter): zlib level 3 without row filters
// compresses about four times faster, into a file within 1 % of the size for
// noisy ground and within 10 % for flat, few-coloured ground. Row filters
// cost time and gained next to nothing on tile pictures. A single stream
// cannot be compressed on two cores, and drawing a band takes a few percent
// of the time, so the export runs on one.
constexpr int kCompressionLevel = 3;
constexpr int kRowFilters = PNG_FILTER_NONE;

} // namespace

PngBandWriter::PngBandWriter(QIODevice& device, QSize size, const QList<QRgb>& palette)
    : device_(device), indexed_(!palette.isEmpty())
{
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, &PngBandWriter::OnError, &PngBandWriter::OnWarning);
    if (png_)
        info_ = png_create_info_struct(png_);
    if (!png_ || !info_) {
        error_ = UserText::tr("Не хватает памяти, чтобы записать картинку PNG.");
        return;
    }
    Start(size, palette);
}

PngBandWriter::~PngBandWriter() { png_destroy_write_struct(&png_, &info_); }

void PngBandWriter::Start(QSize size, const QList<QRgb>& palette)
{
    std::vector<png_color> entries;
    for (const QRgb colour : palette)
        entries.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                           static_cast<png_byte>(qBlue(colour))});
    PngGuarded(png_, [this, size, &entries] {
        png_set_write_fn(png_, this, &PngBandWriter::OnWrite, &PngBandWriter::OnFlush);
        // libpng's own default limit is far below what the format holds.
        png_set_user_limits(png_, kMaxSide, kMaxSide);
        png_set_IHDR(png_, info_, static_cast<png_uint_32>(size.width()), static_cast<png_uint_32>(size.height()), 8,
                     indexed_ ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        if (indexed_)
            png_set_PLTE(png_, info_, entries.data(), static_cast<int>(entries.size()));
        png_set_compression_level(png_, kCompressionLevel);
        png_set_filter(png_, PNG_FILTER_TYPE_BASE, kRowFilters);
        png_write_info(png_, info_);
        if (indexed_)
            return;
            // An RGB32 pixel is 0xffRRGGBB in the machine's byte order; the
            // unused byte is dropped on the way.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_bgr(png_);
        png_set_filler(png_, 0, PNG_FILLER_AFTER);
#else
        png_set_filler(png_, 0, PNG_FILLER_BEFORE);
#endif
    });
}

bool PngBandWriter::WriteRows(const QImage& band, int rows)
{
    Q_ASSERT(band.format() == (indexed_ ? QImage::Format_Indexed8 : QImage::Format_RGB32) && rows <= band.height());
    if (!error_.isEmpty())
        return false;
    return PngGuarded(png_, [this, &band, rows] {
        for (int y = 0; y < rows; ++y)
            png_write_row(png_, band.constScanLine(y));
    });
}

bool PngBandWriter::Finish()
{
    if (!error_.isEmpty())
        return false;
    return PngGuarded(png_, [this] { png_write_end(png_, nullptr); }) && error_.isEmpty();
}

void PngBandWriter::OnWrite(png_structp png, png_bytep data, std::size_t length)
{
    auto* self = static_cast<PngBandWriter*>(png_get_io_ptr(png));
    if (self->device_.write(reinterpret_cast<const char*>(data), static_cast<qint64>(length))
        != static_cast<qint64>(length)) {
        // A short write (a disk filling up) keeps its reason to itself; a
        // flush brings it out.
        if (auto* file = qobject_cast<QFileDevice*>(&self->device_))
            file->flush();
        self->error_ = FileErrors::DeviceErrorText(self->device_, QFileDevice::WriteError);
        png_error(png, "write failed");
    }
}

void PngBandWriter::OnFlush(png_structp) {}

void PngBandWriter::OnError(png_structp png, png_const_charp /*message*/)
{
    auto* self = static_cast<PngBandWriter*>(png_get_error_ptr(png));
    if (self->error_.isEmpty())
        self->error_ = FileErrors::EncodingFailedText(); // libpng's own message is English
    png_longjmp(png, 1);
}

// Warnings concern details of the file that this writer never sets.
void PngBandWriter::OnWarning(png_structp, png_const_charp) {}

QString WritePngImage(const QImage& image, QIODevice& device)
{
    const bool indexed = image.format() == QImage::Format_Indexed8 && !image.colorTable().isEmpty();
    const QImage rows = indexed ? image : image.convertToFormat(QImage::Format_RGB32);
    PngBandWriter writer(device, rows.size(), indexed ? rows.colorTable() : QList<QRgb>{});
    if (writer.WriteRows(rows, rows.height()))
        writer.Finish();
    return writer.ErrorString();
}
