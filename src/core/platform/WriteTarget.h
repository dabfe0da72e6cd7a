#pragma once

#include <QString>
#include <QStringList>

// Where a file may be written: every file the program writes is checked on
// the file that would actually be replaced, whatever name leads to it. A map
// is never written, nor anything that is not a regular file.

// The extensions of map files, without the dot.
const QStringList& MapFileExtensions();

// Whether `path` names a map file by its extension, in any letter case.
bool IsMapFileName(const QString& path);

// Whose choice the written file is.
enum class WriteRule {
    // A name the user typed (a picture of a map): any regular file that is
    // not a map may be replaced.
    UserChoice,
    // One of the program's own files (its settings, the imported tiles, the
    // desktop's registration): besides, the file must be the user's own and
    // bear the program's name for it. A link that leads to a file of another
    // name (a dotfile, a picture of the user's) leads to a file that is not
    // ours, which is never replaced.
    ProgramFile,
};

struct WriteTarget {
    // The file that writing to the name would replace or create: symbolic
    // links followed to their end, `..` and the letters' case as the file
    // system has them. The file is written under this name, so a link stays
    // a link and the file it leads to receives the contents.
    QString path;
    // Why nothing may be written there, in words for the user; empty when it
    // may.
    QString refusal;
    // Which file is there now (device and inode), empty when there is none:
    // two names of one file have the same identity.
    QString identity;
};

// Resolves `name` and decides whether a file may be written there.
// Refused: a name with a map extension, given or reached through links; an
// existing file whose first four bytes are a map's magic (92); anything
// existing that is not a regular file (a directory, FIFO, device node or
// socket); a file whose first bytes cannot be read to make sure; and a path
// that cannot be resolved (a loop of links, a missing folder, ...). The
// program's own files besides as WriteRule::ProgramFile says.
WriteTarget CheckWriteTarget(const QString& name, WriteRule rule);
