#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class CommandLine : public ::testing::Test {
protected:
    TestFiles files;
    // 2 x 3: two water, one grass, one beach, one tile beyond the atlas, one snow.
    QString mixed =
        files.Write("Mixed.mp2", EncodeMapFile(2, 3,
                                               std::vector<MapTile>{MakeTile(0), MakeTile(-5), MakeTile(30),
                                                                    MakeTile(431), MakeTile(432), MakeTile(92)}));
};

TEST_F(CommandLine, StatsPrintTheCountsInTheDialogsWords)
{
    const ProcessResult run = RunVelmora({"--stats", mixed});
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    const QStringList lines = run.out.split('\n');
    ASSERT_GE(lines.size(), 15);
    EXPECT_EQ(lines[0], mixed);
    EXPECT_EQ(lines[1].simplified(), "Название: Velmora sample");
    EXPECT_EQ(lines[2].simplified(), "Описание: Islands in a quiet sea.");
    EXPECT_EQ(lines[4].simplified(), "Вода: 2");
    EXPECT_EQ(lines[5].simplified(), "Трава: 1");
    EXPECT_EQ(lines[6].simplified(), "Снег: 1");
    EXPECT_EQ(lines[12].simplified(), "Побережье: 1");
    EXPECT_EQ(lines[13].simplified(), "Всего тайлов: 6");
    EXPECT_TRUE(lines[14].endsWith(" 1"));
}

TEST_F(CommandLine, JsonKeysKindsByName)
{
    const ProcessResult run = RunVelmora({"/stats", "-json", mixed, VELMORA_SAMPLE_MAP});
    EXPECT_EQ(run.status, 0) << run.errors.toStdString();
    const QJsonArray maps = QJsonDocument::fromJson(run.out.toUtf8())["maps"].toArray();
    ASSERT_EQ(maps.size(), 2);
    const QJsonObject first = maps[0].toObject();
    EXPECT_EQ(first["name"].toString(), "Velmora sample");
    EXPECT_EQ(first["description"].toString(), "Islands in a quiet sea.");
    EXPECT_EQ(first["kinds"]["Water"].toInt(), 2);
    EXPECT_EQ(first["kinds"]["Beach"].toInt(), 1);
    EXPECT_EQ(first["total"].toInt(), 6);
    EXPECT_EQ(first["unclassified"].toInt(), 1);
    EXPECT_EQ(maps[1]["total"].toInt(), 72 * 72);
}

TEST_F(CommandLine, ExitStatusSaysWhetherEveryMapWasCounted)
{
    QByteArray notAMap = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(0)});
    notAMap[0] = 'M';
    const QString other = files.Write("Other.mp2", notAMap);
    const QString shortFile = files.Write("Short.mp2", notAMap.left(2));
    const struct {
        QStringList arguments;
        int status;
        QString error;
    } cases[] = {
        {{"--stats", mixed}, 0, {}},
        {{"--stats", mixed, files.Path("Missing.mp2")}, 1, "Missing.mp2: "},
        {{"--stats", other}, 1, "Other.mp2: В файле нет карты."},
        {{"--stats", shortFile}, 1, "Short.mp2: Непредусмотренный формат файла."},
        {{"--stats"}, 2, "Не указан ни один файл карты."},
        {{"--stats", "--bogus", mixed}, 2, "bogus"},
        {{"--json", mixed}, 2, "--json"},
        {{"--import-graphics", mixed, mixed}, 2, "--import-graphics не принимает файлов карт."},
        {{"--import-graphics", mixed, "--stats"}, 2, "нельзя задавать вместе"},
        {{"--version"}, 0, {}},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(c.error)) << run.errors.toStdString();
    }
    EXPECT_TRUE(RunVelmora({"--version"}).out.startsWith("Velmora 0.1\n")) << "then the atlas in use";
}

} // namespace
