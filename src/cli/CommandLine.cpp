/*
 * Turns the arguments after the program's name into a CommandLine: the action, its files and
 * option values, the help text, and at most one error message. One table of switches drives both
 * sides: FindSwitch looks a written name up in it, and HelpText prints one line per entry in table
 * order. ParseCommandLine reads every argument in one pass, storing values and recording which
 * switches appeared. It then picks the action from that record, and last checks that the other
 * switches and the number of files suit that action. The help text is made before any argument is
 * read, so every result carries it, even a failed one.
 */
#include "cli/CommandLine.h"

#include "core/map/AtlasGeometry.h"
#include "core/platform/FilePaths.h"
#include "core/platform/TerminalText.h"

#include <QCoreApplication>

#include <optional>
#include <vector>

namespace {

// Gives tr() the "CommandLine" context, the same context the QT_TRANSLATE_NOOP entries in the
// table are marked with, so their descriptions are found when HelpText translates them.
struct UserText {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// One value per entry of the switch table; the help lists switches in the table's order, not in
// this one.
enum class Switch {
    Help,
    Version,
    Stats,
    Json,
    Export,
    ExportDir,
    Scale,
    Atlas,
    ImportGraphics,
    Thumbnail,
    Objects,
    Catalog,
    Language,
    Encoding,
};

// Every string in names is accepted after "-", "--" or "/", and names are unique across the whole
// table, so a name finds at most one entry.
struct SwitchInfo {
    Switch id;
    QStringList names;
    QString valueName;       // empty: the switch takes no value
    const char* description; // translated where the help is made
};

const std::vector<SwitchInfo>& Switches()
{
    // Built once on the first call and returned by reference, so the pointers FindSwitch hands out
    // stay valid for the rest of the run.
    static const std::vector<SwitchInfo> switches = {
        {Switch::Help,
         {"h", "help", "help-all", "?"},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "Показать эту справку и выйти.")},
        {Switch::Version, {"v", "version"}, {}, QT_TRANSLATE_NOOP("CommandLine", "Показать версию программы и выйти.")},
        {Switch::Stats,
         {"s", "stats"},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "Вывести число тайлов каждого вида ландшафта.")},
        {Switch::Json,
         {"json"},
         {},
         QT_TRANSLATE_NOOP("CommandLine", "Вывести статистику или каталог в формате JSON.")},
        {Switch::Export,
         {"export"},
         QStringLiteral("OUT.png"),
         QT_TRANSLATE_NOOP("CommandLine", "Нарисовать карту целиком в картинку PNG.")},
        {Switch::ExportDir,
         {"export-dir"},
         QStringLiteral("DIR"),
         QT_TRANSLATE_NOOP("CommandLine", "Нарисовать каждую карту в DIR/<имя карты>.png;\nвторая карта того же имени: "
                                          "<имя карты>-2.png, и так далее.")},
        {Switch::Scale,
         {"scale"},
         QStringLiteral("N"),
         QT_TRANSLATE_NOOP("CommandLine", "Рисовать карту в масштабе 1:N (N = 1, 2, 4, 8).")},
        {Switch::Atlas,
         {"atlas"},
         QStringLiteral("PNG"),
         QT_TRANSLATE_NOOP("CommandLine", "Взять картинки тайлов из этого файла.")},
        {Switch::ImportGraphics,
         {"import-graphics"},
         QStringLiteral("PATH"),
         QT_TRANSLATE_NOOP("CommandLine", "Взять тайлы из графики игры: файла HEROES2.AGG или папки игры.")},
        {Switch::Thumbnail,
         {"thumbnail"},
         QStringLiteral("SIZE"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "Записать миниатюру карты ФАЙЛ, вписанную в SIZE x SIZE точек,\nв картинку PNG OUT.png.")},
        {Switch::Catalog,
         {"catalog"},
         QStringLiteral("DIR"),
         QT_TRANSLATE_NOOP(
             "CommandLine",
             "Вывести каталог карт папки DIR и её подпапок: по строке на карту,\nстолбцы разделены табуляцией.")},
        {Switch::Objects,
         {"objects"},
         {},
         QT_TRANSLATE_NOOP(
             "CommandLine",
             "Отметить на картинке или миниатюре объекты карты:\nгорода, героев, шахты, монстров и другие.")},
        {Switch::Language,
         {"language"},
         QStringLiteral("LANG"),
         QT_TRANSLATE_NOOP("CommandLine", "Язык программы: ru (русский, по умолчанию) или en (английский).")},
        {Switch::Encoding,
         {"encoding"},
         QStringLiteral("CODEPAGE"),
         QT_TRANSLATE_NOOP("CommandLine", "Кодировка текстов карт: cp1251 (по умолчанию), cp1252 или cp1250.")},
    };
    return switches;
}

