#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

// Watches one file and says when it has changed and then stayed unchanged for
// a while, so that a file still being written is not read half-way. Editors
// that save by writing a new file and renaming it over the old one are seen
// through the folder, which is watched too.
class FileChangeWatcher : public QObject {
    Q_OBJECT
public:
    // How long a file must stay unchanged before its change is told.
    static constexpr std::chrono::milliseconds kSettleTime{500};

    // What tells one state of a file from another.
    struct FileState {
        qint64 size;
        qint64 modifiedNanoseconds;
        quint64 inode;
        bool operator==(const FileState&) const = default;
    };
    // The state of the file at `path` now; none when there is no file.
    static std::optional<FileState> StateOf(const QString& path);

    explicit FileChangeWatcher(std::chrono::milliseconds settleTime = kSettleTime, QObject* parent = nullptr);

    // Watches `path` from now on, instead of what was watched before; an
    // empty path watches nothing, and the path watched already goes on
    // being watched as it was. `asRead` is the file's state taken before it
    // was read: a change made while it was being read is seen like any
    // later change.
    void Watch(const QString& path, std::optional<FileState> asRead);

signals:
    // The file at `path` changed and has not changed again for the settling
    // time.
    void changed(const QString& path);
    // The file is gone and has not come back within the settling time.
    void removed();

private:
    void OnNotified();
    void OnSettled();
    // Watches the file's folder, and the file while it was there when last
    // reported; `renew` puts the file's watch on the file there now.
    void WatchPaths(bool renew);

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString path_;
    std::optional<FileState> reported_; // the state last read or reported
    std::optional<FileState> notified_; // the state at the last notification
};
