/*
 * Keeps handed-over paths once each, newest last, dropping the oldest past kLimit.
 */
#include "ui/shell/HandOverQueue.h"

#include <utility>

void HandOverQueue::Add(const QString& path)
{
    paths_.removeOne(path);
    paths_.append(path);
    if (paths_.size() > kLimit)
        paths_.removeFirst();
}

QStringList HandOverQueue::TakeAll() { return std::exchange(paths_, {}); }
