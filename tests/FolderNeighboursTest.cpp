// Stepping through the maps of a folder in the order file managers show.

#include "TestFiles.h"

#include "core/platform/FolderNeighbours.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const QStringList kMapExtensions{"mp2", "mx2", "h2c", "hxc"};

// Each pair must compare strictly one way: numbers by value (Map2 before Map10, Map02 before
// Map3), letter case ignored, a shorter prefix first, and Ё placed with Е, so "Еж" < "Ёлки" <
// "Жара" and "Ежи" < "ёлка" by their second letters.
TEST(FolderNeighbours, NaturalOrderComparesNumbersAsNumbersAndIgnoresCaseAndSortsYoWithYe)
{
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"Map2.mp2", "Map10.mp2"},      {"map1.mp2", "MAP2.mp2"}, {"A.mp2", "b.mp2"},
        {"Map02.mp2", "Map3.mp2"},      {"Map.mp2", "Map1.mp2"},  {"Z9", "Z10a"},
        {"BROKENA.MP2", "brokenb.mp2"}, {"Ёлки.mp2", "Жара.mp2"}, {"Еж.mp2", "Ёлки.mp2"},
        {"Ежи.mp2", "ёлка.mp2"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(NaturalLess(c.before, c.after)) << c.before << " < " << c.after;
        EXPECT_FALSE(NaturalLess(c.after, c.before)) << c.after << " > " << c.before;
    }
}

class MapFolder : public ::testing::Test {
protected:
    // Name of the first neighbour `step` away, or an empty string when NeighbourFiles returns
    // nothing, since value(0) then gives an empty path.
    QString Next(const QString& name, int step) const
    {
        return QFileInfo(NeighbourFiles(files.Path(name), step, kMapExtensions).value(0)).fileName();
    }
    TestFiles files;
};

TEST_F(MapFolder, StepsThroughMapsOnlyInNaturalOrderAndWraps)
{
    // Sorted naturally, the maps are map1.h2c, Map2.mp2, Map10.MP2 and Z.Hxc; Notes.txt and
    // Map3.png fall outside kMapExtensions, and extensions match in any letter case.
    for (const char* name : {"Map10.MP2", "Map2.mp2", "map1.h2c", "Notes.txt", "Map3.png", "Z.Hxc"})
        files.Write(name, "x");
    QDir(files.Path(QString())).mkdir("Folder.mp2"); // not a file

    EXPECT_EQ(Next("map1.h2c", 1), "Map2.mp2");
    EXPECT_EQ(Next("Map2.mp2", 1), "Map10.MP2");
    EXPECT_EQ(Next("Map10.MP2", 1), "Z.Hxc");
    EXPECT_EQ(Next("Z.Hxc", 1), "map1.h2c") << "wraps at the end";
    EXPECT_EQ(Next("map1.h2c", -1), "Z.Hxc") << "wraps at the start";
    EXPECT_EQ(Next("Map10.MP2", -1), "Map2.mp2");
    EXPECT_EQ(Next("Map5.mp2", 1), "Map10.MP2") << "a map that has gone counts from where it stood";
    EXPECT_EQ(Next("Map5.mp2", -1), "Map2.mp2");

    // With step -1 the list runs backwards from Map2.mp2, wraps past the start, and stops before
    // coming back to it.
    QStringList backwards;
    for (const QString& path : NeighbourFiles(files.Path("Map2.mp2"), -1, kMapExtensions))
        backwards += QFileInfo(path).fileName();
    EXPECT_EQ(backwards, QStringList({"map1.h2c", "Z.Hxc", "Map10.MP2"})) << "every other map, once";
}

TEST_F(MapFolder, AFolderWithOneMapHasNoNeighbour)
{
    files.Write("Only.mp2", "x");
    files.Write("Other.txt", "x");
    EXPECT_TRUE(NeighbourFiles(files.Path("Only.mp2"), 1, kMapExtensions).isEmpty());
    // A path whose folder does not exist yields no neighbours either, rather than an error.
    EXPECT_TRUE(NeighbourFiles(files.Path("Missing/Only.mp2"), 1, kMapExtensions).isEmpty());
}

} // namespace
