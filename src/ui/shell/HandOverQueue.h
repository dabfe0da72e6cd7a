#pragma once

#include <QString>
#include <QStringList>

// The paths that later starts handed over and that wait for the window. A
// start can be repeated without end while a dialog keeps the window busy, so
// the queue is bounded: the newest kLimit paths are kept, each once, at the
// place of its newest hand-over.
class HandOverQueue {
public:
    static constexpr qsizetype kLimit = 64;

    void Add(const QString& path);
    bool IsEmpty() const { return paths_.isEmpty(); }
    // The paths waiting, oldest first, leaving none.
    QStringList TakeAll();

private:
    QStringList paths_; // oldest first
};
