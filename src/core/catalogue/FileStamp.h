#pragma once

#include <QString>

#include <cstdint>
#include <optional>

struct stat;

// What tells one version of a file from another without reading it: its
// size and its time of last change, in whole seconds since 1970 as the
// thumbnail cache keeps it, the inode, so that a file replaced by another of
// the same size and second is still seen as new, and the time its status
// last changed, so that a file whose permissions were mended is tried again.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modified = 0; // seconds since 1970-01-01 UTC
    std::uint64_t inode = 0;
    std::int64_t statusChanged = 0; // nanoseconds since 1970-01-01 UTC

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` (links followed); empty when it cannot be
// had (gone, no access).
std::optional<FileStamp> StampOf(const QString& path);

// The stamp of a file whose status was just read.
FileStamp StampOf(const struct stat& status);
