#include "core/catalogue/MapFolderScan.h"

#include "core/platform/FileErrors.h"
#include "core/platform/FilePaths.h"
#include "core/platform/FolderNeighbours.h"
#include "core/platform/WriteTarget.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using FolderHandle = std::unique_ptr<DIR, DirCloser>;

// Which folder it is, whatever name led to it.
using FolderIdentity = std::pair<dev_t, ino_t>;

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
    folder.identity = {status.st_dev, status.st_ino};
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
            contents.maps.append({ChildPath(path, name), {status.st_size, status.st_mtim.tv_sec, status.st_ino}});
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

FolderListing ListMapFolder(const QString& folder)
{
    FolderListing listing;
    const QString path = AbsolutePath(folder);
    const OpenedFolder opened = OpenFolder(path);
    if (!opened.handle) {
        listing.error = FileErrors::FolderErrorText(opened.error);
        return listing;
    }
    FolderContents contents = ReadFolder(opened.handle.get(), path);
    listing.maps = std::move(contents.maps);
    for (Subfolder& subfolder : contents.folders)
        listing.folders += std::move(subfolder.path);
    SortPaths(listing.maps, [](const FoundMapFile& file) -> const QString& { return file.path; });
    SortPaths(listing.folders, [](const QString& name) -> const QString& { return name; });
    return listing;
}

MapTree FindMapFiles(const QString& root, const std::function<bool()>& keepGoing)
{
    MapTree tree;
    const QString rootPath = AbsolutePath(root);
    std::set<FolderIdentity> read;
    // Folders reached by their own names are read before those reached
    // through links, so that a folder inside the tree keeps its own path and
    // a link to it is what is passed over.
    std::vector<QString> direct{rootPath};
    std::deque<QString> linked;
    while (!direct.empty() || !linked.empty()) {
        if (!tree.folders.isEmpty() && keepGoing && !keepGoing())
            break;
        QString path;
        if (!direct.empty()) {
            path = std::move(direct.back());
            direct.pop_back();
        } else {
            path = std::move(linked.front());
            linked.pop_front();
        }
        const OpenedFolder opened = OpenFolder(path);
        if (!opened.handle) {
            if (tree.folders.isEmpty()) { // the root
                tree.error = FileErrors::FolderErrorText(opened.error);
                return tree;
            }
            continue; // an unreadable subfolder
        }
        if (!read.insert(opened.identity).second)
            continue;
        FolderContents contents = ReadFolder(opened.handle.get(), path);
        tree.folders += path;
        tree.maps += std::move(contents.maps);
        // In the collection's order whatever the order of the folder's
        // entries, so that the same tree is walked the same way every time.
        SortPaths(contents.folders, [](const Subfolder& subfolder) -> const QString& { return subfolder.path; });
        for (Subfolder& subfolder : contents.folders) {
            if (subfolder.throughLink)
                linked.push_back(std::move(subfolder.path));
        }
        for (auto subfolder = contents.folders.rbegin(); subfolder != contents.folders.rend(); ++subfolder) {
            if (!subfolder->throughLink)
                direct.push_back(std::move(subfolder->path)); // the first is taken first
        }
    }
    SortPaths(tree.maps, [](const FoundMapFile& file) -> const QString& { return file.path; });
    SortPaths(tree.folders, [](const QString& path) -> const QString& { return path; });
    return tree;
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
