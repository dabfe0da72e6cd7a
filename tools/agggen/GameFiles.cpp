/*
 * Writes game files in memory or on disk. An AGG archive holds a little-endian 16-bit count, then
 * one 12-byte record per file (the name's hash from AggArchive::NameHash, the offset and the size,
 * each 32-bit), then the file bytes, then a 15-byte name per file. WriteSparseAggArchive lays out
 * the same tables, but every record points at one shared region that is left unwritten on disk. A
 * tile set is three 16-bit header fields followed by the pixels.
 */
#include "GameFiles.h"

#include "core/graphics/AggArchive.h"

#include <QFile>
#include <QtEndian>

namespace {

// Only the low 16 bits of `value` are written.
void AppendU16(QByteArray& bytes, int value)
{
    char raw[2];
    qToLittleEndian(static_cast<quint16>(value), raw);
    bytes.append(raw, 2);
}

void AppendU32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

} // namespace

QByteArray WriteAggArchive(const std::vector<GameFile>& files)
{
    const auto count = static_cast<int>(files.size());
    QByteArray archive;
    AppendU16(archive, count);
    // Data starts after the 2-byte count and the 12-byte records; with two files the first file's
    // bytes start at 26.
    quint32 offset = static_cast<quint32>(2 + 12 * count);
    for (const GameFile& file : files) {
        AppendU32(archive, AggArchive::NameHash(file.name));
        AppendU32(archive, offset);
        AppendU32(archive, static_cast<quint32>(file.bytes.size()));
        offset += static_cast<quint32>(file.bytes.size());
    }
    for (const GameFile& file : files)
        archive += file.bytes;
    // Each name is padded with zeros, or cut, to exactly 15 bytes; "KB.PAL" gets nine zero bytes.
    for (const GameFile& file : files)
        archive += file.name.leftJustified(15, '\0', true);
    return archive;
}

bool WriteSparseAggArchive(const QString& path, const std::vector<QByteArray>& names, quint32 declaredSize)
{
    const auto count = static_cast<int>(names.size());
    QByteArray tables;
    AppendU16(tables, count);
    for (const QByteArray& name : names) {
        AppendU32(tables, AggArchive::NameHash(name));
        // Every record has the same offset, right after the records, so all the names lead to the
        // same declaredSize bytes.
        AppendU32(tables, static_cast<quint32>(2 + 12 * count));
        AppendU32(tables, declaredSize);
    }
    QByteArray nameTable;
    for (const QByteArray& name : names)
        nameTable += name.leftJustified(15, '\0', true);
    QFile file(path);
    // The name table goes last, after the declared data region, as it does in WriteAggArchive.
    const qint64 size = tables.size() + qint64{declaredSize} + nameTable.size();
    // Growing the file by resize leaves a hole: nothing between the tables is written.
    return file.open(QIODevice::WriteOnly) && file.write(tables) == tables.size() && file.resize(size)
           && file.seek(size - nameTable.size()) && file.write(nameTable) == nameTable.size();
}

QByteArray WriteTileSet(int count, int width, int height, const QByteArray& pixels)
{
    QByteArray tiles;
    AppendU16(tiles, count);
    AppendU16(tiles, width);
    AppendU16(tiles, height);
    return tiles + pixels;
}
