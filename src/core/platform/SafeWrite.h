#pragma once

#include "core/platform/NativeSaveFile.h"
#include "core/platform/WriteTarget.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes a file without ever leaving it half written or writing where
// CheckWriteTarget refuses: the new contents go into a file beside the real
// target, which is renamed over the target once whole. A failure leaves the
// old file as it was.

// `write` fills the new file and returns what went wrong, or an empty
// string.
using FileContentsWriter = std::function<QString(QIODevice& file)>;

// Writes beside `target`, checked by `rule` and not refused. The target is
// checked once more just before the rename, in case its name changed hands
// meanwhile. Returns what went wrong, in words for the user, or an empty
// string.
QString WriteAside(const WriteTarget& target, WriteRule rule, const FileContentsWriter& write,
                   Durability durability = Durability::Synced);

// Checks `path` by `rule`, then writes aside as above.
QString WriteFileSafely(const QString& path, WriteRule rule, const FileContentsWriter& write,
                        Durability durability = Durability::Synced);

// A writer of `contents` as they are.
FileContentsWriter BytesWriter(const QByteArray& contents);
