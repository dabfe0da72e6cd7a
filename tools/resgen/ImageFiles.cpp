#include "ImageFiles.h"

#include <QBuffer>

#include <map>

namespace {

void Put16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

void Put32(QByteArray& out, qsizetype value)
{
    Put16(out, int(value & 0xffff));
    Put16(out, int((value >> 16) & 0xffff));
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray InfoHeader(int width, int height, int bitsPerPixel, qsizetype imageBytes, int colourCount)
{
    QByteArray out;
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height); // positive: rows run bottom-up
    Put16(out, 1);
    Put16(out, bitsPerPixel);
    Put32(out, 0); // uncompressed
    Put32(out, imageBytes);
    Put32(out, 0); // no preferred resolution
    Put32(out, 0);
    Put32(out, colourCount);
    Put32(out, 0);
    return out;
}

// Readers expect the full 2^bits table whatever the image uses, so the
// table is padded with black.
QByteArray PaletteBytes(QList<QRgb> colours, int bitsPerPixel)
{
    colours.resize(1 << bitsPerPixel, qRgb(0, 0, 0));
    QByteArray out;
    for (const QRgb colour : colours) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    return out;
}

// BMP stores rows bottom-up, each padded to whole 32-bit words.
QByteArray PackedRows(const QImage& indexed, int bitsPerPixel)
{
    const int stride = (indexed.width() * bitsPerPixel + 31) / 32 * 4;
    QByteArray out;
    for (int y = indexed.height() - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < indexed.width(); ++x) {
            const int bit = x * bitsPerPixel;
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = char(row[bit / 8] | indexed.pixelIndex(x, y) << shift);
        }
        out += row;
    }
    return out;
}

bool IsTransparent(QRgb pixel) { return qAlpha(pixel) < 128; }

// Palette icons have no partial transparency: what is mostly see-through
// goes, the rest becomes solid in its own colour.
QImage Solidified(const QImage& picture)
{
    QImage solid = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < solid.height(); ++y)
        for (int x = 0; x < solid.width(); ++x) {
            const QRgb pixel = solid.pixel(x, y);
            solid.setPixel(x, y, IsTransparent(pixel) ? qRgb(0, 0, 0) : pixel | 0xff000000);
        }
    return solid.convertToFormat(QImage::Format_RGB32);
}

// The icon's AND mask: 1 where the desktop shows through.
QImage TransparencyMask(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage mask(argb.size(), QImage::Format_Indexed8);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            mask.setPixel(x, y, IsTransparent(argb.pixel(x, y)) ? 1 : 0);
    return mask;
}

// At most 256 colours taken from the picture itself: colours are merged
// into coarser and coarser buckets until few enough remain, and each bucket
// is shown by the mean of its colours.
QList<QRgb> OwnColours(const QImage& solid)
{
    struct Sum {
        int red = 0, green = 0, blue = 0, count = 0;
    };
    for (int dropped = 0;; ++dropped) {
        const QRgb keyMask = 0x010101u * (0xffu >> dropped << dropped);
        std::map<QRgb, Sum> buckets;
        for (int y = 0; y < solid.height(); ++y)
            for (int x = 0; x < solid.width(); ++x) {
                const QRgb pixel = solid.pixel(x, y);
                Sum& sum = buckets[pixel & keyMask];
                sum.red += qRed(pixel);
                sum.green += qGreen(pixel);
                sum.blue += qBlue(pixel);
                ++sum.count;
            }
        if (buckets.size() > 256)
            continue;
        QList<QRgb> colours;
        for (const auto& [key, sum] : buckets)
            colours.append(qRgb(sum.red / sum.count, sum.green / sum.count, sum.blue / sum.count));
        return colours;
    }
}

QByteArray PaletteIconEntry(const IconImage& icon)
{
    const QImage solid = Solidified(icon.picture);
    const QList<QRgb> colours = icon.bitsPerPixel == 4 ? SixteenColours() : OwnColours(solid);
    const QImage indexed = solid.convertToFormat(QImage::Format_Indexed8, colours);
    const QByteArray pixels = PackedRows(indexed, icon.bitsPerPixel);
    const QByteArray mask = PackedRows(TransparencyMask(icon.picture), 1);
    const int width = icon.picture.width();
    const int height = icon.picture.height();
    // The height counts the pixels and the mask together.
    QByteArray out = InfoHeader(width, 2 * height, icon.bitsPerPixel, pixels.size() + mask.size(), 0);
    return out + PaletteBytes(colours, icon.bitsPerPixel) + pixels + mask;
}

} // namespace

const QList<QRgb>& SixteenColours()
{
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

QByteArray PngBytes(const QImage& image) { return Encoded(image, "PNG"); }

QByteArray BmpBytes(const QImage& image) { return Encoded(image, "BMP"); }

QByteArray FourBitBmpBytes(const QImage& image)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, SixteenColours());
    const QByteArray pixels = PackedRows(indexed, 4);
    const QByteArray palette = PaletteBytes(SixteenColours(), 4);
    const qsizetype headersSize = 14 + 40 + palette.size();
    QByteArray out("BM");
    Put32(out, headersSize + pixels.size());
    Put32(out, 0);
    Put32(out, headersSize);
    out += InfoHeader(image.width(), image.height(), 4, pixels.size(), 16);
    return out + palette + pixels;
}

QByteArray IcoBytes(const std::vector<IconImage>& images)
{
    QByteArray directory;
    Put16(directory, 0);
    Put16(directory, 1); // icon, not cursor
    Put16(directory, int(images.size()));
    qsizetype offset = 6 + 16 * qsizetype(images.size());
    QByteArray payloads;
    for (const IconImage& icon : images) {
        // PNG keeps the 256-pixel entry small and is read since Vista;
        // palette entries stay BMP, which every reader takes.
        const QByteArray payload = icon.bitsPerPixel == 32 ? PngBytes(icon.picture) : PaletteIconEntry(icon);
        directory.append(char(icon.picture.width() & 0xff)); // 256 is written as 0
        directory.append(char(icon.picture.height() & 0xff));
        directory.append(char(icon.bitsPerPixel == 4 ? 16 : 0));
        directory.append('\0');
        Put16(directory, 1);
        Put16(directory, icon.bitsPerPixel);
        Put32(directory, payload.size());
        Put32(directory, offset);
        offset += payload.size();
        payloads += payload;
    }
    return directory + payloads;
}
