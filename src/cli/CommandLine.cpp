#include "cli/CommandLine.h"

#include "core/map/AtlasGeometry.h"
#include "core/platform/FilePaths.h"
#include "core/platform/TerminalText.h"

#include <optional>
#include <vector>

namespace {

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
};

struct SwitchInfo {
    Switch id;
    QStringList names;
    QString valueName; // empty: the switch takes no value
    QString description;
};

const std::vector<SwitchInfo>& Switches()
{
    static const std::vector<SwitchInfo> switches = {
        {Switch::Help, {"h", "help", "help-all", "?"}, {}, QStringLiteral("Показать эту справку и выйти.")},
        {Switch::Version, {"v", "version"}, {}, QStringLiteral("Показать версию программы и выйти.")},
        {Switch::Stats, {"s", "stats"}, {}, QStringLiteral("Вывести число тайлов каждого вида ландшафта.")},
        {Switch::Json, {"json"}, {}, QStringLiteral("Вывести статистику или каталог в формате JSON.")},
        {Switch::Export,
         {"export"},
         QStringLiteral("OUT.png"),
         QStringLiteral("Нарисовать карту целиком в картинку PNG.")},
        {Switch::ExportDir,
         {"export-dir"},
         QStringLiteral("DIR"),
         QStringLiteral("Нарисовать каждую карту в DIR/<имя карты>.png;\n"
                        "вторая карта того же имени: <имя карты>-2.png, и так далее.")},
        {Switch::Scale,
         {"scale"},
         QStringLiteral("N"),
         QStringLiteral("Рисовать карту в масштабе 1:N (N = 1, 2, 4, 8).")},
        {Switch::Atlas, {"atlas"}, QStringLiteral("PNG"), QStringLiteral("Взять картинки тайлов из этого файла.")},
        {Switch::ImportGraphics,
         {"import-graphics"},
         QStringLiteral("PATH"),
         QStringLiteral("Взять тайлы из графики игры: файла HEROES2.AGG или папки игры.")},
        {Switch::Thumbnail,
         {"thumbnail"},
         QStringLiteral("SIZE"),
         QStringLiteral("Записать миниатюру карты ФАЙЛ, вписанную в SIZE x SIZE точек,\nв картинку PNG OUT.png.")},
        {Switch::Catalog,
         {"catalog"},
         QStringLiteral("DIR"),
         QStringLiteral("Вывести каталог карт папки DIR и её подпапок: по строке на карту,\n"
                        "столбцы разделены табуляцией.")},
        {Switch::Objects,
         {"objects"},
         {},
         QStringLiteral(
             "Отметить на картинке или миниатюре объекты карты:\nгорода, героев, шахты, монстров и другие.")},
    };
    return switches;
}

const SwitchInfo* FindSwitch(const QString& name)
{
    for (const SwitchInfo& info : Switches()) {
        if (info.names.contains(name))
            return &info;
    }
    return nullptr;
}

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

QString HelpText(const QString& program)
{
    QString text;
    text += QStringLiteral("Использование: %1 [ФАЙЛ]\n").arg(program);
    const QString indent(QStringLiteral("Использование: ").size(), ' ');
    text += indent + QStringLiteral("%1 --stats [--json] ФАЙЛ...\n").arg(program);
    text += indent + QStringLiteral("%1 --export OUT.png [--scale N] [--atlas PNG] [--objects] ФАЙЛ\n").arg(program);
    text += indent + QStringLiteral("%1 --export-dir DIR [--scale N] [--atlas PNG] [--objects] ФАЙЛ...\n").arg(program);
    text += indent + QStringLiteral("%1 --import-graphics PATH\n").arg(program);
    text += indent + QStringLiteral("%1 --thumbnail SIZE [--objects] ФАЙЛ OUT.png\n").arg(program);
    text += indent + QStringLiteral("%1 --catalog DIR [--json]\n").arg(program);
    text += QStringLiteral("Velmora: просмотр карт и статистика ландшафта.\n\nПараметры:\n");
    constexpr qsizetype kColumn = 24;
    const QString continuation = '\n' + QString(2 + kColumn + 1, ' ');
    for (const SwitchInfo& info : Switches()) {
        text += QStringLiteral("  ") + SwitchColumn(info).leftJustified(kColumn) + ' '
                + QString(info.description).replace('\n', continuation) + '\n';
    }
    text += QStringLiteral("\nАргументы:\n  ") + QStringLiteral("ФАЙЛ").leftJustified(kColumn)
            + QStringLiteral(" Файл карты (.mp2, .mx2, .h2c, .hxc).\n");
    return text;
}

