#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file written under a temporary name beside its target and renamed over it
// once whole, so that a failure never leaves half a file, as QSaveFile does.
// QSaveFile names its files through Qt, which writes U+FFFD in place of the
// bytes of a name that is not UTF-8; this one names them by the very bytes of
// PathToNative (see FilePaths.h), so the file gets exactly the name asked for.
// A file that is replaced keeps its permissions; a new one gets those the
// umask leaves. The name itself is replaced: a symbolic link there gives way
// to the new file, and what it leads to is left as it was (a caller that
// means the link's target resolves the name first, see CheckWriteTarget).

// Whether the contents reach the disk before the rename. A file that is
// only a copy of what can be made again (a thumbnail) spares the wait: after
// a power cut it may be found empty or damaged, and is made again.
enum class Durability { Synced, Unsynced };

class NativeSaveFile {
public:
    explicit NativeSaveFile(const QString& path, Durability durability = Durability::Synced);
    ~NativeSaveFile(); // removes the temporary file unless committed
    NativeSaveFile(const NativeSaveFile&) = delete;
    NativeSaveFile& operator=(const NativeSaveFile&) = delete;

    // Creates the temporary file. Returns what went wrong, in words for the
    // user, or an empty string.
    QString Open();
    // Where the contents are written once open.
    QFile& Device() { return file_; }
    // Puts the whole file in place of the target. Returns what went wrong, in
    // words for the user, or an empty string; on failure the target is as it
    // was.
    QString Commit();

private:
    QByteArray target_;
    QByteArray temporary_;
    Durability durability_;
    QFile file_;
};
