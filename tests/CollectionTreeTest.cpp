// The collection's folder tree followed as it changes: link loops read
// once, folders renamed, moved, removed or replaced taking their maps with
// them, and a tree that links out to far more than a collection holds.

#include "TestFiles.h"

#include "core/catalogue/MapFolderScan.h"
#include "core/platform/FilePaths.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

// What the collection lists, kept as the pane keeps it: the tree read
// whole, then each change applied as it comes. Paths relative to the root.
class Listed {
public:
    // Paths are kept relative to this root, so expectations read as "A/a.mp2".
    explicit Listed(QString root) : root_(std::move(root)) {}

    // Fills the sets from a full read; being sets, a path reported twice is listed once.
    void Take(const MapTree& tree)
    {
        for (const FoundMapFile& map : tree.maps)
            maps_.insert(Relative(map.path));
        for (const QString& folder : tree.folders)
            folders_.insert(Relative(folder));
    }

    void Apply(const CollectionTree::Change& change)
    {
        // Removals go first, so a folder replaced within one change (gone and found together) is
        // not taken as found twice; removing a path that is not listed fails the test.
        for (const QString& path : change.gone)
            EXPECT_TRUE(maps_.remove(Relative(path))) << "gone twice: " << path.toStdString();
        for (const QString& path : change.foldersGone)
            EXPECT_TRUE(folders_.remove(Relative(path))) << "gone twice: " << path.toStdString();
        // Changed maps are inserted without a check, so a map reported again as changed is
        // harmless.
        for (const FoundMapFile& map : change.changed)
            maps_.insert(Relative(map.path));
        // Every found folder is checked against the listing as it stood before this change, and
        // only then are they all added in a second pass.
        for (const QString& path : change.foldersFound)
            EXPECT_FALSE(folders_.contains(Relative(path))) << "found twice: " << path.toStdString();
        for (const QString& path : change.foldersFound)
            folders_.insert(Relative(path));
    }

    QStringList Maps() const
    {
        // Sorted because QSet order is arbitrary and the cases give sorted lists.
        QStringList maps(maps_.cbegin(), maps_.cend());
        maps.sort();
        return maps;
    }
    qsizetype Folders() const { return folders_.size(); }

private:
    // The root itself becomes the empty string; any other path loses the root and its slash, e.g.
    // root "/t/1" and "/t/1/A/a.mp2" give "A/a.mp2".
    QString Relative(const QString& path) const { return path == root_ ? QString() : path.mid(root_.size() + 1); }

    QString root_;
    QSet<QString> maps_;
    QSet<QString> folders_;
};

class CollectionTreeTest : public ::testing::Test {
protected:
    QString At(const QString& relative) const { return relative.isEmpty() ? root_ : root_ + u'/' + relative; }
    void MakeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(At(relative))); }
    // files_.Write takes a path under base_, so the base and its slash are cut from the absolute
    // path.
    void MakeMap(const QString& relative) const { files_.Write(At(relative).mid(base_.size() + 1), "a map"); }
    void Link(const char* target, const QString& relative) const
    {
        // The target is stored as given, so a relative one resolves from the link's own folder:
        // ".." at B/loop points at the root.
        ASSERT_EQ(::symlink(target, PathToNative(At(relative)).constData()), 0) << relative.toStdString();
    }
    void Move(const QString& from, const QString& to) const
    {
        ASSERT_EQ(::rename(PathToNative(At(from)).constData(), PathToNative(At(to)).constData()), 0);
    }
    // An empty relative path removes the whole root.
    void Remove(const QString& relative) const { ASSERT_TRUE(QDir(At(relative)).removeRecursively()); }

    // A fresh tree: A/a.mp2, A/sub/b.mp2, B/c.mp2.
    void MakeTree(const QString& name)
    {
        // Each call uses a new root under base_, so nothing one case leaves behind meets the next.
        root_ = base_ + u'/' + name;
        for (const char* folder : {"A/sub", "B"})
            MakeFolder(folder);
        for (const char* map : {"A/a.mp2", "A/sub/b.mp2", "B/c.mp2"})
            MakeMap(map);
    }

    TestFiles files_;
    // Declared after files_, so files_ is already constructed when this initialiser calls it.
    QString base_ = QDir(files_.Path({})).absolutePath();
    QString root_;
};

