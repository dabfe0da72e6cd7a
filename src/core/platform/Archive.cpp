/*
 * Reads little-endian integers and raw blocks from a QIODevice through one buffer whose unread
 * bytes lie between begin_ and end_. The fixed-size reads call FillAtLeast, which slides the
 * unread bytes to the front and tops the buffer up from the device. Read and Skip first use up
 * what the buffer holds, then go to the device directly. ReadFromDevice is where the buffer and
 * Read get bytes from the device, and it turns a device error into CFileException.
 */
#include "core/platform/Archive.h"

#include "core/platform/Exceptions.h"
#include "core/platform/FileErrors.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

CArchive::CArchive(QIODevice* device, int bufferSize)
    : device_(device), buffer_(std::max(bufferSize, 4), Qt::Uninitialized)
{}

CArchive& CArchive::operator>>(std::uint8_t& value)
{
    FillAtLeast(1);
    value = static_cast<std::uint8_t>(buffer_[begin_]);
    begin_ += 1;
    return *this;
}

CArchive& CArchive::operator>>(std::uint16_t& value)
{
    FillAtLeast(2);
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.constData() + begin_);
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    begin_ += 2;
    return *this;
}

CArchive& CArchive::operator>>(std::int16_t& value)
{
    std::uint16_t raw = 0;
    *this >> raw;
    // Read as unsigned, then reinterpreted: 0xFFFF becomes -1.
    value = static_cast<std::int16_t>(raw);
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value)
{
    FillAtLeast(4);
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.constData() + begin_);
    // Assembled as unsigned so that shifting byte 3 into the top bit is defined; the cast then
    // gives the signed value.
    const std::uint32_t raw = std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16)
                              | (std::uint32_t{bytes[3]} << 24);
    value = static_cast<std::int32_t>(raw);
    begin_ += 4;
    return *this;
}

std::int64_t CArchive::Read(void* destination, std::int64_t size)
{
    auto* out = static_cast<char*>(destination);
    // Buffered bytes go out first to keep the stream's order; a short device read at the end of
    // data returns a smaller count instead of throwing.
    const std::int64_t fromBuffer = std::min<std::int64_t>(size, end_ - begin_);
    std::memcpy(out, buffer_.constData() + begin_, static_cast<std::size_t>(fromBuffer));
    begin_ += static_cast<int>(fromBuffer);
    // A large block goes straight from the device into the caller's memory,
    // not through the buffer.
    return fromBuffer + ReadFromDevice(out + fromBuffer, size - fromBuffer);
}

std::int64_t CArchive::Skip(std::int64_t size)
{
    const std::int64_t fromBuffer = std::min<std::int64_t>(size, end_ - begin_);
    begin_ += static_cast<int>(fromBuffer);
    // A size the buffer covers never touches the device.
    if (fromBuffer == size)
        return size;
    const qint64 skipped = device_->skip(size - fromBuffer);
    if (skipped < 0)
        throw CFileException(FileErrors::DeviceErrorText(*device_, QFileDevice::ReadError));
    return fromBuffer + skipped;
}

std::int64_t CArchive::RemainingLength() const
{
    if (device_->isSequential())
        return -1;
    // The device's position is already past the unread buffered bytes, so they are added back.
    return device_->size() - device_->pos() + (end_ - begin_);
}

void CArchive::FillAtLeast(int count)
{
    if (end_ - begin_ >= count)
        return;
    const int kept = end_ - begin_;
    // Moves the leftover bytes to the front so the whole rest of the buffer can be refilled: with
    // begin_ 4094, end_ 4096 and count 4, the 2 kept bytes move to 0..1 and up to 4094 more are
    // read.
    std::memmove(buffer_.data(), buffer_.constData() + begin_, static_cast<std::size_t>(kept));
    begin_ = 0;
    end_ = kept;
    end_ += static_cast<int>(ReadFromDevice(buffer_.data() + end_, buffer_.size() - end_));
    // Fewer than count bytes even after the refill means the device has no more, so the value
    // cannot be completed.
    if (end_ < count)
        throw CArchiveException(CArchiveException::Cause::EndOfFile);
}

std::int64_t CArchive::ReadFromDevice(char* destination, std::int64_t size)
{
    std::int64_t total = 0;
    // Loops because a device may deliver less than asked; a read of 0 means the data has ended,
    // and the total then falls short of size.
    while (total < size) {
        const qint64 got = device_->read(destination + total, size - total);
        if (got < 0)
            throw CFileException(FileErrors::DeviceErrorText(*device_, QFileDevice::ReadError));
        if (got == 0)
            break;
        total += got;
    }
    return total;
}
