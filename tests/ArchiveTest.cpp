/*
 * Tests CArchive reading from an in-memory QBuffer: little-endian integers of each width,
 * end-of-data failures, values split across buffer refills, bulk reads that stop short without
 * throwing, the count of bytes left, and device errors reported as file exceptions.
 */
#include "core/platform/Archive.h"
#include "core/platform/Exceptions.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace {

// Each int is cut to its low byte, so 0xFF and -1 give the same byte.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int v : values)
        bytes.append(static_cast<char>(v));
    return bytes;
}

// Members are destroyed in reverse order, so the archive goes before the buffer and bytes it reads
// from; it is emplaced only once the buffer is open.
class ArchiveOver {
public:
    explicit ArchiveOver(QByteArray bytes, int bufferSize = CArchive::kDefaultBufferSize) : data_(std::move(bytes))
    {
        buffer_.setBuffer(&data_);
        buffer_.open(QIODevice::ReadOnly);
        archive_.emplace(&buffer_, bufferSize);
    }
    CArchive& operator*() { return *archive_; }

private:
    QByteArray data_;
    QBuffer buffer_;
    std::optional<CArchive> archive_;
};

// A device whose reads fail, like a file on a disk that has gone away.
class FailingDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override
    {
        setErrorString(qt_error_string(EIO)); // as QFile tells it
        return -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(Archive, ReadsLittleEndianValues)
{
    // In order: 92 in four bytes, 0xFFFF as -1, 0x8000 as the lowest int16, 0x34 0x12 as 0x1234,
    // then one byte.
    ArchiveOver ar(Bytes({0x5C, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0x34, 0x12, 0xAB}));
    std::int32_t magic = 0;
    std::int16_t minusOne = 0;
    std::int16_t lowest = 0;
    std::uint16_t word = 0;
    std::uint8_t byte = 0;
    *ar >> magic >> minusOne >> lowest >> word >> byte;
    EXPECT_EQ(magic, 92);
    EXPECT_EQ(minusOne, -1);
    EXPECT_EQ(lowest, -32768);
    EXPECT_EQ(word, 0x1234);
    EXPECT_EQ(byte, 0xAB);
}

TEST(Archive, ValueReadsFailAtEndOfData)
{
    // Zero to three bytes, each too few for an int32.
    for (int available = 0; available < 4; ++available) {
        ArchiveOver ar(QByteArray(available, '\x01'));
        std::int32_t value = 0;
        try {
            *ar >> value;
            ADD_FAILURE() << available << " bytes gave a 4-byte value";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.cause(), CArchiveException::Cause::EndOfFile);
        }
    }
}

TEST(Archive, ValuesSpanningBufferRefills)
{
    // A buffer of 5 bytes forces the second value to straddle a refill.
    ArchiveOver ar(Bytes({1, 2, 0, 0, 0, 3, 0}), 5);
    std::uint8_t first = 0;
    std::int32_t second = 0;
    std::uint16_t third = 0;
    *ar >> first >> second >> third;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(third, 3);
}

TEST(Archive, BulkReadDeliversWhatThereIsWithoutThrowing)
{
    QByteArray data(10000, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    ArchiveOver ar(data);
    std::uint8_t first = 0;
    *ar >> first;
    QByteArray out(20000, '\0');
    // One byte went to the value read, so 9999 of the 10000 remain; asking for more returns what
    // was delivered instead of throwing, and the next read gives 0.
    EXPECT_EQ((*ar).Read(out.data(), out.size()), 9999);
    EXPECT_EQ(out.left(9999), data.mid(1));
    EXPECT_EQ((*ar).Read(out.data(), 1), 0);
}

TEST(Archive, RemainingLengthCountsBufferedBytes)
{
    ArchiveOver ar(QByteArray(100, '\0'));
    std::uint16_t word = 0;
    *ar >> word;
    // 100 bytes less the word's 2, though some of them have already moved into the archive's
    // buffer.
    EXPECT_EQ((*ar).RemainingLength(), 98);
}

TEST(Archive, DeviceErrorIsAFileException)
{
    FailingDevice device;
    device.open(QIODevice::ReadOnly);
    CArchive ar(&device);
    std::uint8_t byte = 0;
    try {
        ar >> byte;
        ADD_FAILURE() << "a failing device gave a byte";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.reason(), "Ошибка ввода-вывода: диск или носитель неисправен.");
    }
}

} // namespace