TEST_F(CollectionTreeTest, EachFolderIsListedOnceAndAFolderThatGoesTakesItsMapsWithIt)
{
    const struct {
        const char* what;
        std::function<void()> before; // beside the tree, before it is read
        std::function<void()> change; // after it was read
        QStringList refreshed;        // the folders read again, in this order
        QStringList maps;
        int folders;
    } cases[] = {
        {"a link to the parent",
         [&] { Link("..", "B/loop"); },
         [] {},
         {"", "A", "A/sub", "B"},
         {"A/a.mp2", "A/sub/b.mp2", "B/c.mp2"},
         4},
        {"three loops",
         [&] {
             // All three point back at the root, from depths one, two and zero.
             Link("..", "A/up");
             Link("../..", "A/sub/top");
             Link(".", "self");
         },
         [] {},
         {"", "A", "A/sub", "B"},
         {"A/a.mp2", "A/sub/b.mp2", "B/c.mp2"},
         4},
        {"a folder renamed, its parent read first",
         [] {},
         [&] { Move("A", "C"); },
         {"", "A"},
         {"B/c.mp2", "C/a.mp2", "C/sub/b.mp2"},
         4},
        {"a folder renamed, the folder read first",
         [] {},
         [&] { Move("A", "C"); },
         {"A", ""},
         {"B/c.mp2", "C/a.mp2", "C/sub/b.mp2"},
         4},
        {"a folder moved into another, the new place read first",
         [] {},
         [&] { Move("A/sub", "B/sub2"); },
         {"B", "A"},
         {"A/a.mp2", "B/c.mp2", "B/sub2/b.mp2"},
         4},
        {"a folder removed, its parent read", [] {}, [&] { Remove("A"); }, {""}, {"B/c.mp2"}, 2},
        {"a folder removed, its subfolder read first", [] {}, [&] { Remove("A"); }, {"A/sub", "A", ""}, {"B/c.mp2"}, 2},
        {"a folder removed, only the folder read", [] {}, [&] { Remove("A"); }, {"A"}, {"B/c.mp2"}, 2},
        {"a folder replaced by another of the same name",
         [] {},
         [&] {
             Remove("A");
             MakeFolder("A");
             MakeMap("A/new.mp2");
         },
         {"A"},
         {"A/new.mp2", "B/c.mp2"},
         3},
        {"the whole tree removed", [] {}, [&] { Remove({}); }, {"", "A"}, {}, 0},
    };
    // Names the roots "1", "2", ... one per case.
    int tree = 0;
    for (const auto& c : cases) {
        MakeTree(QString::number(++tree));
        c.before();
        CollectionTree collection;
        Listed listed(root_);
        // The read comes after before(), so the links exist at the first read; change() happens
        // only afterwards.
        listed.Take(collection.Read(root_));
        c.change();
        for (const QString& folder : c.refreshed)
            listed.Apply(collection.Refresh(At(folder)));
        EXPECT_EQ(listed.Maps(), c.maps) << c.what;
        // Folder counts include the root: the untouched tree lists 4 ("", A, A/sub, B), so links
        // back into the tree add no folders.
        EXPECT_EQ(listed.Folders(), c.folders) << c.what;
        // No case here expects the walk to be cut.
        EXPECT_EQ(collection.Cut(), WalkCut::None) << c.what;
    }
}

// A link out of the tree to far more than a collection holds: the walk
// stops at the limits, says so, and later changes never take it past them.
TEST_F(CollectionTreeTest, AWalkStopsAtItsLimitsAndSaysSo)
{
    MakeTree(QStringLiteral("tree"));
    const QString far = base_ + QStringLiteral("/far");
    // far holds 6 folders of 2 maps each: with far itself, 7 folders and 12 maps reached through
    // Out. On top of the tree's 4 folders and 3 maps, that gives the 11 and 15 expected uncut.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("%1/%2").arg(far).arg(i)));
        files_.Write(QStringLiteral("far/%1/x.mp2").arg(i), "a map");
        files_.Write(QStringLiteral("far/%1/y.mp2").arg(i), "a map");
    }
    // Resolved from the root's folder, "../far" reaches base_/far, outside the tree.
    Link("../far", "Out");
    const struct {
        WalkLimits limits;
        WalkCut cut;
        qsizetype folders;
        qsizetype maps;
    } cases[] = {
        {{4, 1000}, WalkCut::Folders, 4, 3},
        {{1000, 5}, WalkCut::Files, 7, 5},
        {{1000, 1000}, WalkCut::None, 11, 15},
    };
    for (const auto& c : cases) {
        CollectionTree collection(c.limits);
        const MapTree tree = collection.Read(root_);
        EXPECT_EQ(tree.cut, c.cut) << c.limits.folders << " " << c.limits.files;
        EXPECT_EQ(tree.folders.size(), c.folders) << c.limits.folders << " " << c.limits.files;
        EXPECT_EQ(tree.maps.size(), c.maps) << c.limits.folders << " " << c.limits.files;
        // WalkCutText is empty exactly when the walk was not cut.
        EXPECT_EQ(WalkCutText(tree.cut, c.limits).isEmpty(), c.cut == WalkCut::None);

        Listed listed(root_);
        listed.Take(tree);
        // Growth after the read: a folder and two maps under B. Refreshing every folder read must
        // still keep the listing within both limits.
        MakeFolder(QStringLiteral("B/more"));
        MakeMap(QStringLiteral("B/more/m.mp2"));
        MakeMap(QStringLiteral("B/d.mp2"));
        for (const QString& folder : tree.folders)
            listed.Apply(collection.Refresh(folder));
        EXPECT_LE(listed.Folders(), c.limits.folders);
        EXPECT_LE(listed.Maps().size(), c.limits.files);
        // Undone so that every case reads the same tree.
        Remove(QStringLiteral("B/more"));
        QFile::remove(At(QStringLiteral("B/d.mp2")));
    }
    // The text quotes the folder limit it was given, here 20000.
    EXPECT_EQ(WalkCutText(WalkCut::Folders, {20000, 200000}),
              "Папок в коллекции больше 20000: прочитаны только первые 20000.");
}

} // namespace
