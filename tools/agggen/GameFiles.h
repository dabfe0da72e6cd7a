#pragma once

#include <QByteArray>
#include <QString>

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

// Writes to `path` an archive whose files `names` each declare `declaredSize`
// bytes, all the same bytes after the record table, as a sparse file: as long
// as the records say, yet holding on disk little more than its tables. False
// when the file cannot be written.
bool WriteSparseAggArchive(const QString& path, const std::vector<QByteArray>& names, quint32 declaredSize);

// A tile set (.TIL): the header, then `pixels` (count * width * height bytes).
QByteArray WriteTileSet(int count, int width, int height, const QByteArray& pixels);
