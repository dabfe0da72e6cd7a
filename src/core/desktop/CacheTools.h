#pragma once

#include <QString>

#include <chrono>
#include <functional>

// Runs one of the desktop's cache tools (update-mime-database,
// update-desktop-database) on the folder whose cache it keeps. A missing tool
// or its failure changes nothing for the program.
using CacheToolRunner = std::function<void(const QString& tool, const QString& folder)>;

// A cache tool reads every file of its folder, and a stranger's FIFO there
// would hold it up for good: it is stopped once it has run this long.
inline constexpr std::chrono::milliseconds kCacheToolTimeLimit{10000};

// Runs the tool and waits for it to end, for a registration that is the whole
// command: the caches are up to date when it returns.
CacheToolRunner WaitingCacheTools(std::chrono::milliseconds timeLimit = kCacheToolTimeLimit);

// Starts the tool on its own and returns at once, for a start that goes on
// to open its window and waits on nothing: the tool may outlive the program,
// and the system's `timeout`, where there is one, stops it at the time limit.
CacheToolRunner DetachedCacheTools(std::chrono::milliseconds timeLimit = kCacheToolTimeLimit);
