#pragma once

#include <QSize>
#include <QString>

class QImage;
class QIODevice;
struct png_struct_def;
struct png_info_def;

// Writes a PNG picture (8-bit RGB) to a device as its rows arrive, so that
// only the rows at hand need be in memory: the picture is compressed band by
// band while it is drawn. A failure is kept, and every later call does nothing.
class PngBandWriter {
public:
    // The largest side a PNG picture may have, in pixels.
    static constexpr qint64 kMaxSide = 0x7FFF'FFFF;

    // Starts a picture of `size` on `device`, which must be open for writing.
    PngBandWriter(QIODevice& device, QSize size);
    ~PngBandWriter();
    PngBandWriter(const PngBandWriter&) = delete;
    PngBandWriter& operator=(const PngBandWriter&) = delete;

    // Appends the first `rows` rows of `band`, a QImage::Format_RGB32 image
    // at least as wide as the picture.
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

    void Start(QSize size);

    QIODevice& device_;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    QString error_;
};
