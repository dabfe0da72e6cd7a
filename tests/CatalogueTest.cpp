// The collection: finding the maps of a folder tree, reading what the list
// shows of each, its order, its search and filters, and --catalog.

#include "ProcessRun.h"
#include "SampleMap.h"
#include "TestFiles.h"

#include "cli/StatsReport.h"
#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/CatalogueLabels.h"
#include "core/catalogue/CatalogueSearch.h"
#include "core/catalogue/MapFolderScan.h"
#include "core/map/H2Map.h"
#include "core/map/MapFacts.h"
#include "core/platform/Archive.h"
#include "core/platform/FilePaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// "Атлантида" in code page 1251, as old collections name their files.
const QByteArray kForeignName("\xC0\xF2\xEB\xE0\xED\xF2\xE8\xE4\xE0.mp2");

QByteArray MapOfSide(int width, int height, std::uint32_t seed)
{
    return EncodeMapFile(width, height, GenerateTerrain(width, height, seed));
}

// A folder tree of maps and of what a collection meets beside them.
class MapCollection : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = QDir(files.Path("Карты")).absolutePath();
        for (const char* folder : {"", "broken", "nested", "nested/deeper", "locked"})
            ASSERT_TRUE(QDir().mkpath(At(folder)));
        Write("Small.mp2", MakeSampleMap(36, 36, 1));
        Write("Medium.MX2", MakeSampleMap(72, 72, 2));
        Write("Large.h2c", MapOfSide(108, 108, 3));
        Write("ExtraLarge.hxc", MapOfSide(144, 144, 4));
        // Rows longer than one read of the grid.
        Write("Odd.mp2", MapOfSide(16400, 2, 5));
        Write("notes.txt", "not a map");
        Write("broken/Empty.mp2", {});
        QByteArray wrongMagic = MapOfSide(4, 4, 6);
        wrongMagic[0] = 'X';
        Write("broken/WrongMagic.mp2", wrongMagic);
        Write("broken/ShortGrid.mp2", MapOfSide(36, 36, 7).chopped(100));
        Write("nested/deeper/Map10.mp2", MapOfSide(8, 8, 8));
        Write("nested/deeper/Map2.mp2", MapOfSide(8, 8, 9));
        Write("locked/Hidden.mp2", MapOfSide(8, 8, 10));
        ASSERT_EQ(::symlink("..", Native("nested/deeper/up")), 0) << "a loop";
        ASSERT_EQ(::symlink("../nested", Native("broken/Shortcut")), 0) << "a link to a folder of the tree";
        ASSERT_TRUE(QDir().mkpath(files.Path("Elsewhere")));
        Write("../Elsewhere/Far.mp2", MapOfSide(8, 8, 12));
        ASSERT_EQ(::symlink("../Elsewhere", Native("Outside")), 0) << "a link out of the tree";
        ASSERT_EQ(::symlink("deeper/Map2.mp2", Native("nested/Link.mp2")), 0);
        ASSERT_EQ(::symlink("Gone.mp2", Native("Dangling.mp2")), 0);
        ASSERT_EQ(::mkfifo(Native("Pipe.mp2"), 0600), 0);
        const int foreign = ::open((PathToNative(root) + '/' + kForeignName).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(foreign, 0);
        const QByteArray map = MapOfSide(10, 12, 11);
        ASSERT_EQ(::write(foreign, map.constData(), map.size()), map.size());
        ::close(foreign);
        ASSERT_EQ(::chmod(Native("locked"), 0), 0);
    }
    void TearDown() override
    {
        ::chmod(Native("locked"), 0700);
        ::unlink((PathToNative(root) + '/' + kForeignName).constData()); // a name Qt cannot remove
    }

    QString At(const QString& relative) const { return relative.isEmpty() ? root : root + '/' + relative; }
    QByteArray NativeBytes(const QString& relative) const { return PathToNative(At(relative)); }
    const char* Native(const char* relative)
    {
        kept = NativeBytes(relative);
        return kept.constData();
    }
    void Write(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(At(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The paths found, relative to the root, as a person reads them.
    QStringList Relative(const QList<FoundMapFile>& found) const
    {
        QStringList paths;
        for (const FoundMapFile& file : found)
            paths += DisplayPath(file.path).mid(root.size() + 1);
        return paths;
    }
    static bool Privileged() { return ::geteuid() == 0; } // reads a folder shut to others

    TestFiles files;
    QString root;
    QByteArray kept;
};

// The order of the collection: part by part, natural, letter case aside,
// names that are not UTF-8 last; the locked folder is passed
// over, the loop read once, a folder of the tree listed under its own path
// and not under a link to it, FIFOs and dangling links left alone.
const QStringList kExpectedOrder = {
    "broken/Empty.mp2",
    "broken/ShortGrid.mp2",
    "broken/WrongMagic.mp2",
    "ExtraLarge.hxc",
    "Large.h2c",
    "Medium.MX2",
    "nested/deeper/Map2.mp2",
    "nested/deeper/Map10.mp2",
    "nested/Link.mp2",
    "Odd.mp2",
    "Outside/Far.mp2",
    "Small.mp2",
    QString(9, QChar::ReplacementCharacter) + ".mp2", // Атлантида in code page 1251
};

TEST_F(MapCollection, FindsEveryMapOnceInTheCollectionsOrder)
{
    const MapTree tree = FindMapFiles(root);
    EXPECT_TRUE(tree.error.isEmpty());
    QStringList expected = kExpectedOrder;
    if (Privileged())
        expected.insert(expected.indexOf("Medium.MX2"), "locked/Hidden.mp2");
    EXPECT_EQ(Relative(tree.maps), expected);
    EXPECT_EQ(tree.folders.size(), Privileged() ? 6 : 5) << tree.folders.join('\n').toStdString();
    EXPECT_EQ(tree.folders.value(0), root);
    EXPECT_FALSE(tree.folders.contains(At("nested/deeper/up"))) << "the link to an ancestor is not followed into";

    const QByteArray foreign = PathToNative(tree.maps.last().path);
    EXPECT_TRUE(foreign.endsWith('/' + kForeignName)) << "the name's bytes are kept";
    QFile map(At("Small.mp2"));
    EXPECT_EQ(tree.maps[Relative(tree.maps).indexOf("Small.mp2")].stamp.size, map.size());

    EXPECT_EQ(FindMapFiles(root, {}, [] { return false; }).folders, QStringList{root}) << "stopped after the root";
    const MapTree missing = FindMapFiles(At("Missing"));
    EXPECT_TRUE(missing.maps.isEmpty());
    EXPECT_FALSE(missing.error.isEmpty());
}

// What the list shows of a map is what reading the whole map gives; a broken
// file gets the reason the window would give.
TEST_F(MapCollection, EntriesAgreeWithTheWholeMap)
{
    const MapTree tree = FindMapFiles(root);
    for (const FoundMapFile& file : tree.maps) {
        const CatalogueEntry entry = ReadCatalogueEntry(file, nullptr, nullptr);
        const QString name = DisplayPath(file.path).mid(root.size() + 1);
        if (name.startsWith("broken/")) {
            EXPECT_FALSE(entry.Readable()) << name.toStdString();
            continue;
        }
        ASSERT_TRUE(entry.Readable()) << name.toStdString() << ": " << entry.error.toStdString();
        QFile whole;
        ASSERT_TRUE(whole.open(::open(PathToNative(file.path).constData(), O_RDONLY), QIODevice::ReadOnly,
                               QFileDevice::AutoCloseHandle));
        CArchive archive(&whole);
        CH2Map map;
        map.Serialize(archive);
        const MapStatistics statistics = MapStatistics::Of(file.path, map);
        EXPECT_EQ(entry.census.counts, statistics.census.counts) << name.toStdString();
        EXPECT_EQ(entry.name, statistics.name);
        EXPECT_EQ(entry.width, map.width);
        EXPECT_EQ(entry.height, map.height);
        EXPECT_EQ(entry.facts.players.size(), statistics.facts.players.size());
    }
    const auto errorOf = [this](const char* relative) {
        return ReadCatalogueEntry({At(relative), {}}, nullptr, nullptr).error;
    };
    EXPECT_EQ(errorOf("broken/Empty.mp2"), "В файле нет карты.");
    EXPECT_EQ(errorOf("broken/WrongMagic.mp2"), "В файле нет карты.");
    EXPECT_EQ(errorOf("broken/ShortGrid.mp2"), "Непредусмотренный формат файла.");
    EXPECT_EQ(
        ReadCatalogueEntry({PathFromNative(NativeBytes({}) + '/' + kForeignName), {}}, nullptr, nullptr).FileName(),
        kExpectedOrder.last());
}

// --catalog --json gives, per map in the collection's order, the object
// --stats --json gives for it with "error": null, or the file and why.
TEST_F(MapCollection, CatalogJsonHasTheStatisticsOfEachMapOrItsError)
{
    const ProcessResult run = RunVelmora({"--catalog", root, "--json"});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    const QJsonArray maps = QJsonDocument::fromJson(run.out.toUtf8())["maps"].toArray();
    QStringList order;
    for (const QJsonValue& map : maps)
        order += map["file"].toString().mid(root.size() + 1);
    QStringList expected = kExpectedOrder;
    if (Privileged())
        expected.insert(expected.indexOf("Medium.MX2"), "locked/Hidden.mp2");
    EXPECT_EQ(order, expected);

    const QJsonObject small = maps[order.indexOf("Small.mp2")].toObject();
    QJsonObject stats =
        QJsonDocument::fromJson(RunVelmora({"--stats", "--json", At("Small.mp2")}).out.toUtf8())["maps"][0].toObject();
    stats.insert("error", QJsonValue::Null);
    EXPECT_EQ(small, stats);

    const struct {
        const char* file;
        const char* error;
    } failures[] = {
        {"broken/Empty.mp2", "В файле нет карты."},
        {"broken/WrongMagic.mp2", "В файле нет карты."},
        {"broken/ShortGrid.mp2", "Непредусмотренный формат файла."},
    };
    for (const auto& failure : failures) {
        const QJsonObject json = maps[order.indexOf(failure.file)].toObject();
        EXPECT_EQ(json["error"].toString(), QString::fromUtf8(failure.error)) << failure.file;
        EXPECT_FALSE(json.contains("name")) << failure.file;
    }
}

// Plain --catalog: a tab-separated row per map with the list's columns, or
// the file and why; a folder that cannot be read fails with its reason.
TEST_F(MapCollection, CatalogRowsAreTabSeparatedAndAMissingFolderFails)
{
    const ProcessResult run = RunVelmora({"--catalog", root});
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QStringList rows = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), kExpectedOrder.size() + (Privileged() ? 1 : 0));
    EXPECT_EQ(rows.first(), At("broken/Empty.mp2") + "\tВ файле нет карты.");
    const QStringList small = rows[rows.indexOf(QRegularExpression(".*/Small.mp2\t.*"))].split('\t');
    EXPECT_EQ(small.mid(1, 6), QStringList({"Velmora sample", "S 36", "2 чел.: синий, красный", "Обычная",
                                            "Победить всех", "Потерять всё"}));
    EXPECT_EQ(small.size(), 8);
    EXPECT_TRUE(rows.last().startsWith(At(kExpectedOrder.last()) + "\t"));
    EXPECT_TRUE(rows[rows.indexOf(QRegularExpression(".*/Odd.mp2\t.*"))].contains("\t16400 x 2\t"));

    const ProcessResult missing = RunVelmora({"--catalog", At("Missing")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty());
    EXPECT_TRUE(missing.errors.startsWith("velmora: " + At("Missing") + ": ")) << missing.errors.toStdString();
}

// Two files whose names look alike, "абв.mp2" in code page 1251 and in
// UTF-8, are never shown as each other: the one that is not UTF-8 shows its
// bytes as U+FFFD, and JSON gives its exact bytes. A right-to-left override
// in a name is shown as an escape, so no name passes for another.
TEST(CatalogueNames, NamesThatLookAlikeAreToldApart)
{
    TestFiles files;
    const QByteArray folder = QFile::encodeName(QDir(files.Path({})).absolutePath());
    const QByteArray foreign = folder + "/\xE0\xE1\xE2.mp2";
    const QByteArray map = MapOfSide(4, 4, 1);
    const QByteArrayList names = {foreign, folder + "/абв.mp2", folder + "/x\xE2\x80\xAEgpm.mp2"};
    const auto removeNames = qScopeGuard([&names] { // Qt cannot remove a name that is not UTF-8
        for (const QByteArray& name : names)
            ::unlink(name.constData());
    });
    for (const QByteArray& name : names) {
        QFile file;
        ASSERT_TRUE(file.open(::open(name.constData(), O_WRONLY | O_CREAT, 0600), QIODevice::WriteOnly,
                              QFileDevice::AutoCloseHandle));
        ASSERT_EQ(file.write(map), map.size());
    }
    const QString root = PathFromNative(folder);
    const QString shownForeign = root + "/" + QString(3, QChar::ReplacementCharacter) + ".mp2";

    const ProcessResult plain = RunVelmora({"--catalog", root});
    QStringList shown;
    for (const QString& row : plain.out.split('\n', Qt::SkipEmptyParts))
        shown += row.section('\t', 0, 0);
    EXPECT_EQ(shown, (QStringList{root + "/x\\u202Egpm.mp2", root + "/абв.mp2", shownForeign}));

    const QJsonArray catalogued =
        QJsonDocument::fromJson(RunVelmora({"--catalog", root, "--json"}).out.toUtf8())["maps"].toArray();
    // --stats --json, as it reads the map: the program's arguments are bytes,
    // which a test's QProcess cannot pass as they are.
    const auto stated = [&map](const QString& path) {
        QBuffer bytes;
        bytes.setData(map);
        bytes.open(QIODevice::ReadOnly);
        CArchive archive(&bytes);
        CH2Map read;
        read.Serialize(archive);
        return StatisticsJson(MapStatistics::Of(path, read));
    };
    ASSERT_EQ(catalogued.size(), 3);
    for (const QJsonObject& json : {catalogued[2].toObject(), stated(PathFromNative(foreign))}) {
        EXPECT_EQ(json["file"].toString(), shownForeign);
        EXPECT_EQ(QByteArray::fromBase64(json["file_bytes"].toString().toLatin1()), foreign);
    }
    for (const QJsonObject& json : {catalogued[1].toObject(), stated(root + "/абв.mp2")}) {
        EXPECT_EQ(json["file"].toString(), root + "/абв.mp2");
        EXPECT_FALSE(json.contains("file_bytes")) << "a UTF-8 name is exact as it is";
    }
    EXPECT_EQ(catalogued[0]["file"].toString(), root + QString::fromUtf8("/x\xE2\x80\xAEgpm.mp2")) << "JSON keeps it";
}

TEST(CatalogueOrder, ComparesPartByPartNaturallyWithAFixedTieBreak)
{
    const struct {
        QString before;
        QString after;
    } cases[] = {
        {"/maps/Map2.mp2", "/maps/Map10.mp2"},
        {"/maps/a.mp2", "/maps/B.mp2"},
        {"/maps/b.mp2", "/maps/sub/a.mp2"}, // a file and a folder by their names
        {"/maps/A/z.mp2", "/maps/a/b.mp2"}, // a folder's maps stay together
        {"/maps", "/maps/a.mp2"},
        {"/maps/В.mp2", PathFromNative("/maps/\xC1.mp2")},                    // "Б" in code page 1251: shown as U+FFFD
        {PathFromNative("/maps/\xC1.mp2"), PathFromNative("/maps/\xC2.mp2")}, // shown alike: by their bytes
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(CataloguePathLess(c.before, c.after)) << c.before.toStdString() << " < " << c.after.toStdString();
        EXPECT_FALSE(CataloguePathLess(c.after, c.before)) << c.after.toStdString();
        EXPECT_FALSE(CataloguePathLess(c.before, c.before)) << c.before.toStdString();
    }
}

TEST(CatalogueLabels, SizesPlayersAndShares)
{
    const struct {
        std::int32_t width;
        std::int32_t height;
        const char* label;
    } sizes[] = {{36, 36, "S 36"},     {72, 72, "M 72"},    {108, 108, "L 108"},
                 {144, 144, "XL 144"}, {72, 36, "72 x 36"}, {0, 0, "0 x 0"}};
    for (const auto& c : sizes)
        EXPECT_EQ(MapSizeLabel(c.width, c.height), QString::fromUtf8(c.label));

    MapFacts facts;
    EXPECT_EQ(PlayersShortLabel(facts), "нет игроков");
    facts.players = {{0, true, true, 0}, {2, false, true, 0}, {4, true, false, 0}};
    EXPECT_EQ(PlayersShortLabel(facts), "2 чел. + 1 комп.: синий, красный, оранжевый");

    const auto shares = [](std::array<std::int32_t, kTerrainKindCount> counts, int kinds = 3) {
        return TerrainSharesLabel({counts}, kinds);
    };
    EXPECT_EQ(shares({}), "");
    EXPECT_EQ(shares({300, 450, 100, 0, 0, 0, 0, 0, 150}), "Трава 45%, Вода 30%, Побережье 15%");
    EXPECT_EQ(shares({995, 0, 5}), "Вода 100%") << "a share under 1% is left out";
    EXPECT_EQ(shares({1, 1}, 1), "Вода 50%") << "ties in the kinds' order";
}

CatalogueEntry Entry(const char* path, const char* name, const char* description)
{
    CatalogueEntry entry;
    entry.path = QString::fromUtf8(path);
    entry.name = QString::fromUtf8(name);
    entry.description = QString::fromUtf8(description);
    entry.width = entry.height = 72;
    entry.facts.difficulty = 2;
    entry.facts.players = {{0, true, false, 0}, {1, false, true, 0}};
    entry.facts.victory.code = VictoryCode::kCaptureTown;
    return entry;
}

TEST(CatalogueSearch, MatchesNameDescriptionAndFileNameAnyCaseWithYoAsYe)
{
    const CatalogueEntry map = Entry("/maps/Ёлки.mp2", "Зелёная ДОЛИНА", "Остров на севере");
    CatalogueEntry broken = Entry("/maps/Сломанная.mp2", "", "");
    broken.error = "В файле нет карты.";
    const struct {
        const char* search;
        const CatalogueEntry& entry;
        bool passes;
    } cases[] = {
        {"", map, true},
        {"   ", map, true},
        {"зеленая долина", map, true},
        {"ЗЕЛЁНАЯ", map, true},
        {"зеле\xCC\x88ная", map, true}, // "ё" written as "е" and a combining diaeresis
        {"СЕВЕР", map, true},
        {"елки.MP2", map, true},
        {"юг", map, false},
        {"сломан", broken, true},
        {"карты", broken, false}, // its error is no text of the map's
    };
    for (const auto& c : cases) {
        const CatalogueFilter filter{QString::fromUtf8(c.search), {}, {}, {}, {}};
        EXPECT_EQ(filter.Passes(c.entry), c.passes) << c.search;
    }
}

TEST(CatalogueSearch, FiltersNarrowByEachFieldAndPassOverUnreadableMaps)
{
    const CatalogueEntry map = Entry("/maps/A.mp2", "A", "");
    CatalogueEntry broken = Entry("/maps/B.mp2", "", "");
    broken.error = "В файле нет карты.";
    const struct {
        CatalogueFilter filter;
        bool mapPasses;
        bool brokenPasses;
    } cases[] = {
        {{}, true, true},
        {{{}, MapSizeClass::Medium, {}, {}, {}}, true, false},
        {{{}, MapSizeClass::Small, {}, {}, {}}, false, false},
        {{{}, {}, 2, {}, {}}, true, false},
        {{{}, {}, 3, {}, {}}, false, false},
        {{{}, {}, {}, std::uint8_t{2}, {}}, true, false},
        {{{}, {}, {}, std::uint8_t{0}, {}}, false, false},
        {{{}, {}, {}, {}, VictoryCode::kCaptureTown}, true, false},
        {{{}, {}, {}, {}, VictoryCode::kDefeatAll}, false, false},
        {{"b.mp2", {}, {}, {}, {}}, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.filter.Passes(map), c.mapPasses) << c.filter.search.toStdString();
        EXPECT_EQ(c.filter.Passes(broken), c.brokenPasses) << c.filter.search.toStdString();
    }
}

} // namespace
