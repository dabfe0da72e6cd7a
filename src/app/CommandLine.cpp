/*
 * Turns the program's arguments into a CommandLine. Slash switches are rewritten to dashes,
 * QCommandLineParser reads the options and map files, one action is chosen, and then the options
 * that depend on it are checked. The result always carries the help text, plus either an error or
 * an action. Help and version win over every other check. The modes stats, export, export-dir and
 * import-graphics exclude each other.
 */
#include "app/CommandLine.h"

#include "map/AtlasGeometry.h"

#include <QCommandLineParser>

namespace {

QCommandLineOption StatsOption()
{
    return {{"stats", "s"}, QStringLiteral("Вывести число тайлов каждого вида ландшафта.")};
}
QCommandLineOption JsonOption() { return {"json", QStringLiteral("Вывести статистику в формате JSON.")}; }
QCommandLineOption ExportOption()
{
    return {"export", QStringLiteral("Нарисовать карту целиком в картинку PNG."), QStringLiteral("OUT.png")};
}
QCommandLineOption ExportDirOption()
{
    return {"export-dir", QStringLiteral("Нарисовать каждую карту в DIR/<имя карты>.png."), QStringLiteral("DIR")};
}
QCommandLineOption ScaleOption()
{
    return {"scale", QStringLiteral("Рисовать карту в масштабе 1:N (N = 1, 2, 4, 8)."), QStringLiteral("N")};
}
QCommandLineOption AtlasOption()
{
    return {"atlas", QStringLiteral("Взять картинки тайлов из этого файла."), QStringLiteral("PNG")};
}

QCommandLineOption ImportGraphicsOption()
{
    return {"import-graphics", QStringLiteral("Взять тайлы из графики игры: файла HEROES2.AGG или папки игры."),
            QStringLiteral("PATH")};
}

// "/stats" becomes "--stats"; "/home/..." stays a path.
QStringList WithDashSwitches(const QStringList& arguments, const QList<QCommandLineOption>& options)
{
    // The built-in help and version names are recognized after a slash too, besides every name of
    // the given options.
    QStringList known{"help", "h", "version", "v"};
    for (const auto& option : options)
        known += option.names();
    QStringList result;
    for (const QString& argument : arguments) {
        // The name runs from after the slash up to any '='. "/scale=2" gives "scale" and becomes
        // "--scale=2". "/home/a.mp2" gives "home/a.mp2", which names no option, so it passes
        // through untouched.
        const QString name = argument.mid(1).section('=', 0, 0);
        result += argument.startsWith('/') && known.contains(name) ? "--" + argument.mid(1) : argument;
    }
    return result;
}

// "1", "2", "4" or "8": the zoom level that draws at 1:N.
bool ParseScale(const QString& text, int& zoomLevel)
{
    // Matches the text against each level's reduction written as a decimal number, so only the
    // exact digits match: "2" does, "02" never does. zoomLevel is left untouched on failure.
    for (int level = 0; level < kZoomLevels; ++level) {
        if (text == QString::number(ReductionAt(level))) {
            zoomLevel = level;
            return true;
        }
    }
    return false;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    const QList<QCommandLineOption> options = {StatsOption(), JsonOption(),  ExportOption(),        ExportDirOption(),
                                               ScaleOption(), AtlasOption(), ImportGraphicsOption()};
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora: просмотр карт и статистика ландшафта."));
    // In this mode "-stats" reads as "--stats" instead of a cluster of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions(options);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Файл карты (.mp2, .mx2, .h2c, .hxc)."),
                                 QStringLiteral("[FILE...]"));

    CommandLine result;
    // Taken before parsing so that a result with an error still carries the usage text printed
    // after the message.
    result.helpText = parser.helpText();
    // The parser treats its first element as the program name, so one is put in front of the
    // arguments.
    if (!parser.parse(QStringList{"velmora"} + WithDashSwitches(arguments, options))) {
        result.error = parser.errorText();
        return result;
    }
    result.files = parser.positionalArguments();
    result.json = parser.isSet(JsonOption());
    result.exportPath = parser.value(ExportOption());
    result.exportDir = parser.value(ExportDirOption());
    result.atlasPath = parser.value(AtlasOption());
    result.importPath = parser.value(ImportGraphicsOption());

    const bool stats = parser.isSet(StatsOption());
    const bool exportOne = parser.isSet(ExportOption());
    const bool exportDir = parser.isSet(ExportDirOption());
    const bool import = parser.isSet(ImportGraphicsOption());
    // The order matters. "--stats --export a.png" counts two modes and is refused. With no mode
    // and two files, the two files are refused. With no mode and at most one file, the action
    // keeps its default.
    if (parser.isSet(help))
        result.action = CommandLine::Action::Help;
    else if (parser.isSet(version))
        result.action = CommandLine::Action::Version;
    else if (int(stats) + int(exportOne) + int(exportDir) + int(import) > 1)
        result.error = QStringLiteral("--stats, --export, --export-dir и --import-graphics нельзя задавать вместе.");
    else if (stats)
        result.action = CommandLine::Action::Stats;
    else if (exportOne)
        result.action = CommandLine::Action::Export;
    else if (exportDir)
        result.action = CommandLine::Action::ExportDir;
    else if (import)
        result.action = CommandLine::Action::Import;
    else if (result.files.size() > 1)
        result.error = QStringLiteral("Окно открывает одну карту за раз.");

    const bool exporting = exportOne || exportDir;
    // Help, version and an error found above stop here, so the checks below see one mode or none.
    if (!result.error.isEmpty() || result.action == CommandLine::Action::Help
        || result.action == CommandLine::Action::Version)
        return result;
    // Only the first broken rule is reported. "--export a.png --scale 3" passes the pairing check
    // and then fails ParseScale. --export needs exactly one file, while --stats and --export-dir
    // need at least one.
    if (result.json && !stats)
        result.error = QStringLiteral("--json действует только вместе с --stats.");
    else if (!result.atlasPath.isEmpty() && !exporting)
        result.error = QStringLiteral("--atlas действует только вместе с --export или --export-dir.");
    else if (parser.isSet(ScaleOption()) && !exporting)
        result.error = QStringLiteral("--scale действует только вместе с --export или --export-dir.");
    else if (parser.isSet(ScaleOption()) && !ParseScale(parser.value(ScaleOption()), result.zoomLevel))
        result.error = QStringLiteral("--scale принимает 1, 2, 4 или 8.");
    else if ((stats || exportDir) && result.files.isEmpty())
        result.error = QStringLiteral("Не указан ни один файл карты.");
    else if (exportOne && result.files.size() != 1)
        result.error = QStringLiteral("--export рисует ровно одну карту.");
    else if (import && !result.files.isEmpty())
        result.error = QStringLiteral("--import-graphics не принимает файлов карт.");
    return result;
}
