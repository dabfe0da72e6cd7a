#pragma once

#include <QByteArray>

#include <vector>

// The game's file formats written in code, for tests and fuzzer seeds: no
// file of the game itself is ever needed.

struct GameFile {
    QByteArray name; // an 8.3 name
    QByteArray bytes;
};

// An archive (.AGG) holding `files` in order, each record with the right id
// for its name and its bytes right after the record table.
QByteArray WriteAggArchive(const std::vector<GameFile>& files);

// A tile set (.TIL): the header, then `pixels` (count * width * height bytes).
QByteArray WriteTileSet(int count, int width, int height, const QByteArray& pixels);
