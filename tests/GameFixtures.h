#pragma once

#include "GameFiles.h"

#include <QByteArray>
#include <QImage>

#include <random>

// The game's ground images and palette made up in code, and a decoding of
// them written apart from the program's, to check the program against.

inline constexpr int kGroundImages = 432;
inline constexpr int kGroundSide = 32;

inline QByteArray RandomBytes(int size, int modulo, unsigned seed)
{
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() % static_cast<unsigned>(modulo));
    return bytes;
}

// 432 images of 32 x 32 random palette indices.
inline QByteArray RandomGroundTiles(unsigned seed)
{
    return WriteTileSet(kGroundImages, kGroundSide, kGroundSide,
                        RandomBytes(kGroundImages * kGroundSide * kGroundSide, 256, seed));
}

// 256 random colours of 6-bit channels.
inline QByteArray RandomPalette(unsigned seed) { return RandomBytes(768, 64, seed); }

// What the atlas should hold at (x, y): the palette index of that pixel of
// ground image (x / 32) + 27 * (y / 32), read straight from the tile file.
inline int GroundIndexAt(const QByteArray& tileFile, int x, int y)
{
    const int image = (y / kGroundSide) * 27 + x / kGroundSide;
    const int offset = 6 + image * kGroundSide * kGroundSide + (y % kGroundSide) * kGroundSide + x % kGroundSide;
    return static_cast<uchar>(tileFile[offset]);
}

// Palette entry `i` as 8-bit colour.
inline QRgb PaletteColour(const QByteArray& paletteFile, int i)
{
    const auto widen = [&](int channel) {
        const int v = static_cast<uchar>(paletteFile[3 * i + channel]);
        return v * 4 + v / 16;
    };
    return qRgb(widen(0), widen(1), widen(2));
}

// An archive with the ground tiles and the palette, among other files.
inline QByteArray GameArchive(const QByteArray& tiles, const QByteArray& palette)
{
    return WriteAggArchive({{"ICN.TXT", "not a picture"}, {"GROUND32.TIL", tiles}, {"KB.PAL", palette}});
}