// "1", "2", "4" or "8": the zoom level that draws at 1:N.
std::optional<int> ParseScale(const QString& text)
{
    for (int level = 0; level < kZoomLevels; ++level) {
        if (text == QString::number(ReductionAt(level)))
            return level;
    }
    return std::nullopt;
}

constexpr int kMaxThumbnailSize = 1024;

// A thumbnail's size: a whole number of pixels from 1 to kMaxThumbnailSize.
std::optional<int> ParseThumbnailSize(const QString& text)
{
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
    result.helpText = HelpText(programName.isEmpty() ? QStringLiteral("velmora") : TerminalText(programName));

    QList<Switch> given;
    bool switchesEnded = false;
    for (qsizetype i = 0; i < arguments.size() && result.error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (!switchesEnded && argument == QStringLiteral("--")) {
            switchesEnded = true;
            continue;
        }
        const bool looksLikeSwitch = argument.size() > 1 && (argument.startsWith('-') || argument.startsWith('/'));
        if (switchesEnded || !looksLikeSwitch) {
            result.files += argument;
            continue;
        }
        const QString body = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype equals = body.indexOf('=');
        const QString name = body.left(equals);
        const QString written = argument.left(argument.size() - body.size()) + name;
        const SwitchInfo* info = FindSwitch(name);
        if (!info) {
            if (argument.startsWith('/'))
                result.files += argument; // a path, not a switch
            else
                result.error = QStringLiteral("Неизвестный параметр «%1».").arg(TerminalText(DisplayPath(written)));
            continue;
        }
        QString value;
        if (info->valueName.isEmpty()) {
            if (equals >= 0)
                result.error = QStringLiteral("Параметр «%1» не принимает значения.").arg(written);
        } else if (equals >= 0) {
            value = body.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            result.error = QStringLiteral("После «%1» не указано значение.").arg(written);
        }
        given += info->id;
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
            else if (result.error.isEmpty())
                result.error = QStringLiteral("--scale принимает 1, 2, 4 или 8.");
            break;
        case Switch::Thumbnail:
            if (const std::optional<int> size = ParseThumbnailSize(value))
                result.thumbnailSize = *size;
            else if (result.error.isEmpty())
                result.error =
                    QStringLiteral("Размер миниатюры должен быть целым числом от 1 до %1.").arg(kMaxThumbnailSize);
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
    if (!result.error.isEmpty())
        return result;

    const bool stats = given.contains(Switch::Stats);
    const bool exportOne = given.contains(Switch::Export);
    const bool exportDir = given.contains(Switch::ExportDir);
    const bool import = given.contains(Switch::ImportGraphics);
    const bool thumbnail = given.contains(Switch::Thumbnail);
    const bool catalog = given.contains(Switch::Catalog);
    if (given.contains(Switch::Help))
        result.action = CommandLine::Action::Help;
    else if (given.contains(Switch::Version))
        result.action = CommandLine::Action::Version;
    else if (int(stats) + int(exportOne) + int(exportDir) + int(import) + int(thumbnail) + int(catalog) > 1)
        result.error = QStringLiteral(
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
        result.error = QStringLiteral("Окно открывает одну карту за раз.");

    const bool exporting = exportOne || exportDir;
    if (!result.error.isEmpty() || result.action == CommandLine::Action::Help
        || result.action == CommandLine::Action::Version)
        return result;
    if (result.json && !stats && !catalog)
        result.error = QStringLiteral("--json действует только вместе с --stats или --catalog.");
    else if (!result.atlasPath.isEmpty() && !exporting)
        result.error = QStringLiteral("--atlas действует только вместе с --export или --export-dir.");
    else if (result.objects && !exporting && !thumbnail)
        result.error = QStringLiteral("--objects действует только вместе с --export, --export-dir или --thumbnail.");
    else if (given.contains(Switch::Scale) && !exporting)
        result.error = QStringLiteral("--scale действует только вместе с --export или --export-dir.");
    else if ((stats || exportDir) && result.files.isEmpty())
        result.error = QStringLiteral("Не указан ни один файл карты.");
    else if (exportOne && result.files.size() != 1)
        result.error = QStringLiteral("--export рисует ровно одну карту.");
    else if (import && !result.files.isEmpty())
        result.error = QStringLiteral("--import-graphics не принимает файлов карт.");
    else if (catalog && !result.files.isEmpty())
        result.error = QStringLiteral("--catalog DIR не принимает файлов карт: он сам находит их в папке.");
    else if (thumbnail && result.files.size() != 2)
        result.error = QStringLiteral("--thumbnail SIZE ждёт два файла: карту и картинку PNG.");
    return result;
}
