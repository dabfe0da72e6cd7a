#pragma once

#include "core/platform/ExitStatus.h"

class QTextStream;
struct CommandLine;

// Carries out a command that needs no window (statistics, export, help,
// version) or reports a command line that makes no sense. Results go to
// `out`, failures to `errors`; returns the exit status.
int RunHeadless(const CommandLine& commandLine, QTextStream& out, QTextStream& errors);
