#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// An archive of the game's files (.AGG), little-endian throughout:
//   u16 n; n records of u32 id, u32 offset, u32 size; the files' bytes;
//   and at the very end n names of 15 bytes (13 for a zero-padded 8.3 name,
//   2 of padding), the i-th name belonging to the i-th record.
// Opening reads and checks the tables only; a file's bytes are read when they
// are asked for, so a large archive costs no more than what is taken from it.
class AggArchive {
public:
    struct Entry {
        QByteArray name; // as stored, up to its first zero byte
        std::uint32_t offset;
        std::uint32_t size;
    };

    // The archive in the regular file at `path`. Nothing, and `error` set in
    // the user's words, when the file cannot be opened or the archive is
    // broken: a table that does not fit in the file, a record whose bytes lie
    // outside it, or a record whose id is not the hash of its name.
    static std::unique_ptr<AggArchive> Open(const QString& path, QString& error);
    // The same for an archive held in memory.
    static std::unique_ptr<AggArchive> FromBytes(const QByteArray& bytes, QString& error);

    // The id of a file name: for each character c from the last to the first,
    // upper-cased, h = (h << 5) + (h >> 25); s += c; h += s + c. Characters
    // count as signed bytes.
    static std::uint32_t NameHash(QByteArrayView name);

    const std::vector<Entry>& Entries() const { return entries_; }

    // Whether the archive holds a file of this name, in any letter case.
    bool Contains(QByteArrayView name) const { return Find(name) != nullptr; }

    // The bytes of the file `name` (any letter case), which the caller knows
    // can be no longer than `largestSize` bytes. Nothing, and `error` set, when
    // the archive holds no such file, its record declares more bytes than
    // that (checked before anything is read or reserved: a sparse archive may
    // declare gigabytes it does not hold), or reading it fails.
    std::optional<QByteArray> FileBytes(QByteArrayView name, qint64 largestSize, QString& error) const;

    // What is said when a file is not in the archive.
    static QString MissingFileMessage(QByteArrayView name);

private:
    AggArchive(std::unique_ptr<QIODevice> device, std::vector<Entry> entries);
    static std::unique_ptr<AggArchive> Read(std::unique_ptr<QIODevice> device, QString& error);
    const Entry* Find(QByteArrayView name) const;

    std::unique_ptr<QIODevice> device_;
    std::vector<Entry> entries_;
};
