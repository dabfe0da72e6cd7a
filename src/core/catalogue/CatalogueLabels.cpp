/*
 * Builds the short texts of the collection's columns from a map's size, players, conditions and
 * terrain census. Size classes come from the position of a square map's side in kStandardSides, so
 * that array must follow the enum's order. Player, victory and loss labels read MapFacts; unknown
 * condition codes fall back to a numbered label. Terrain shares and the largest kind read only the
 * census counts.
 */
#include "core/catalogue/CatalogueLabels.h"

#include "core/stats/ObjectLabels.h"
#include "core/stats/TerrainLabels.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(CatalogueLabels)
};

// Each side's index is the MapSizeClass value it maps to: 36 is Small, and 144 is ExtraLarge.
constexpr std::array<std::int32_t, 4> kStandardSides = {36, 72, 108, 144};

QString OtherCondition(std::uint8_t code) { return UserText::tr("Условие %1").arg(code); }

} // namespace

MapSizeClass SizeClassOf(std::int32_t width, std::int32_t height)
{
    // Looks up the width, then requires a square map. For example, 72 x 72 is index 1, Medium,
    // while 72 x 36 is Other.
    const auto standard = std::find(kStandardSides.begin(), kStandardSides.end(), width);
    if (width != height || standard == kStandardSides.end())
        return MapSizeClass::Other;
    return static_cast<MapSizeClass>(standard - kStandardSides.begin());
}

QString SizeClassLabel(MapSizeClass sizeClass)
{
    switch (sizeClass) {
    case MapSizeClass::Small:
        return QStringLiteral("S");
    case MapSizeClass::Medium:
        return QStringLiteral("M");
    case MapSizeClass::Large:
        return QStringLiteral("L");
    case MapSizeClass::ExtraLarge:
        return QStringLiteral("XL");
    case MapSizeClass::Other:
        break;
    }
    return UserText::tr("Другой");
}

QString MapSizeLabel(std::int32_t width, std::int32_t height)
{
    const MapSizeClass sizeClass = SizeClassOf(width, height);
    if (sizeClass == MapSizeClass::Other)
        return QStringLiteral("%1 x %2").arg(width).arg(height);
    // For example, 108 x 108 gives "L 108".
    return SizeClassLabel(sizeClass) + u' ' + QString::number(width);
}

QString PlayersShortLabel(const MapFacts& facts)
{
    // Humans are players flagged human. Computers exclude them, so a colour open to both counts
    // once, as human.
    const auto humans = std::count_if(facts.players.begin(), facts.players.end(),
                                      [](const PlayerFacts& player) { return player.human; });
    const auto computers = std::count_if(facts.players.begin(), facts.players.end(),
                                         [](const PlayerFacts& player) { return player.computer && !player.human; });
    QStringList counts;
    if (humans > 0)
        counts += UserText::tr("%1 чел.").arg(humans);
    if (computers > 0)
        counts += UserText::tr("%1 комп.").arg(computers);
    // Every player's colour is listed, in the players' order, whether human or computer.
    QStringList colours;
    for (const PlayerFacts& player : facts.players)
        colours += ColourLabel(player.colour);
    const QString who = counts.isEmpty() ? UserText::tr("нет игроков") : counts.join(QStringLiteral(" + "));
    return colours.isEmpty() ? who : who + QStringLiteral(": ") + colours.join(QStringLiteral(", "));
}

int PlayerCount(const MapFacts& facts) { return static_cast<int>(facts.players.size()); }

QString VictoryShortLabel(std::uint8_t code)
{
    switch (code) {
    case VictoryCode::kDefeatAll:
        return UserText::tr("Победить всех");
    case VictoryCode::kCaptureTown:
        return UserText::tr("Захватить город");
    case VictoryCode::kDefeatHero:
        return UserText::tr("Победить героя");
    case VictoryCode::kFindArtifact:
        return UserText::tr("Найти артефакт");
    case VictoryCode::kSideWins:
        return UserText::tr("Победа стороны");
    case VictoryCode::kAccumulateGold:
        return UserText::tr("Накопить золото");
    default:
        return OtherCondition(code);
    }
}

QString LossShortLabel(std::uint8_t code)
{
    switch (code) {
    case LossCode::kLoseAll:
        return UserText::tr("Потерять всё");
    case LossCode::kLoseTown:
        return UserText::tr("Потерять город");
    case LossCode::kLoseHero:
        return UserText::tr("Потерять героя");
    case LossCode::kRunOutOfTime:
        return UserText::tr("Срок");
    default:
        return OtherCondition(code);
    }
}

QString TerrainSharesLabel(const TerrainCensus& census, int kinds)
{
    // Shares are taken of the classified tiles only, not of width times height, so unclassified
    // tiles lower no share.
    const std::int64_t total = std::accumulate(census.counts.begin(), census.counts.end(), std::int64_t{0});
    if (total <= 0)
        return {};
    std::array<int, kTerrainKindCount> order{};
    std::iota(order.begin(), order.end(), 0);
    // stable_sort puts the largest first and keeps kind order among equal counts.
    std::stable_sort(order.begin(), order.end(), [&census](int a, int b) {
        return census.counts[static_cast<std::size_t>(a)] > census.counts[static_cast<std::size_t>(b)];
    });
    QStringList shares;
    for (const int k : order) {
        const std::int64_t hundredfold = std::int64_t{census.counts[static_cast<std::size_t>(k)]} * 100;
        // Because counts fall from here on, the first share under 1% (count x 100 < total) ends
        // the list, as does reaching `kinds` entries.
        if (shares.size() >= kinds || hundredfold < total)
            break;
        // Rounds half up. For example, 455 of 1000 tiles gives (45500 + 500) / 1000 = 46, and 450
        // of 1000 gives 45.
        const std::int64_t percent = (hundredfold + total / 2) / total;
        // The kinds' names as the terrain dialog writes them, without its colon.
        shares += TerrainKindLabel(static_cast<TerrainKind>(k)).chopped(1) + u' ' + QString::number(percent) + u'%';
    }
    return shares.join(QStringLiteral(", "));
}

std::optional<TerrainKind> LargestKind(const TerrainCensus& census)
{
    // max_element returns the first of equal maxima, so ties go to the earlier kind; if every
    // count is zero, there is no kind.
    const auto largest = std::max_element(census.counts.begin(), census.counts.end());
    if (*largest <= 0)
        return std::nullopt;
    return static_cast<TerrainKind>(largest - census.counts.begin());
}
