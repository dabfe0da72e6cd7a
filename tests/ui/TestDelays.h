#pragma once

#include "ui/shell/VelmoraApp.h"

#include <chrono>

// The window's delays in tests: short, so that no test waits on the
// program's real ones, yet long enough for the writes a test makes at once to
// fall within one.
inline constexpr std::chrono::milliseconds kTestDelay{20};

inline AppDelays TestDelays()
{
    return {.fileSettle = kTestDelay,
            .stateSave = kTestDelay,
            .requestRetry = kTestDelay,
            .objectMark = kTestDelay,
            .recentWhileStepping = kTestDelay};
}
