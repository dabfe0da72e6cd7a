#pragma once

class QString;
class QTextStream;

// --catalog DIR: the map files of the folder tree, in the collection's order,
// for scripts. Plain, one row per map, tab-separated: the file and the
// collection's columns (name, size, players, difficulty, victory, loss,
// terrain), or the file and why it could not be read. With --json
// {"maps": [...]}: for each map the object --stats --json prints for it with
// "error": null, or {"file", "error"} for a file that could not be read; a
// name that is not UTF-8 adds "file_bytes" (FileJson). A tree larger than a
// collection takes (WalkLimits) is listed up to the limit, and a line on
// `errors` says so. Returns the exit status: failed only when the folder
// itself cannot be read.
int PrintCatalogue(const QString& folder, bool json, QTextStream& out, QTextStream& errors);
