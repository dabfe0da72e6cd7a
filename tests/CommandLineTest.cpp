/*
 * Runs the built program in a child process and checks its exit status, standard output and
 * standard error. Each test gets fresh temporary files from the fixture, including a small mixed
 * map, and feeds them to --stats, --json, --export and other switches. As the cases show, status 0
 * means every map was handled, 1 that a file could not be read or written, and 2 a command line
 * that makes no sense. Texts are Russian by default and English under --language en. Names and map
 * texts are escaped in plain output but exact in JSON.
 */
#include "MapFixtures.h"
#include "ProcessRun.h"
#include "TestFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

class CommandLine : public ::testing::Test {
protected:
    // Declared before mixed, so it exists when mixed's initialiser writes the file.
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
    // simplified folds padding to single spaces, so column alignment does not matter.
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
    // Slash and single-dash spellings are accepted too; the maps come out in the order given.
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
    // 72 x 72 = 5184 tiles.
    EXPECT_EQ(maps[1]["total"].toInt(), 72 * 72);
}

TEST_F(CommandLine, ExitStatusSaysWhetherEveryMapWasCounted)
{
    QByteArray notAMap = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(0)});
    // With its first byte changed the file reads as holding no map; its first two bytes alone give
    // the unexpected-format error instead.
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
        {{"--catalog", files.Path(""), mixed}, 2, "--catalog DIR не принимает файлов карт"},
        {{"--version"}, 0, {}},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        // An empty expected error is contained in any text, so those cases check only the status;
        // for Missing.mp2 only the name prefix is fixed.
        EXPECT_TRUE(run.errors.contains(c.error)) << run.errors.toStdString();
    }
    // The first output line is the program name and version.
    EXPECT_TRUE(RunVelmora({"--version"}).out.startsWith("Velmora 0.1\n")) << "then the atlas in use";
}

// Help comes in Russian, under the name the program was started by, and
// --help-all prints it too; a command line that makes no sense is told in
// Russian with exit status 2.
TEST_F(CommandLine, HelpAndUsageErrorsAreRussian)
{
    const struct {
        QStringList arguments;
        int status;
        QString firstLine; // of standard output for help, of standard error otherwise
    } cases[] = {
        {{"--help"}, 0, "Использование: velmora [ФАЙЛ]"},
        {{"--help-all"}, 0, "Использование: velmora [ФАЙЛ]"},
        {{"-h"}, 0, "Использование: velmora [ФАЙЛ]"},
        {{"/?"}, 0, "Использование: velmora [ФАЙЛ]"},
        {{"--bogus", mixed}, 2, "velmora: Неизвестный параметр «--bogus»."},
        {{"-x"}, 2, "velmora: Неизвестный параметр «-x»."},
        {{mixed, "--export"}, 2, "velmora: После «--export» не указано значение."},
        {{"--stats=yes", mixed}, 2, "velmora: Параметр «--stats» не принимает значения."},
        {{"--json", mixed}, 2, "velmora: --json действует только вместе с --stats или --catalog."},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        // Help goes to standard output with status 0; usage errors go to standard error.
        const QString& text = c.status == 0 ? run.out : run.errors;
        EXPECT_EQ(text.section('\n', 0, 0), c.firstLine);
        // Even usage errors must carry the help option's line, so they print the help as well.
        EXPECT_TRUE(text.contains("  -h, --help, --help-all   Показать эту справку и выйти.\n"));
        // None of the parser's stock English texts may leak through.
        EXPECT_FALSE(text.contains("Displays") || text.contains("Usage") || text.contains("<executable_name>"));
    }

    const QString renamed = files.Path("карты");
    // A link with a Cyrillic name; the help must name the program by it.
    ASSERT_TRUE(QFile::link(VELMORA_EXECUTABLE, renamed));
    EXPECT_TRUE(RunProgram(renamed, {"--help"}).out.startsWith("Использование: карты [ФАЙЛ]\n"));
}

