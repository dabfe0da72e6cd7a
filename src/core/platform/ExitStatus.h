#pragma once

// The program's exit statuses, the same for the command line and the desktop's
// switches.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // some map could not be read, counted, drawn or printed
inline constexpr int kExitUsage = 2;  // a command line that makes no sense