// Linear, case-sensitive lookup of a name with its prefix and any "=value" already removed;
// nullptr tells ParseCommandLine the name is unknown.
const SwitchInfo* FindSwitch(const QString& name)
{
    for (const SwitchInfo& info : Switches()) {
        if (info.names.contains(name))
            return &info;
    }
    return nullptr;
}

// One-letter names are shown with "-", longer ones with "--", and "?" is accepted but never shown;
// for example Help gives "-h, --help, --help-all" and Export gives "--export <OUT.png>".
QString SwitchColumn(const SwitchInfo& info)
{
    QStringList forms;
    for (const QString& name : info.names) {
        if (name != "?")
            forms += (name.size() == 1 ? "-" : "--") + name;
    }
    QString column = forms.join(QStringLiteral(", "));
    if (!info.valueName.isEmpty())
        column += " <" + info.valueName + '>';
    return column;
}

// The usage line and each form carry "%1", which is replaced by the program's name; the switch
// lines and the file argument follow under their own headings.
QString HelpText(const QString& program)
{
    const QString usage = UserText::tr("Использование: %1 [ФАЙЛ]");
    // The other forms line up under the program's name in the first.
    const QString indent(usage.indexOf(QStringLiteral("%1")), ' ');
    const QStringList forms = {
        UserText::tr("%1 --stats [--json] ФАЙЛ..."),
        UserText::tr("%1 --export OUT.png [--scale N] [--atlas PNG] [--objects] ФАЙЛ"),
        UserText::tr("%1 --export-dir DIR [--scale N] [--atlas PNG] [--objects] ФАЙЛ..."),
        QStringLiteral("%1 --import-graphics PATH"),
        UserText::tr("%1 --thumbnail SIZE [--objects] ФАЙЛ OUT.png"),
        QStringLiteral("%1 --catalog DIR [--json]"),
    };
    QString text = usage.arg(program) + '\n';
    for (const QString& form : forms)
        text += indent + form.arg(program) + '\n';
    text += UserText::tr("Velmora: просмотр карт и статистика ландшафта.") + QStringLiteral("\n\n")
            + UserText::tr("Параметры:") + '\n';
    // The switch column is padded to 24 characters after a two-space indent and one space, so
    // descriptions start at column 27. A description's own line breaks are replaced by a newline
    // and 27 spaces, so that its later lines align. leftJustified does not cut a longer column; it
    // pushes that description right. "--import-graphics <PATH>" is exactly 24.
    constexpr qsizetype kColumn = 24;
    const QString continuation = '\n' + QString(2 + kColumn + 1, ' ');
    for (const SwitchInfo& info : Switches()) {
        text += QStringLiteral("  ") + SwitchColumn(info).leftJustified(kColumn) + ' '
                + UserText::tr(info.description).replace('\n', continuation) + '\n';
    }
    text += '\n' + UserText::tr("Аргументы:") + QStringLiteral("\n  ") + UserText::tr("ФАЙЛ").leftJustified(kColumn)
            + ' ' + UserText::tr("Файл карты (.mp2, .mx2, .h2c, .hxc).") + '\n';
    return text;
}

// "1", "2", "4" or "8": the zoom level that draws at 1:N.
std::optional<int> ParseScale(const QString& text)
{
    // Compares the text with the decimal form of each level's reduction and returns the level
    // index, so only an exact match counts: "02" or "2.0" gives nullopt.
    for (int level = 0; level < kZoomLevels; ++level) {
        if (text == QString::number(ReductionAt(level)))
            return level;
    }
    return std::nullopt;
}

