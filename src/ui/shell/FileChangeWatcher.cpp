#include "ui/shell/FileChangeWatcher.h"

#include "core/platform/FilePaths.h"

#include <sys/stat.h>

FileChangeWatcher::FileChangeWatcher(std::chrono::milliseconds settleTime, QObject* parent) : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(settleTime);
    connect(&settle_, &QTimer::timeout, this, &FileChangeWatcher::OnSettled);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileChangeWatcher::OnNotified);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileChangeWatcher::OnNotified);
}

void FileChangeWatcher::Watch(const QString& path, std::optional<FileState> asRead)
{
    if (path == path_)
        return;
    settle_.stop();
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    path_ = path;
    reported_ = asRead;
    notified_ = reported_;
    if (path_.isEmpty())
        return;
    WatchPaths(false);
    OnNotified();
}

std::optional<FileChangeWatcher::FileState> FileChangeWatcher::StateOf(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(PathToNative(path).constData(), &status) != 0)
        return std::nullopt;
    return FileState{status.st_size, qint64{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec,
                     status.st_ino};
}

// A name that is not UTF-8 cannot be handed to Qt's watcher; its folder
// still tells of a rename or a removal. The file is watched while it is
// there. A watch follows the file it was put on, which a rename over it or a
// removal and a new file of the name leave behind, even under the same
// inode number: after a change it is put on the file there now.
void FileChangeWatcher::WatchPaths(bool renew)
{
    const QString folder = path_.section(u'/', 0, -2);
    if (!folder.isEmpty() && !HasForeignBytes(folder) && !watcher_.directories().contains(folder))
        watcher_.addPath(folder);
    if (HasForeignBytes(path_))
        return;
    if (renew && watcher_.files().contains(path_))
        watcher_.removePath(path_);
    if (reported_ && !watcher_.files().contains(path_))
        watcher_.addPath(path_);
}

void FileChangeWatcher::OnNotified()
{
    const std::optional<FileState> now = StateOf(path_);
    if (now == notified_ && now == reported_)
        return; // something else in the folder
    notified_ = now;
    settle_.start();
}

void FileChangeWatcher::OnSettled()
{
    const std::optional<FileState> now = StateOf(path_);
    if (now != notified_) { // still being written
        notified_ = now;
        settle_.start();
        return;
    }
    if (now == reported_) {
        WatchPaths(false);
        return;
    }
    reported_ = now;
    WatchPaths(true);
    if (now)
        emit changed(path_);
    else
        emit removed();
}
