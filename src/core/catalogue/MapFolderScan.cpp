#include "core/catalogue/MapFolderScan.h"

#include "core/platform/FileErrors.h"
#include "core/platform/FilePaths.h"
#include "core/platform/FolderNeighbours.h"
#include "core/platform/WriteTarget.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(MapFolderScan)
};

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using FolderHandle = std::unique_ptr<DIR, DirCloser>;

// Which folder it is, whatever name led to it: its device and inode.
using FolderIdentity = std::pair<std::uint64_t, std::uint64_t>;

FolderIdentity IdentityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

struct OpenedFolder {
    FolderHandle handle; // null when the folder could not be opened
    FolderIdentity identity{};
    int error = 0;
};

// O_DIRECTORY refuses anything but a folder before it is opened, so a FIFO
// named like a folder never blocks the walk.
OpenedFolder OpenFolder(const QString& path)
{
    OpenedFolder folder;
    const int fd = ::open(PathToNative(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        folder.error = errno;
        if (fd >= 0)
            ::close(fd);
        return folder;
    }
    folder.identity = IdentityOf(status);
    folder.handle.reset(::fdopendir(fd));
    if (!folder.handle) {
        folder.error = errno;
        ::close(fd);
    }
    return folder;
}

// Whether the name ends in a map extension, in any letter case, looked at as
// bytes so that the names of the many other files cost no decoding.
bool HasMapExtension(const char* name)
{
    const char* dot = std::strrchr(name, '.');
    if (dot == nullptr || dot == name)
        return false;
    const QLatin1StringView extension(dot + 1);
    return std::any_of(MapFileExtensions().cbegin(), MapFileExtensions().cend(), [&extension](const QString& known) {
        return extension.compare(known, Qt::CaseInsensitive) == 0;
    });
}

QString ChildPath(const QString& folder, const char* name)
{
    const QString child = PathFromNative(QByteArray(name));
    return folder.endsWith(u'/') ? folder + child : folder + u'/' + child;
}

struct Subfolder {
    QString path;
    bool throughLink = false;
};

struct FolderContents {
    QList<FoundMapFile> maps;
    std::vector<Subfolder> folders;
};

// The map files and subfolders of an opened folder. Only the entries that
// may be maps or folders are looked at, and by fstatat, which opens nothing.
FolderContents ReadFolder(DIR* dir, const QString& path)
{
    FolderContents contents;
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const unsigned char type = entry->d_type;
        if (type != DT_DIR && type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
            continue; // FIFOs, devices, sockets
        if (type == DT_REG && !HasMapExtension(name))
            continue;
        bool throughLink = type == DT_LNK;
        struct stat status {};
        if (type == DT_UNKNOWN) {
            if (::fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            throughLink = S_ISLNK(status.st_mode);
        }
        if (type != DT_DIR && ::fstatat(fd, name, &status, 0) != 0)
            continue; // gone, or a link that leads nowhere
        if (type == DT_DIR || S_ISDIR(status.st_mode))
            contents.folders.push_back({ChildPath(path, name), throughLink});
        else if (S_ISREG(status.st_mode) && HasMapExtension(name))
            contents.maps.append({ChildPath(path, name), StampOf(status)});
    }
    return contents;
}

// The bytes of a part of a path, for the last tie-break of the order.
int CompareBytes(QStringView a, QStringView b)
{
    const QByteArray left = PathToNative(a.toString());
    const QByteArray right = PathToNative(b.toString());
    return left < right ? -1 : (right < left ? 1 : 0);
}

template <typename List>
void SortPaths(List& list, const auto& pathOf)
{
    std::sort(list.begin(), list.end(),
              [&pathOf](const auto& a, const auto& b) { return CataloguePathLess(pathOf(a), pathOf(b)); });
}

} // namespace

QString WalkCutText(WalkCut cut, const WalkLimits& limits)
{
    switch (cut) {
    case WalkCut::Folders:
        return UserText::tr("Папок в коллекции больше %1: прочитаны только первые %1.").arg(limits.folders);
    case WalkCut::Files:
        return UserText::tr("Карт в коллекции больше %1: прочитаны только первые %1.").arg(limits.files);
    case WalkCut::None:
        break;
    }
    return {};
}

MapTree CollectionTree::Read(const QString& root, const std::function<bool()>& keepGoing)
{
    folders_.clear();
    identities_.clear();
    files_ = 0;
    cut_ = WalkCut::None;
    MapTree tree;
    const QString rootPath = AbsolutePath(root);
    if (const OpenedFolder opened = OpenFolder(rootPath); !opened.handle) {
        tree.error = FileErrors::FolderErrorText(opened.error);
        return tree;
    }
    Change found;
    Walk({{rootPath, {}, false}}, found, keepGoing);
    tree.maps = std::move(found.changed);
    tree.folders = std::move(found.foldersFound);
    tree.cut = cut_;
    SortPaths(tree.maps, [](const FoundMapFile& file) -> const QString& { return file.path; });
    SortPaths(tree.folders, [](const QString& path) -> const QString& { return path; });
    return tree;
}

CollectionTree::Change CollectionTree::Refresh(const QString& path, const std::function<bool()>& keepGoing)
{
    Change change;
    const auto known = folders_.constFind(path);
    if (known == folders_.cend())
        return change;
    const Folder before = *known;
    const OpenedFolder opened = OpenFolder(path);
    if (!opened.handle || opened.identity != before.identity) {
        Forget(path, change);
        if (opened.handle) // another folder under the same name
            Walk({{path, before.parent, false}}, change, keepGoing);
        return change;
    }
    const FolderContents contents = ReadFolder(opened.handle.get(), path);

    QHash<QString, FileStamp> goneMaps = before.maps;
    for (const FoundMapFile& map : contents.maps) {
        const auto was = goneMaps.constFind(map.path);
        if (was == goneMaps.cend()) {
            if (Admit(folders_[path], map))
                change.changed += map;
            continue;
        }
        if (*was != map.stamp) {
            folders_[path].maps.insert(map.path, map.stamp);
            change.changed += map;
        }
        goneMaps.erase(was);
    }
    for (auto map = goneMaps.cbegin(); map != goneMaps.cend(); ++map) {
        folders_[path].maps.remove(map.key());
        --files_;
        change.gone += map.key();
    }

    QSet<QString> goneFolders = before.children;
    std::vector<Pending> fresh;
    for (const Subfolder& subfolder : contents.folders) {
        goneFolders.remove(subfolder.path);
        if (before.children.contains(subfolder.path)) {
            struct stat status {};
            const bool same = ::stat(PathToNative(subfolder.path).constData(), &status) == 0
                              && IdentityOf(status) == folders_.value(subfolder.path).identity;
            if (same)
                continue;
            Forget(subfolder.path, change); // another folder under the same name
        }
        fresh.push_back({subfolder.path, path, subfolder.throughLink});
    }
    for (const QString& folder : goneFolders)
        Forget(folder, change);
    SortPaths(fresh, [](const Pending& pending) -> const QString& { return pending.path; });
    Walk(fresh, change, keepGoing);
    return change;
}

void CollectionTree::Walk(const std::vector<Pending>& starts, Change& change, const std::function<bool()>& keepGoing)
{
    // Folders reached by their own names are read before those reached
    // through links, so that a folder inside the tree keeps its own path and
    // a link to it is what is passed over.
    std::vector<Pending> direct;
    std::deque<Pending> linked;
    const auto take = [&direct, &linked](const auto& listed) {
        for (const Pending& pending : listed) {
            if (pending.throughLink)
                linked.push_back(pending);
        }
        for (auto pending = listed.rbegin(); pending != listed.rend(); ++pending) {
            if (!pending->throughLink)
                direct.push_back(*pending); // the first is taken first
        }
    };
    take(starts);
    for (bool first = true; !direct.empty() || !linked.empty(); first = false) {
        if (!first && keepGoing && !keepGoing())
            break;
        Pending next;
        if (!direct.empty()) {
            next = std::move(direct.back());
            direct.pop_back();
        } else {
            next = std::move(linked.front());
            linked.pop_front();
        }
        const OpenedFolder opened = OpenFolder(next.path);
        if (!opened.handle)
            continue; // unreadable
        if (const auto known = identities_.find(opened.identity); known != identities_.end()) {
            if (StillThere(opened.identity))
                continue; // read already, by another path
            Forget(QString(known->second), change);
        }
        if (folders_.size() >= limits_.folders) {
            cut_ = WalkCut::Folders;
            break;
        }
        FolderContents contents = ReadFolder(opened.handle.get(), next.path);
        identities_.emplace(opened.identity, next.path);
        if (const auto parent = folders_.find(next.parent); parent != folders_.end())
            parent->children.insert(next.path);
        folders_.insert(next.path, {opened.identity, next.parent, {}, {}});
        change.foldersFound += next.path;
        bool full = false;
        for (const FoundMapFile& map : contents.maps) {
            full = !Admit(folders_[next.path], map);
            if (full)
                break;
            change.changed += map;
        }
        if (full)
            break;
        // In the collection's order whatever the order of the folder's
        // entries, so that the same tree is walked the same way every time.
        SortPaths(contents.folders, [](const Subfolder& subfolder) -> const QString& { return subfolder.path; });
        std::vector<Pending> listed;
        listed.reserve(contents.folders.size());
        for (Subfolder& subfolder : contents.folders)
            listed.push_back({std::move(subfolder.path), next.path, subfolder.throughLink});
        take(listed);
    }
}

bool CollectionTree::StillThere(const Identity& identity) const
{
    struct stat status {};
    return ::stat(PathToNative(identities_.at(identity)).constData(), &status) == 0 && IdentityOf(status) == identity;
}

bool CollectionTree::Admit(Folder& folder, const FoundMapFile& map)
{
    if (files_ >= limits_.files) {
        cut_ = WalkCut::Files;
        return false;
    }
    folder.maps.insert(map.path, map.stamp);
    ++files_;
    return true;
}

void CollectionTree::Forget(const QString& path, Change& change)
{
    if (!folders_.contains(path))
        return;
    if (const auto parent = folders_.find(folders_.value(path).parent); parent != folders_.end())
        parent->children.remove(path);
    // Without recursion: a chain of nested folders may be as deep as the
    // limit allows.
    std::vector<QString> pending{path};
    while (!pending.empty()) {
        const QString next = std::move(pending.back());
        pending.pop_back();
        const auto folder = folders_.constFind(next);
        if (folder == folders_.cend())
            continue;
        pending.insert(pending.end(), folder->children.cbegin(), folder->children.cend());
        change.gone += folder->maps.keys();
        files_ -= static_cast<int>(folder->maps.size());
        identities_.erase(folder->identity);
        change.foldersGone += next;
        folders_.erase(folder);
    }
}

MapTree FindMapFiles(const QString& root, const WalkLimits& limits, const std::function<bool()>& keepGoing)
{
    return CollectionTree(limits).Read(root, keepGoing);
}

bool CataloguePathLess(const QString& a, const QString& b)
{
    // Natural order is judged on the names as a person reads them; names
    // that are not UTF-8 read as their Russian code page does.
    const QString shownA = DisplayPath(a);
    const QString shownB = DisplayPath(b);
    const QList<QStringView> shownPartsA = QStringView(shownA).split(u'/');
    const QList<QStringView> shownPartsB = QStringView(shownB).split(u'/');
    const QList<QStringView> partsA = QStringView(a).split(u'/');
    const QList<QStringView> partsB = QStringView(b).split(u'/');
    const qsizetype common = std::min(partsA.size(), partsB.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (partsA[i] == partsB[i])
            continue;
        if (const int order = NaturalCompare(shownPartsA[i], shownPartsB[i]); order != 0)
            return order < 0;
        if (const int order = CompareBytes(partsA[i], partsB[i]); order != 0)
            return order < 0;
    }
    return partsA.size() < partsB.size();
}