// --language en makes the help, the errors and the plain statistics English,
// wherever on the line it stands and in any letter case; what is meant for
// programs (--json) is the same in either language. A bad value is a usage
// error that names the values allowed.
TEST_F(CommandLine, LanguageIsChosenOnTheCommandLine)
{
    const ProcessResult stats = RunVelmora({"--language", "en", "--stats", mixed});
    EXPECT_EQ(stats.status, 0) << stats.errors.toStdString();
    const QStringList lines = stats.out.split('\n');
    ASSERT_GE(lines.size(), 15);
    EXPECT_EQ(lines[1].simplified(), "Name: Velmora sample");
    EXPECT_EQ(lines[5].simplified(), "Grass: 1");
    EXPECT_EQ(lines[12].simplified(), "Beach: 1");
    EXPECT_EQ(lines[13].simplified(), "Total tiles: 6");
    // Any Cyrillic letter anywhere in the English statistics fails the test.
    EXPECT_FALSE(stats.out.contains(QRegularExpression("\\p{Cyrillic}"))) << stats.out.toStdString();
    // The JSON is identical with and without --language, and "EN" in upper case is accepted.
    EXPECT_EQ(RunVelmora({"--stats", "--json", "--language=EN", VELMORA_SAMPLE_MAP}).out,
              RunVelmora({"--stats", "--json", VELMORA_SAMPLE_MAP}).out);

    // "de" is refused in Russian, since no language has been taken. koi8-r is refused in English,
    // because --language en earlier on the line already applies. A missing value at the end stays
    // Russian.
    const struct {
        QStringList arguments;
        int status;
        QString firstLine; // of standard output for help, of standard error otherwise
    } cases[] = {
        {{"--language", "en", "--help"}, 0, "Usage: velmora [FILE]"},
        {{"--language", "ru", "--help"}, 0, "Использование: velmora [ФАЙЛ]"},
        {{"--bogus", "--language", "en"}, 2, "velmora: Unknown option “--bogus”."},
        {{"--language", "de", mixed}, 2, "velmora: --language принимает ru или en."},
        {{"--language", "en", "--encoding", "koi8-r", mixed}, 2, "velmora: --encoding takes cp1251, cp1252 or cp1250."},
        {{mixed, "--language"}, 2, "velmora: После «--language» не указано значение."},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunVelmora(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_EQ((c.status == 0 ? run.out : run.errors).section('\n', 0, 0), c.firstLine);
    }
    const QString help = RunVelmora({"--help", "--language", "en"}).out;
    // The English help shows the value placeholders of both options.
    EXPECT_TRUE(help.contains("\n  --language <LANG>") && help.contains("\n  --encoding <CODEPAGE>"))
        << help.toStdString();
}

// Without its translation beside it, English is told missing once and the run
// goes on in Russian.
TEST_F(CommandLine, AMissingTranslationLeavesTheRunRussian)
{
    const QString program = files.Path("velmora");
    // A bare copy of the executable, run from the temporary folder.
    ASSERT_TRUE(QFile::copy(VELMORA_EXECUTABLE, program));
    const ProcessResult run = RunProgram(program, {"--language", "en", "--stats", mixed});
    EXPECT_EQ(run.status, 0);
    // Told exactly once, while the run itself still succeeds.
    EXPECT_EQ(run.errors.count("velmora: Не найден английский перевод"), 1) << run.errors.toStdString();
    EXPECT_TRUE(run.out.contains("Трава:")) << run.out.toStdString();
}

// The texts inside a map are read in the code page --encoding names, CP1251
// unless told.
TEST_F(CommandLine, EncodingChoosesTheCodePageOfTheMapsTexts)
{
    constexpr int kNameOffset = 58;
    QByteArray bytes = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(0)});
    // Four bytes at kNameOffset become "Ol", one byte above 127 and a terminating zero. That byte
    // reads as a different letter in each code page, as the expected names show.
    bytes.replace(kNameOffset, 4, QByteArray("Ol\xE8\0", 4));
    const QString path = files.Write("Encoded.mp2", bytes);
    const struct {
        QStringList switches;
        QString name;
    } cases[] = {
        {{}, "Olи"},
        {{"--encoding", "cp1252"}, "Olè"},
        {{"--encoding=CP1250"}, QString::fromUtf16(u"Olč")},
        {{"--encoding", "cp1251"}, "Olи"},
    };
    for (const auto& c : cases) {
        // The switches lead, so --encoding is parsed before the map is read.
        const ProcessResult run = RunVelmora(c.switches + QStringList{"--stats", "--json", path});
        EXPECT_EQ(run.status, 0) << run.errors.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(run.out.toUtf8())["maps"][0]["name"].toString(), c.name)
            << c.switches.join(' ').toStdString();
    }
}