// Used both for the range check and in the error message, so the two stay in step when it changes.
constexpr int kMaxThumbnailSize = 1024;

// A thumbnail's size: a whole number of pixels from 1 to kMaxThumbnailSize.
std::optional<int> ParseThumbnailSize(const QString& text)
{
    // toInt reports failure for text that is not a number or does not fit an int; "0", negatives
    // and "2048" pass that test but fail the range check.
    bool number = false;
    const int size = text.toInt(&number);
    if (!number || size < 1 || size > kMaxThumbnailSize)
        return std::nullopt;
    return size;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const QString& programName)
{
    CommandLine result;
    // An empty program name falls back to "velmora"; any other name goes through TerminalText
    // before it appears in the help.
    result.helpText = HelpText(programName.isEmpty() ? QStringLiteral("velmora") : TerminalText(programName));

    // The first error is told; the rest of the switches are still read, so
    // that the error comes in the language asked for wherever it is asked.
    const auto fail = [&result](const QString& error) {
        // Only the first message is kept. For example, "--scale" as the last argument first fails
        // for the missing value; ParseScale then rejects the empty value, but that second message
        // is dropped.
        if (result.error.isEmpty())
            result.error = error;
    };
    // Records each switch as it appears, repeats included; the checks after the loop only test
    // whether a switch is present.
    QList<Switch> given;
    bool switchesEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Only the first "--" ends the switches; a later "--" becomes a file because switchesEnded
        // is already true.
        if (!switchesEnded && argument == QStringLiteral("--")) {
            switchesEnded = true;
            continue;
        }
        // A lone "-" or "/" is one character long, so it is taken as a file.
        const bool looksLikeSwitch = argument.size() > 1 && (argument.startsWith('-') || argument.startsWith('/'));
        if (switchesEnded || !looksLikeSwitch) {
            result.files += argument;
            continue;
        }
        // For "--scale=4": body is "scale=4", equals is 5, name is "scale", and written is
        // "--scale". Without "=", equals is -1 and left(-1) keeps the whole body. written keeps
        // the prefix as typed ("/help" stays "/help"), so messages show the switch as the user
        // wrote it.
        const QString body = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = body.indexOf('=');
        const QString name = body.left(equals);
        const QString written = argument.left(argument.size() - body.size()) + name;
        const SwitchInfo* info = FindSwitch(name);
        if (!info) {
            // An unknown name written with "/" is kept as an absolute path; one written with "-"
            // is an error.
            if (argument.startsWith('/'))
                result.files += argument; // a path, not a switch
            else
                fail(UserText::tr("Неизвестный параметр «%1».").arg(TerminalText(DisplayPath(written))));
            continue;
        }
        QString value;
        // A switch that takes a value uses the text after "=", which may be empty ("--export="),
        // or else consumes the next argument whatever it looks like: in "--export --stats",
        // "--stats" becomes the export path.
        if (info->valueName.isEmpty()) {
            if (equals >= 0)
                fail(UserText::tr("Параметр «%1» не принимает значения.").arg(written));
        } else if (equals >= 0) {
            value = body.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            fail(UserText::tr("После «%1» не указано значение.").arg(written));
        }
        given += info->id;
        // A repeated switch overwrites the earlier value: "--scale 2 --scale 8" leaves the 1:8
        // level. An error from the first use still stands, because fail keeps the first message.
        switch (info->id) {
        case Switch::Export:
            result.exportPath = value;
            break;
        case Switch::ExportDir:
            result.exportDir = value;
            break;
        case Switch::Atlas:
            result.atlasPath = value;
            break;
        case Switch::ImportGraphics:
            result.importPath = value;
            break;
        case Switch::Catalog:
            result.catalogDir = value;
            break;
        case Switch::Scale:
            if (const std::optional<int> level = ParseScale(value))
                result.zoomLevel = *level;
            else
                fail(UserText::tr("--scale принимает 1, 2, 4 или 8."));
            break;
        case Switch::Thumbnail:
            if (const std::optional<int> size = ParseThumbnailSize(value))
                result.thumbnailSize = *size;
            else
                fail(UserText::tr("Размер миниатюры должен быть целым числом от 1 до %1.").arg(kMaxThumbnailSize));
            break;
        case Switch::Language:
            if (const std::optional<Language> language = LanguageFromCode(value))
                result.texts.language = *language;
            else
                fail(UserText::tr("--language принимает ru или en."));
            break;
        case Switch::Encoding:
            if (const std::optional<MapTextEncoding> encoding = MapTextEncodingFromName(value))
                result.texts.mapTexts = *encoding;
            else
                fail(UserText::tr("--encoding принимает cp1251, cp1252 или cp1250."));
            break;
        case Switch::Json:
            result.json = true;
            break;
        case Switch::Objects:
            result.objects = true;
            break;
        default:
            break;
        }
    }
    // Stops at the first parse error; the action is still Window, and RunHeadless tests error
    // before it looks at the action.
    if (!result.error.isEmpty())
        return result;

    const bool stats = given.contains(Switch::Stats);
    const bool exportOne = given.contains(Switch::Export);
    const bool exportDir = given.contains(Switch::ExportDir);
    const bool import = given.contains(Switch::ImportGraphics);
    const bool thumbnail = given.contains(Switch::Thumbnail);
    const bool catalog = given.contains(Switch::Catalog);
    // Help and Version are chosen before the count of conflicting actions, so "--help --stats
    // --catalog DIR" still prints the help.
    if (given.contains(Switch::Help))
        result.action = CommandLine::Action::Help;
    else if (given.contains(Switch::Version))
        result.action = CommandLine::Action::Version;
    else if (int(stats) + int(exportOne) + int(exportDir) + int(import) + int(thumbnail) + int(catalog) > 1)
        result.error = UserText::tr(
            "--stats, --export, --export-dir, --import-graphics, --thumbnail и --catalog нельзя задавать вместе.");
    else if (stats)
        result.action = CommandLine::Action::Stats;
    else if (exportOne)
        result.action = CommandLine::Action::Export;
    else if (exportDir)
        result.action = CommandLine::Action::ExportDir;
    else if (import)
        result.action = CommandLine::Action::Import;
    else if (thumbnail)
        result.action = CommandLine::Action::Thumbnail;
    else if (catalog)
        result.action = CommandLine::Action::Catalog;
    else if (result.files.size() > 1)
        result.error = UserText::tr("Окно открывает одну карту за раз.");

    const bool exporting = exportOne || exportDir;
    // Help and Version skip the checks below, so "--version --json" is accepted.
    if (!result.error.isEmpty() || result.action == CommandLine::Action::Help
        || result.action == CommandLine::Action::Version)
        return result;
    // Checked in this order; only the first mismatch is reported. The Window action passes through
    // too, so "--json" or "--objects" alone fails here. --thumbnail needs exactly two files, the
    // map first and the output picture second; --catalog takes its folder from its value, not from
    // the files.
    if (result.json && !stats && !catalog)
        result.error = UserText::tr("--json действует только вместе с --stats или --catalog.");
    else if (!result.atlasPath.isEmpty() && !exporting)
        result.error = UserText::tr("--atlas действует только вместе с --export или --export-dir.");
    else if (result.objects && !exporting && !thumbnail)
        result.error = UserText::tr("--objects действует только вместе с --export, --export-dir или --thumbnail.");
    else if (given.contains(Switch::Scale) && !exporting)
        result.error = UserText::tr("--scale действует только вместе с --export или --export-dir.");
    else if ((stats || exportDir) && result.files.isEmpty())
        result.error = UserText::tr("Не указан ни один файл карты.");
    else if (exportOne && result.files.size() != 1)
        result.error = UserText::tr("--export рисует ровно одну карту.");
    else if (import && !result.files.isEmpty())
        result.error = UserText::tr("--import-graphics не принимает файлов карт.");
    else if (catalog && !result.files.isEmpty())
        result.error = UserText::tr("--catalog DIR не принимает файлов карт: он сам находит их в папке.");
    else if (thumbnail && result.files.size() != 2)
        result.error = UserText::tr("--thumbnail SIZE ждёт два файла: карту и картинку PNG.");
    return result;
}
