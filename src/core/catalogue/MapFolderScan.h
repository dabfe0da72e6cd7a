#pragma once

#include "core/catalogue/FileStamp.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// Finding the map files of a folder tree for the collection.

struct FoundMapFile {
    QString path; // absolute, in the program's form of names (FilePaths.h)
    FileStamp stamp;
};

// How much of a folder tree one collection takes at most: links are
// followed (a map folder may link to maps on another disk), so a link to a
// system folder must not make the program read, list and watch the whole
// disk. Map files are counted; other files cost no more than their names.
struct WalkLimits {
    int folders = 20000;
    int files = 200000;
};

// Which limit, if any, stopped a walk short of the whole tree.
enum class WalkCut { None, Folders, Files };

// The status line that tells the user a walk stopped at a limit; empty for
// WalkCut::None.
QString WalkCutText(WalkCut cut, const WalkLimits& limits);

// The tree below a folder, in the collection's order (CataloguePathLess).
struct MapTree {
    QList<FoundMapFile> maps;
    QStringList folders; // every folder read, the root first
    QString error;       // why the root could not be read; empty when it was
    WalkCut cut = WalkCut::None;
};

// The folder tree of one collection as it was last read, and read again a
// folder at a time as folders change. Each folder is known by its device
// and inode and read once, whatever path reaches it: a link loop, a link to
// an ancestor or a sibling, or a folder renamed within the tree. Map files
// are regular files (links to them followed) with a map extension in any
// letter case; FIFOs, devices and sockets are never opened; unreadable
// subfolders are passed over. The tree never holds more than its limits.
class CollectionTree {
public:
    explicit CollectionTree(WalkLimits limits = {}) : limits_(limits) {}

    // Forgets what was read and reads the whole tree below `root`.
    // `keepGoing` is asked between folders and ends the walk early when it
    // says no.
    MapTree Read(const QString& root, const std::function<bool()>& keepGoing = {});

    // What reading a folder again changed.
    struct Change {
        QList<FoundMapFile> changed; // map files new to the collection or replaced
        QStringList gone;            // map files the collection no longer holds
        QStringList foldersFound;
        QStringList foldersGone;
    };
    // Reads `folder`, a folder of the tree, again: its map files against
    // those it held, its subfolders new or gone. A folder that is gone, or
    // is now another folder under the same name, takes every folder and map
    // below it with it (and another folder in its place is read as new). A
    // path the tree does not hold changes nothing.
    Change Refresh(const QString& folder, const std::function<bool()>& keepGoing = {});

    // The limit the tree has met since it was last read whole, if any.
    WalkCut Cut() const { return cut_; }
    const WalkLimits& Limits() const { return limits_; }

private:
    using Identity = std::pair<std::uint64_t, std::uint64_t>; // device, inode

    struct Folder {
        Identity identity;
        QString parent; // empty for the root
        QHash<QString, FileStamp> maps;
        QSet<QString> children;
    };

    // A folder to read, with the folder that listed it.
    struct Pending {
        QString path;
        QString parent;
        bool throughLink = false;
    };

    // Reads `starts` and everything below them that the tree does not hold
    // yet, into `change`. A folder the tree holds under a path that no longer
    // leads to it was moved: it is forgotten there and read where it is now.
    void Walk(const std::vector<Pending>& starts, Change& change, const std::function<bool()>& keepGoing);
    // Whether the folder the tree holds as `identity` is still there.
    bool StillThere(const Identity& identity) const;
    // Takes a map file into `folder` if the limit leaves room.
    bool Admit(Folder& folder, const FoundMapFile& map);
    // Forgets `path`, every folder below it and their maps, into `change`.
    void Forget(const QString& path, Change& change);

    WalkLimits limits_;
    QHash<QString, Folder> folders_;
    std::map<Identity, QString> identities_; // the path each folder is held under
    int files_ = 0;
    WalkCut cut_ = WalkCut::None;
};

// The whole tree below `root`, read by a CollectionTree of its own.
MapTree FindMapFiles(const QString& root, const WalkLimits& limits = {}, const std::function<bool()>& keepGoing = {});

// The collection's order of paths: part by part, each part in natural order
// (NaturalLess), ties of letter case broken by the bytes, so the order is
// one and the same on every machine.
bool CataloguePathLess(const QString& a, const QString& b);
