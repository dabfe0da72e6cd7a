#pragma once

#include <QString>
#include <QStringList>

// Where a map picture may be written: the rule "a map is never written" held
// on the file that would actually be replaced, whatever name was typed.

// The extensions of map files, without the dot.
const QStringList& MapFileExtensions();

// Whether `path` names a map file by its extension, in any letter case.
bool IsMapFileName(const QString& path);

struct ExportTarget {
    // The file that writing to the typed name would replace or create:
    // symbolic links followed to their end, `..` and the letters' case as the
    // file system has them. A picture is written under this name, so a link
    // stays a link and the file it leads to receives the picture.
    QString path;
    // Why no picture may be written there, in words for the user; empty when
    // it may.
    QString refusal;
    // Which file is there now (device and inode), empty when there is none:
    // two names of one file have the same identity.
    QString identity;
};

// Resolves `typedPath` and decides whether a picture may be written there.
// Refused: a name with a map extension, typed or reached through links; an
// existing file whose first four bytes are a map's magic (92); anything
// existing that is not a regular file (a directory, FIFO, device node or
// socket); a file whose first bytes cannot be read to make sure; and a path
// that cannot be resolved (a loop of links, a missing folder, ...).
ExportTarget CheckExportTarget(const QString& typedPath);

// The picture names for `--export-dir`, one per map in command-line order:
// "<map name>.png" for the first map of a name, then "<map name>-2.png",
// "-3", ... Names are compared without regard to letter case, so that no two
// pictures clash on a file system that ignores case either.
QStringList ExportDirPictureNames(const QStringList& mapFiles);
