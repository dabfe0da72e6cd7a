#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A set of tile images (.TIL): u16 count, u16 width, u16 height, then `count`
// images of width x height bytes, row by row, each byte an index into the
// game's palette.
struct TileSet {
    int count = 0;
    int width = 0;
    int height = 0;
    QByteArray pixels; // the images one after another, count * width * height bytes

    // The first palette index of image `i`, 0 <= i < count.
    const uchar* Image(int i) const
    {
        return reinterpret_cast<const uchar*>(pixels.constData()) + qsizetype{i} * width * height;
    }
};

// The bytes of a tile set of `count` images of width x height: its header
// and its images.
constexpr qint64 TileSetFileSize(int count, int width, int height) { return 6 + qint64{count} * width * height; }

// Reads a tile set. Bytes after the last image are ignored. Nothing, and
// `error` set in the user's words, when the file is shorter than its header
// says.
std::optional<TileSet> ReadTileSet(QByteArrayView bytes, QString& error);
