/*
 * Turns one map's statistics into a terminal report or a JSON object. Both MapStatistics::Of
 * overloads fill the same struct, and both writers read only that struct, so the text and the JSON
 * show the same numbers. The overload taking an opened map counts its terrain here. The catalogue
 * overload takes the census already read. Text lines pad each label to a fixed column and escape
 * each value for the terminal. The JSON adds FileJson's fields and, when objects could not be
 * read, gives null objects and the reason.
 */
#include "cli/StatsReport.h"

#include "cli/ObjectsJson.h"
#include "core/catalogue/CatalogueEntry.h"
#include "core/map/H2Map.h"
#include "core/map/MapObjects.h"
#include "core/map/MapTexts.h"
#include "core/platform/FilePaths.h"
#include "core/platform/TerminalText.h"
#include "core/stats/ObjectLabels.h"
#include "core/stats/TerrainLabels.h"

#include <QCoreApplication>
#include <QTextStream>

#include <numeric>

namespace {

// Gives the file's helpers a tr() in the StatsReport context, so their labels are translated under
// that context.
struct UserText {
    Q_DECLARE_TR_FUNCTIONS(StatsReport)
};

QString UnclassifiedLabel() { return UserText::tr("Вне видов ландшафта:"); }
QString SizeLabel() { return UserText::tr("Размер:"); }
QString NameLabel() { return UserText::tr("Название:"); }
QString DescriptionLabel() { return UserText::tr("Описание:"); }

// leftJustified pads shorter labels to this width but does not cut a longer one, which keeps its
// full text and pushes its value further right.
constexpr int kLabelWidth = 22;

// Values carry the map's own texts (its name, the names of its towns in the
// victory and loss conditions, ...): each is escaped for the terminal.
void WriteLine(QTextStream& out, const QString& label, const QString& value)
{
    out << label.leftJustified(kLabelWidth) << TerminalText(value) << '\n';
}

void WriteFacts(QTextStream& out, const MapStatistics& statistics)
{
    WriteLine(out, UserText::tr("Сложность:"), DifficultyLabel(statistics.facts.difficulty));
    for (const PlayerFacts& player : statistics.facts.players)
        WriteLine(out, UserText::tr("Игрок:"), PlayerLabel(player));
    // objects.get() is null when the objects could not be read, and the labels receive that null
    // pointer as it is.
    WriteLine(out, UserText::tr("Победа:"), VictoryLabel(statistics.facts, statistics.objects.get()));
    WriteLine(out, UserText::tr("Поражение:"), LossLabel(statistics.facts.loss, statistics.objects.get()));
}

void WriteObjectCounts(QTextStream& out, const MapObjects& objects)
{
    for (const auto& [label, count] : ObjectCounts(objects))
        WriteLine(out, label, QString::number(count));
}

} // namespace

MapStatistics MapStatistics::Of(const QString& file, const CH2Map& map)
{
    // Brace order must follow MapStatistics' field order. The census starts empty and is filled by
    // CountTerrain below, because only an opened map has a grid to count.
    MapStatistics statistics{file, MapName(map), MapDescription(map), map.width,         map.height,
                             {},   FactsOf(map), map.objects,         map.objectsFailure};
    CountTerrain(statistics.census, map);
    return statistics;
}

MapStatistics MapStatistics::Of(const CatalogueMap& map)
{
    const CatalogueEntry& entry = map.entry;
    // A catalogue entry already carries its census (from its grid or its thumbnail), so no
    // counting happens here.
    return {entry.path,   entry.name,  entry.description, entry.width,       entry.height,
            entry.census, entry.facts, map.objects,       map.objectsFailure};
}

std::int64_t MapStatistics::Unclassified() const
{
    // The sum is 64-bit like Total(). For example, a 36 x 36 map has 1296 tiles; if its kinds sum
    // to 1290, 6 are unclassified.
    return Total() - std::accumulate(census.counts.begin(), census.counts.end(), std::int64_t{0});
}

void WriteStatisticsText(QTextStream& out, const MapStatistics& statistics)
{
    out << TerminalText(DisplayPath(statistics.file)) << '\n';
    WriteLine(out, NameLabel(), statistics.name);
    WriteLine(out, DescriptionLabel(), statistics.description);
    WriteLine(out, SizeLabel(), QStringLiteral("%1 x %2").arg(statistics.width).arg(statistics.height));
    // One line per kind in enum order, zero counts included, so every report has the same lines.
    for (int k = 0; k < kTerrainKindCount; ++k) {
        const auto kind = static_cast<TerrainKind>(k);
        WriteLine(out, TerrainKindLabel(kind), QString::number(statistics.census[kind]));
    }
    WriteLine(out, TotalTilesLabel(), QString::number(statistics.Total()));
    WriteLine(out, UnclassifiedLabel(), QString::number(statistics.Unclassified()));
    WriteFacts(out, statistics);
    // Without objects, a single line gives the reason instead of the counts.
    if (statistics.objects)
        WriteObjectCounts(out, *statistics.objects);
    else
        out << TerminalText(ObjectsFailureLabel(statistics.objectsFailure)) << '\n';
}

QJsonObject StatisticsJson(const MapStatistics& statistics)
{
    QJsonObject kinds;
    for (int k = 0; k < kTerrainKindCount; ++k) {
        const auto kind = static_cast<TerrainKind>(k);
        // The key is built from the name's data and size, so it needs no terminating null.
        kinds.insert(QLatin1StringView(TerrainKindName(kind).data(), TerrainKindName(kind).size()),
                     statistics.census[kind]);
    }
    QJsonObject json{
        {"name", statistics.name},
        {"description", statistics.description},
        {"width", statistics.width},
        {"height", statistics.height},
        {"kinds", kinds},
        {"total", static_cast<qint64>(statistics.Total())},
        {"unclassified", static_cast<qint64>(statistics.Unclassified())},
        {"facts", FactsJson(statistics.facts)},
        {"objects", statistics.objects ? QJsonValue(ObjectsJson(*statistics.objects)) : QJsonValue::Null},
    };
    // The file's fields go in last; insert replaces any key of the same name.
    const QJsonObject file = FileJson(statistics.file);
    for (auto field = file.begin(); field != file.end(); ++field)
        json.insert(field.key(), field.value());
    if (!statistics.objects)
        json.insert("objects_error", statistics.objectsFailure);
    return json;
}

QJsonObject FileJson(const QString& file)
{
    QJsonObject json{{"file", DisplayPath(file)}};
    // file_bytes appears only for names with bytes that are not UTF-8, holding the native bytes in
    // base64.
    if (HasForeignBytes(file))
        json.insert("file_bytes", QString::fromLatin1(PathToNative(file).toBase64()));
    return json;
}