// Every file error the program meets is told in our Russian words.
TEST_F(CommandLine, FileErrorsAreToldInRussian)
{
    const QString fifo = files.Path("Pipe.mp2");
    // A FIFO named like a map, to be refused as not a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A link to itself, so opening it loops.
    ASSERT_TRUE(QFile::link("Loop.mp2", files.Path("Loop.mp2")));
    const QString out = files.Path("Out.png");
    const auto limitFileSize = [] {
        // 64 * 1024 = 65536 bytes as both the soft and the hard limit. It is set only in the
        // child, so the export's write fails there and the test process keeps its own limit.
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const struct {
        QStringList arguments;
        QString path;
        QString text;
        std::function<void()> inChild;
    } cases[] = {
        {{"--stats"}, files.Path("Missing.mp2"), "Нет такого файла или папки.", {}},
        {{"--stats"},
         files.Path("Loop.mp2"),
         "Слишком много символических ссылок подряд: возможно, они ссылаются по кругу.",
         {}},
        {{"--stats"}, mixed + "/Inner.mp2", "Часть пути не является папкой.", {}},
        {{"--stats"}, files.Path(QString(300, 'a') + ".mp2"), "Слишком длинное имя файла или путь.", {}},
        {{"--stats"}, files.Path(""), "Это папка, а не файл.", {}},
        {{"--stats"}, fifo, "Это не обычный файл.", {}},
        {{"--export", out}, out, "Файл слишком велик.", limitFileSize},
    };
    for (const auto& c : cases) {
        const bool exporting = c.arguments.first() == "--export";
        // Emplaced only for the export case, so it exists just for that run.
        std::optional<QtPngWriterLeakIgnored> writeFails;
        if (exporting)
            writeFails.emplace();
        const ProcessResult run =
            RunVelmora(c.arguments + QStringList{exporting ? QStringLiteral(VELMORA_SAMPLE_MAP) : c.path}, c.inChild);
        EXPECT_EQ(run.status, 1);
        // The whole standard error is fixed: program name, path, Russian text and one newline,
        // nothing else.
        EXPECT_EQ(run.errors, "velmora: " + c.path + ": " + c.text + "\n");
    }
    // A failed export must leave no .png behind.
    EXPECT_EQ(QDir(files.Path("")).entryList(QDir::Files).filter(".png").size(), 0) << "no half picture left";
}

// A full disk: a small file system of our own, where the system allows one.
TEST_F(CommandLine, AFullDiskIsToldPlainly)
{
    const QString disk = files.Path("disk");
    QDir(files.Path("")).mkdir("disk");
    // sh -c takes the next argument as $0, so "$0" is the disk folder, mounted as a 64 KiB tmpfs.
    const QString mount = "mount -t tmpfs -o size=64k tmpfs \"$0\"";
    // unshare -rm gives new user and mount namespaces with the caller mapped to root. The mount
    // then needs no privileges and vanishes with the child; where that fails the test is skipped.
    if (RunProgram("unshare", {"-rm", "sh", "-c", mount + " && echo mounted", disk}).out != "mounted\n")
        GTEST_SKIP() << "no private mount here (unshare -rm)";
    const QtPngWriterLeakIgnored writeFails;
    // $1 is the executable and $2 the sample map; exec replaces the shell, so the status seen is
    // the program's own.
    const ProcessResult run =
        RunProgram("unshare", {"-rm", "sh", "-c", mount + " && exec \"$1\" --export \"$0/Sample.png\" \"$2\"", disk,
                               VELMORA_EXECUTABLE, VELMORA_SAMPLE_MAP});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "velmora: " + disk + "/Sample.png: На диске не хватает места.\n");
}

} // namespace

