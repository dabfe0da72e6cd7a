#pragma once

#include "core/catalogue/FileStamp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Finding the map files of a folder tree for the collection.

struct FoundMapFile {
    QString path; // absolute, in the program's form of names (FilePaths.h)
    FileStamp stamp;
};

// One folder, no deeper: its map files (regular files, links to them
// followed, with a map extension in any letter case) and its subfolders.
// FIFOs, devices and sockets are never opened.
struct FolderListing {
    QList<FoundMapFile> maps;
    QStringList folders;
    QString error; // why the folder itself could not be read; empty when it was
};
FolderListing ListMapFolder(const QString& folder);

// The whole tree below `root`, in the collection's order (CataloguePathLess).
// A folder reached twice (a link loop, a link to an ancestor or a sibling)
// is read once; unreadable subfolders are passed over. `keepGoing` is asked
// between folders and ends the walk early when it says no.
struct MapTree {
    QList<FoundMapFile> maps;
    QStringList folders; // every folder read, the root first
    QString error;       // why the root could not be read; empty when it was
};
MapTree FindMapFiles(const QString& root, const std::function<bool()>& keepGoing = {});

// The collection's order of paths: part by part, each part in natural order
// (NaturalLess), ties of letter case broken by the bytes, so the order is
// one and the same on every machine.
bool CataloguePathLess(const QString& a, const QString& b);
