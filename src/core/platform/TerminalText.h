#pragma once

#include <QString>

// What the command line prints in plain text comes partly from outside: a
// map's name and description, file names, arguments. A terminal obeys the
// control characters in such text (ESC retitles the window or clears the
// screen, CR and LF begin lines that look like our own), so they are shown
// instead as visible escapes: \n, \r, \t, \xHH for the rest of C0 and DEL,
// \u00HH for C1. So are the format controls (right-to-left marks and
// overrides, invisible joiners, ...) and the line and paragraph separators,
// as \uHHHH or \UHHHHHHHH, since they reorder or hide what a name says.
// JSON escapes control characters by its own rules and needs none of this.
QString TerminalText(const QString& text);

// The one form of a failure on a file: "velmora: <path>: <message>", the path
// as a person reads it, the whole line safe for a terminal.
QString FileFailureLine(const QString& path, const QString& message);
