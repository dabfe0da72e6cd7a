#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

// Watches one file and says when it has changed and then stayed unchanged for
// a while, so that a file still being written is not read half-way. Editors
// that save by writing a new file and renaming it over the old one are seen
// through the folder, which is watched too.
class FileChangeWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMilliseconds = 500;

    explicit FileChangeWatcher(QObject* parent = nullptr);

    // Watches `path` from now on, instead of what was watched before; an
    // empty path watches nothing.
    void Watch(const QString& path);

signals:
    // The file changed and has not changed again for the settling time.
    void changed();
    // The file is gone and has not come back within the settling time.
    void removed();

private:
    // What tells one state of the file from another.
    struct Snapshot {
        qint64 size;
        qint64 modifiedNanoseconds;
        quint64 inode;
        bool operator==(const Snapshot&) const = default;
    };

    static std::optional<Snapshot> Take(const QString& path);
    void OnNotified();
    void OnSettled();
    void AddPaths();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString path_;
    std::optional<Snapshot> reported_; // the state last read or reported
    std::optional<Snapshot> notified_; // the state at the last notification
};
