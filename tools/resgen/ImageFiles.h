#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <vector>

// The sixteen colours every Windows display can show, in their usual order.
const QList<QRgb>& SixteenColours();

QByteArray PngBytes(const QImage& image);
QByteArray BmpBytes(const QImage& image);

// A 4-bit BMP of an image drawn in the sixteen colours only; Qt itself
// would write 8 bits per pixel.
QByteArray FourBitBmpBytes(const QImage& image);

struct IconImage {
    QImage picture;   // ARGB32; for 4 bits drawn in the sixteen colours only
    int bitsPerPixel; // 4, 8 or 32
};

QByteArray IcoBytes(const std::vector<IconImage>& images);
