#pragma once

#include <QByteArray>

#include <cstdint>

class QIODevice;

// A loading archive: buffered little-endian reads from a device.
//
// The 1, 2 and 4-byte reads throw CArchiveException(EndOfFile) when the data
// holds fewer bytes than they need; Read() delivers what there is and never
// throws at the end of the data. An input error of the device throws
// CFileException with our text for the device's error (FileErrors).
class CArchive {
public:
    static constexpr int kDefaultBufferSize = 4096;

    // The device must be open for reading and outlive the archive.
    explicit CArchive(QIODevice* device, int bufferSize = kDefaultBufferSize);

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return true; }

    CArchive& operator>>(std::uint8_t& value);
    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(std::int16_t& value);
    CArchive& operator>>(std::int32_t& value);

    // Reads up to `size` bytes into `destination`; returns how many arrived.
    std::int64_t Read(void* destination, std::int64_t size);

    // Passes over up to `size` bytes without delivering them (a file seeks
    // past them); returns how many were passed over.
    std::int64_t Skip(std::int64_t size);

    // Bytes left between the read position and the end of the data, or -1 for
    // a device whose length is not known in advance.
    std::int64_t RemainingLength() const;

private:
    void FillAtLeast(int count);
    std::int64_t ReadFromDevice(char* destination, std::int64_t size);

    QIODevice* device_;
    QByteArray buffer_;
    int begin_ = 0; // first unread byte in buffer_
    int end_ = 0;   // one past the last valid byte in buffer_
};