// Texts from a map and names of files cannot steer the terminal: in plain text
// every control character and format control is shown as an escape and each
// field keeps its own line; JSON keeps the texts exact.
TEST_F(CommandLine, ControlCharactersInTextsAndNamesAreShownAsEscapes)
{
    constexpr int kNameOffset = 58;
    constexpr int kDescriptionOffset = 118;
    const struct {
        const char* what;
        QByteArray name;
        QByteArray description;
        QString fileName;
        QString shownName;
        QString shownDescription;
        QString shownFileName;
    } cases[] = {
        {"ESC and BEL retitle the terminal and clear it", "\x1B]0;x\x07", "\x1B[2J\x1B[H", "Plain.mp2",
         "\\x1B]0;x\\x07", "\\x1B[2J\\x1B[H", "Plain.mp2"},
        {"CR and LF fake lines", "Isle\rFake", "Sea\nTotal: 1", "Lines.mp2", "Isle\\rFake", "Sea\\nTotal: 1",
         "Lines.mp2"},
        {"DEL and tab",
         "A\x7F"
         "B",
         "C\tD", "Del.mp2", "A\\x7FB", "C\\tD", "Del.mp2"},
        {"a file named with ESC and a newline", "Isle", "Sea", "Evil\x1B[31m\nName.mp2", "Isle", "Sea",
         "Evil\\x1B[31m\\nName.mp2"},
        {"a file named with C1's CSI", "Isle", "Sea", QString::fromUtf16(u"Csi\u009B31m.mp2"), "Isle", "Sea",
         "Csi\\u009B31m.mp2"},
        {"format controls: a right-to-left override in a file's name, a soft hyphen in a map's", "Is\xADle", "Sea",
         QString::fromUtf16(u"Rtl\u202Egpm.mp2"), "Is\\u00ADle", "Sea", "Rtl\\u202Egpm.mp2"},
    };
    // Escaped texts take no more lines than plain ones.
    const qsizetype plainLines =
        RunVelmora({"--stats", files.Write("Baseline.mp2", EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(0)}))})
            .out.split('\n')
            .size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(0)});
        // Replacing size + 1 bytes with exactly that many keeps the file's length, and the zero
        // ends the text.
        bytes.replace(kNameOffset, c.name.size() + 1, c.name + '\0');
        bytes.replace(kDescriptionOffset, c.description.size() + 1, c.description + '\0');
        const QString path = files.Write(c.fileName, bytes);

        const ProcessResult text = RunVelmora({"--stats", path});
        EXPECT_EQ(text.status, 0) << text.errors.toStdString();
        const QStringList lines = text.out.split('\n');
        // The same count as the plain map, so CR and LF inside texts or names add no lines.
        ASSERT_EQ(lines.size(), plainLines) << text.out.toStdString();
        EXPECT_EQ(lines[0], files.Path(c.shownFileName));
        // section(' ', 1) drops the label before the first space.
        EXPECT_EQ(lines[1].section(' ', 1).trimmed(), c.shownName);
        EXPECT_EQ(lines[2].section(' ', 1).trimmed(), c.shownDescription);
        // Raw ESC, CR and the C1 CSI must never reach the output.
        EXPECT_FALSE(text.out.contains('\x1B') || text.out.contains('\r') || text.out.contains(QChar(0x9B)));

        const QJsonObject json =
            QJsonDocument::fromJson(RunVelmora({"--stats", "--json", path}).out.toUtf8())["maps"][0].toObject();
        // JSON gives the path and texts as they are, with no escapes.
        EXPECT_EQ(json["file"].toString(), path);
        EXPECT_EQ(json["name"].toString(), QString::fromLatin1(c.name));
        EXPECT_EQ(json["description"].toString(), QString::fromLatin1(c.description));

        const ProcessResult missing = RunVelmora({"--stats", path + ".gone"});
        // The file name is escaped in error messages as well.
        EXPECT_EQ(missing.errors, "velmora: " + files.Path(c.shownFileName) + ".gone: Нет такого файла или папки.\n");
    }
    // An unknown option is escaped inside its error too.
    EXPECT_EQ(RunVelmora({"--\x1B[2Jx"}).errors.section('\n', 0, 0), "velmora: Неизвестный параметр «--\\x1B[2Jx».");
}
