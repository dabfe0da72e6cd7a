#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QSettings;

// The files the program opened last, newest first, as the File menu offers
// them again and as they are kept between runs.
class RecentFileList : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultCapacity = 9;
    static constexpr int kDefaultMenuPathLength = 30;

    // A negative capacity holds nothing, like a capacity of 0.
    explicit RecentFileList(int capacity = kDefaultCapacity, QObject* parent = nullptr);

    // Puts the file at the top, as an absolute path. A file already listed,
    // under this path or another that resolves to the same file, moves up
    // instead of appearing twice. Past the capacity the oldest entry falls
    // off. An empty path is ignored.
    void Add(const QString& path);

    // Drops the entry at `index`; an index outside the list is ignored.
    void Remove(int index);

    const QStringList& Entries() const { return entries_; }
    int Capacity() const { return capacity_; }

    // Replaces the entries with those kept in `settings`. Values that are
    // empty, not text or not absolute paths are skipped, as are repeats and
    // whatever lies beyond the capacity.
    void Load(QSettings& settings);

    // Keeps the entries in `settings`, dropping values left over from a
    // longer list. Where another instance of the program saved its list since
    // this one was loaded or saved, the two are merged first: the files opened
    // here since then, the other's additions, then the rest of this list.
    // Names that are not UTF-8 are kept as their bytes.
    void Save(QSettings& settings);

    // The File menu's text for the entry at `index`: its mnemonic digit and
    // the path made readable (see DisplayPath), shortened in the middle to `maxLength` characters. The file
    // name is always shown whole, alone if it does not fit with its folders.
    static QString MenuText(int index, const QString& path, int maxLength = kDefaultMenuPathLength);

signals:
    void changed();

private:
    QStringList ReadEntries(QSettings& settings) const;
    QStringList MergedWith(const QStringList& stored) const;

    QStringList entries_;
    // The list as last read from or written to the settings, and the files
    // opened since.
    QStringList synced_;
    QStringList openedSinceSync_;
    int capacity_;
};
