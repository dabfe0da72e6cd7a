#pragma once

class QTextStream;
struct CommandLine;

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // some map could not be read, counted or drawn
inline constexpr int kExitUsage = 2;

// Carries out a command that needs no window (statistics, export, help,
// version) or reports a command line that makes no sense. Results go to
// `out`, failures to `errors`; returns the exit status.
int RunHeadless(const CommandLine& commandLine, QTextStream& out, QTextStream& errors);
