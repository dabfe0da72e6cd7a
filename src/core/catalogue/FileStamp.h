#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// What tells one version of a file from another without reading it: its
// size and its time of last change, in whole seconds since 1970 as the
// thumbnail cache keeps it, and the inode, so that a file replaced by
// another of the same size and second is still seen as new.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modified = 0; // seconds since 1970-01-01 UTC
    std::uint64_t inode = 0;

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` (links followed); empty when it cannot be
// had (gone, no access).
std::optional<FileStamp> StampOf(const QString& path);
