#pragma once

#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>

class QImage;
class QIODevice;
struct png_struct_def;
struct png_info_def;

// Writes a PNG picture (8-bit RGB, or 8-bit indices into an opaque palette)
// to a device as its rows arrive, so that only the rows at hand need be in
// memory: the picture is compressed band by band while it is drawn. A failure
// is kept, and every later call does nothing. Whatever goes wrong is told in
// our words: libpng's own texts reach neither the user nor the terminal.
class PngBandWriter {
public:
    // The largest side a PNG picture may have, in pixels.
    static constexpr qint64 kMaxSide = 0x7FFF'FFFF;

    // Starts a picture of `size` on `device`, which must be open for writing:
    // an RGB picture, or with `palette` given, a picture of indices into it.
    PngBandWriter(QIODevice& device, QSize size, const QList<QRgb>& palette = {});
    ~PngBandWriter();
    PngBandWriter(const PngBandWriter&) = delete;
    PngBandWriter& operator=(const PngBandWriter&) = delete;

    // Appends the first `rows` rows of `band`, an image at least as wide as
    // the picture: QImage::Format_RGB32, or QImage::Format_Indexed8 for a
    // picture with a palette.
    bool WriteRows(const QImage& band, int rows);
    // Ends the picture once all its rows are written.
    bool Finish();

    // What went wrong, in words for the user; empty while all is well.
    const QString& ErrorString() const { return error_; }

private:
    static void OnWrite(png_struct_def* png, unsigned char* data, std::size_t length);
    static void OnFlush(png_struct_def* png);
    [[noreturn]] static void OnError(png_struct_def* png, const char* message);
    static void OnWarning(png_struct_def* png, const char* message);

    void Start(QSize size, const QList<QRgb>& palette);

    QIODevice& device_;
    bool indexed_ = false;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    QString error_;
};

// Writes `image` whole to `device` as PNG: a QImage::Format_Indexed8 image
// with an opaque colour table keeps its indices and palette, any other is
// written as RGB. Returns what went wrong, in words for the user, or an empty
// string.
QString WritePngImage(const QImage& image, QIODevice& device);
