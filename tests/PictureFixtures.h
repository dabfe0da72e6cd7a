#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// `picture` encoded as a PNG file.
inline QByteArray PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A PNG file that declares `width` x `height` pixels in its header (with a
// valid checksum) but holds the few pixels of `png`: a decompression bomb.
inline QByteArray WithDeclaredSize(QByteArray png, quint32 width, quint32 height)
{
    const auto put = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(16, width); // IHDR data starts at 16: width, height, ...
    put(20, height);
    quint32 crc = 0xFFFFFFFFu; // over the chunk type and data, bytes 12..28
    for (int i = 12; i < 29; ++i) {
        crc ^= static_cast<quint8>(png[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return png;
}
