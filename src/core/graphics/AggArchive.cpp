/*
 * Reads an AGG archive's tables from a file or a memory buffer and keeps the device open to serve
 * each file's bytes on demand. Read checks that both tables fit in the file before reading them.
 * It then builds one entry per record, refusing any whose bytes run past the end or whose id
 * differs from NameHash of its name. FileBytes finds an entry by a case-insensitive linear search
 * and compares its declared size with the caller's limit before anything is read.
 */
#include "core/graphics/AggArchive.h"

#include "core/platform/Exceptions.h"
#include "core/platform/ReadOnlyFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(AggArchive)
};

// A record is three u32 fields, 12 bytes; a name slot is 15 bytes, of which only the first 13 hold
// the name.
constexpr qint64 kCountSize = 2;
constexpr qint64 kRecordSize = 12;
constexpr qint64 kNameSize = 15;
constexpr qsizetype kNameLength = 13;

QString Broken(const QString& detail) { return UserText::tr("Архив повреждён: %1").arg(detail); }

QString ReadFailed(const QIODevice& device)
{
    return UserText::tr("Не удалось прочитать архив: %1").arg(device.errorString());
}

// Exactly `size` bytes from `offset`, or nothing.
std::optional<QByteArray> ReadAt(QIODevice& device, qint64 offset, qint64 size)
{
    if (!device.seek(offset))
        return std::nullopt;
    // A read at the end of the device can return fewer bytes than asked; that short read counts as
    // a failure.
    QByteArray bytes = device.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

std::uint32_t U32At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i]))
            return false;
    }
    return true;
}

} // namespace

AggArchive::AggArchive(std::unique_ptr<QIODevice> device, std::vector<Entry> entries)
    : device_(std::move(device)), entries_(std::move(entries))
{}

std::unique_ptr<AggArchive> AggArchive::Open(const QString& path, QString& error)
{
    auto file = std::make_unique<QFile>();
    try {
        OpenRegularFileForReading(*file, path);
    } catch (const CFileException& failure) {
        error = failure.reason();
        return nullptr;
    }
    return Read(std::move(file), error);
}

std::unique_ptr<AggArchive> AggArchive::FromBytes(const QByteArray& bytes, QString& error)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return Read(std::move(buffer), error);
}

std::uint32_t AggArchive::NameHash(QByteArrayView name)
{
    std::uint32_t h = 0;
    std::int32_t s = 0;
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        // Bytes above 0x7F count as negative through the signed char cast: 0xE9 counts as -23.
        const std::int32_t c = static_cast<signed char>(UpperAscii(name[i]));
        // Worked example for "AB", last character first: 'B' gives s=66, h=132; then 'A' gives
        // h=4224, s=131, h=4224+196=4420.
        h = (h << 5) + (h >> 25);
        s += c;
        h += static_cast<std::uint32_t>(s + c);
    }
    return h;
}

std::unique_ptr<AggArchive> AggArchive::Read(std::unique_ptr<QIODevice> device, QString& error)
{
    const qint64 fileSize = device->size();
    const std::optional<QByteArray> count = ReadAt(*device, 0, kCountSize);
    if (!count) {
        // Tells a file too short to hold the count apart from a device that failed to read it.
        error = fileSize < kCountSize ? Broken(UserText::tr("файл короче заголовка.")) : ReadFailed(*device);
        return nullptr;
    }
    // n is at most 65535, so n*27 cannot overflow qint64; for n=3 the file must hold at least
    // 2+3*27=83 bytes.
    const qint64 n = qFromLittleEndian<std::uint16_t>(count->constData());
    // Both tables must fit before either is read, so that no count in the
    // file can make the program reserve more than the file holds.
    if (kCountSize + n * (kRecordSize + kNameSize) > fileSize) {
        error = Broken(UserText::tr("таблица файлов или таблица имён обрезана."));
        return nullptr;
    }
    const std::optional<QByteArray> records = ReadAt(*device, kCountSize, n * kRecordSize);
    // The name table sits at the very end of the file, so its start is counted back from fileSize.
    const std::optional<QByteArray> names = ReadAt(*device, fileSize - n * kNameSize, n * kNameSize);
    if (!records || !names) {
        error = ReadFailed(*device);
        return nullptr;
    }

    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        // A name without any zero byte keeps all 13 bytes.
        const QByteArray field = names->mid(i * kNameSize, kNameLength);
        const qsizetype end = field.indexOf('\0');
        // In each record the id is at +0, the offset at +4 and the size at +8.
        Entry entry{end < 0 ? field : field.left(end), U32At(*records, i * kRecordSize + 4),
                    U32At(*records, i * kRecordSize + 8)};
        const QString shown = QString::fromLatin1(entry.name);
        // Widened to qint64 so that the sum of two u32 values cannot wrap: an offset of 0xFFFFFFF0
        // with a size of 0x20 would wrap to 0x10 in 32 bits.
        if (qint64{entry.offset} + qint64{entry.size} > fileSize) {
            error = Broken(UserText::tr("файл %1 выходит за конец архива.").arg(shown));
            return nullptr;
        }
        if (U32At(*records, i * kRecordSize) != NameHash(entry.name)) {
            error = Broken(UserText::tr("код файла %1 не совпадает с его именем.").arg(shown));
            return nullptr;
        }
        entries.push_back(std::move(entry));
    }
    return std::unique_ptr<AggArchive>(new AggArchive(std::move(device), std::move(entries)));
}

const AggArchive::Entry* AggArchive::Find(QByteArrayView name) const
{
    // When two entries' names differ only in letter case, the first in table order is returned.
    for (const Entry& entry : entries_) {
        if (SameName(entry.name, name))
            return &entry;
    }
    return nullptr;
}

std::optional<QByteArray> AggArchive::FileBytes(QByteArrayView name, qint64 largestSize, QString& error) const
{
    const Entry* entry = Find(name);
    if (!entry) {
        error = MissingFileMessage(name);
        return std::nullopt;
    }
    // Checked before ReadAt so that nothing is reserved for a size the caller knows to be
    // impossible.
    if (entry->size > largestSize) {
        error = Broken(UserText::tr("по его таблице файл %1 занимает %2 байт, а такой файл не бывает больше %3.")
                           .arg(QString::fromLatin1(name))
                           .arg(entry->size)
                           .arg(largestSize));
        return std::nullopt;
    }
    // Read already checked offset+size against the size at open; if the device has since grown
    // shorter, the short read fails here.
    std::optional<QByteArray> bytes = ReadAt(*device_, entry->offset, entry->size);
    if (!bytes)
        error = ReadFailed(*device_);
    return bytes;
}

QString AggArchive::MissingFileMessage(QByteArrayView name)
{
    return UserText::tr("В архиве нет файла %1.").arg(QString::fromLatin1(name));
}
