// The desktop's print switches and the file manager's thumbnails, run as the
// desktop runs them.

#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class DesktopSwitches : public ::testing::Test {
protected:
    TestFiles files;
    // Both files come from the same 72 x 36 terrain; the copy cut to its first 600 bytes is the
    // one the cases expect the reader to reject with the format error.
    QString map = files.Write("Map.mp2", EncodeMapFile(72, 36, GenerateTerrain(72, 36, 6)));
    QString broken = files.Write("Broken.mp2", EncodeMapFile(72, 36, GenerateTerrain(72, 36, 6)).left(600));
};

TEST_F(DesktopSwitches, PrintingFailuresSayWhyInRussianAndExitWithOne)
{
    // No print server answers here, so there is no printer at all.
    qputenv("CUPS_SERVER", files.Path("no-cups.sock").toLocal8Bit());
    // Status 1 marks a printer or a file that fails, and 2 a command line that lacks its map, as
    // in the bare /p case.
    const struct {
        QStringList arguments;
        int status;
        QString error;
    } cases[] = {
        {{"/p", map}, 1, "velmora: принтер по умолчанию не задан: напечатать карту не на чем.\n"},
        {{"/pt", map, "Нет такого", "drv", "port"}, 1, "velmora: принтер «Нет такого» не найден.\n"},
        {{"-p", broken}, 1, "Broken.mp2: Непредусмотренный формат файла.\n"},
        {{"/p", files.Path("Missing.mp2")}, 1, "Missing.mp2: "},
        {{"/p"}, 2, "velmora: После /p нужен один файл карты.\n"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        // Checked with contains rather than equality: the Missing.mp2 case fixes only the name and
        // colon, leaving the system's reason open.
        EXPECT_TRUE(run.errors.contains(c.error)) << run.errors.toStdString();
    }
    // Removed again so tests run later in this process do not inherit the dead socket path; failed
    // EXPECTs above do not skip this line.
    qunsetenv("CUPS_SERVER");
}

TEST_F(DesktopSwitches, ThumbnailIsWrittenOnlyForAReadableMap)
{
    // For this 2:1 map the picture is as wide as the number asked for and half as tall: 256 gives
    // 256 x 128, and 64 gives 64 x 32.
    const struct {
        QStringList arguments;
        int status;
        QSize size; // of the picture written; empty: none
    } cases[] = {
        {{"--thumbnail", "256", map, files.Path("a.png")}, 0, {256, 128}},
        {{"--thumbnail", "64", map, files.Path("b.png")}, 0, {64, 32}},
        {{"--thumbnail", "256", broken, files.Path("c.png")}, 1, {}},
        {{"--thumbnail", "256", map, files.Path("d.mx2")}, 1, {}},
        {{"--thumbnail", "0", map, files.Path("e.png")}, 2, {}},
        {{"--thumbnail", "big", map, files.Path("f.png")}, 2, {}},
        {{"--thumbnail", "256", map}, 2, {}},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString() << run.errors.toStdString();
        // value(3) is empty for the last case, which names no output file, so the check below
        // accepts it as nothing written.
        const QString output = c.arguments.value(3);
        if (c.size.isEmpty())
            EXPECT_TRUE(output.isEmpty() || !QFileInfo::exists(output)) << output.toStdString();
        else
            EXPECT_EQ(QImage(output).size(), c.size);
    }
}

} // namespace
