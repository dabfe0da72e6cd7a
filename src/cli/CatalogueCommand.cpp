#include "cli/CatalogueCommand.h"

#include "cli/StatsReport.h"
#include "core/catalogue/CatalogueEntry.h"
#include "core/catalogue/CatalogueLabels.h"
#include "core/catalogue/MapFolderScan.h"
#include "core/platform/ExitStatus.h"
#include "core/platform/FilePaths.h"
#include "core/platform/TerminalText.h"
#include "core/stats/ObjectLabels.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>

namespace {

QString Row(const QStringList& columns)
{
    QStringList shown;
    for (const QString& column : columns)
        shown += TerminalText(column);
    return shown.join(u'\t');
}

QString EntryRow(const CatalogueEntry& entry)
{
    const QString file = DisplayPath(entry.path);
    if (!entry.Readable())
        return Row({file, entry.error});
    return Row({file, entry.name, MapSizeLabel(entry.width, entry.height), PlayersShortLabel(entry.facts),
                DifficultyLabel(entry.facts.difficulty), VictoryShortLabel(entry.facts.victory.code),
                LossShortLabel(entry.facts.loss.code), TerrainSharesLabel(entry.census)});
}

void PrintRows(const MapTree& tree, QTextStream& out)
{
    for (const FoundMapFile& file : tree.maps)
        out << EntryRow(ReadCatalogueEntry(file, nullptr, nullptr)) << '\n';
}

// Each map read whole, as --stats reads it, so that the objects are the
// same, but its grid a run of tiles at a time as the plain rows read it; one
// map a line, written as it is read, so that a collection of thousands is
// never held whole.
void PrintJson(const MapTree& tree, QTextStream& out)
{
    out << "{\"maps\": [";
    const char* separator = "\n";
    for (const FoundMapFile& file : tree.maps) {
        const CatalogueMap map = ReadCatalogueMap(file);
        QJsonObject json;
        if (map.entry.Readable()) {
            json = StatisticsJson(MapStatistics::Of(map));
            json.insert("error", QJsonValue::Null);
        } else {
            json = FileJson(file.path);
            json.insert("error", map.entry.error);
        }
        out << separator << QJsonDocument(json).toJson(QJsonDocument::Compact);
        separator = ",\n";
    }
    out << (tree.maps.isEmpty() ? "]}\n" : "\n]}\n");
}

} // namespace

int PrintCatalogue(const QString& folder, bool json, QTextStream& out, QTextStream& errors)
{
    const WalkLimits limits;
    const MapTree tree = FindMapFiles(folder, limits);
    if (!tree.error.isEmpty()) {
        errors << FileFailureLine(folder, tree.error) << Qt::endl;
        return kExitFailed;
    }
    if (json)
        PrintJson(tree, out);
    else
        PrintRows(tree, out);
    if (tree.cut != WalkCut::None)
        errors << FileFailureLine(folder, WalkCutText(tree.cut, limits)) << Qt::endl;
    return kExitOk;
}
