#include "core/stats/ObjectLabels.h"

#include "core/map/H2Map.h"
#include "core/map/MapTexts.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>

namespace {

constexpr std::uint8_t kMultipleRaces = 6; // in the header; a town's 6 is random
constexpr std::uint8_t kRandomRace = 7;

const std::array<const char*, 6> kRaces = {"Рыцарь", "Варвар", "Волшебница", "Чернокнижник", "Маг", "Некромант"};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString Place(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

QString RawParameters(const ConditionFacts& condition)
{
    QStringList numbers;
    for (const int parameter : condition.rawParameters)
        numbers += QString::number(parameter);
    return numbers.join(QStringLiteral(", "));
}

// "«Аламар» (12, 40)" when a town stands at the condition's place, else "(12, 40)".
QString TownAt(const ConditionFacts& condition, const MapObjects* objects)
{
    const QString place = Place(*condition.x, *condition.y);
    if (objects) {
        for (const TownOnMap& town : objects->towns) {
            if (town.x == *condition.x && town.y == *condition.y)
                return QStringLiteral("«%1» %2").arg(town.name, place);
        }
    }
    return place;
}

QString UnknownCondition(const ConditionFacts& condition)
{
    return Text("условие с кодом %1, параметры: %2").arg(condition.code).arg(RawParameters(condition));
}

QString LowerFirst(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// "красный, некромант"
QString OwnerAndRace(std::optional<std::uint8_t> owner, std::optional<std::uint8_t> race)
{
    QString text = ColourLabel(owner);
    if (race)
        text += QStringLiteral(", ") + LowerFirst(TownRaceLabel(*race));
    return text;
}

// An empty text is left out rather than shown as nothing after a colon.
QString WithText(const char* label, const QString& text)
{
    return text.isEmpty() ? Text(label) : Text(label) + QStringLiteral(": ") + text;
}

// The map gives these kinds by number only, and which number is which kind is
// what the numbers of the game's lists are likely to mean: the program says so.
QString Likely(const QString& name) { return Text("вероятно, %1").arg(name); }

// "синий и зелёный против красного": the first colours present, as many as
// the condition's first parameter says, against the others; empty where that
// leaves a side without colours.
QString SidesLabel(const ConditionFacts& victory, const std::vector<PlayerFacts>& players)
{
    static const std::array<const char*, 6> against = {"синего",  "зелёного",   "красного",
                                                       "жёлтого", "оранжевого", "фиолетового"};
    if (victory.rawParameters.empty() || victory.rawParameters[0] <= 0)
        return {};
    const auto first = static_cast<std::size_t>(victory.rawParameters[0]);
    if (first >= players.size())
        return {};
    QStringList side;
    QStringList others;
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::uint8_t colour = players[i].colour;
        if (i < first)
            side += ColourLabel(colour);
        else
            others += colour < against.size() ? Text(against[colour]) : ColourLabel(colour);
    }
    const QString joiner = Text(" и ");
    return Text("%1 против %2").arg(side.join(joiner), others.join(joiner));
}

QString MonsterOnMapLabel(const MonsterOnMap& monster)
{
    QString label = Text("Монстры (%1)").arg(Likely(MonsterLabel(monster.monster)));
    if (monster.count)
        label += QStringLiteral(": ") + QString::number(monster.count);
    return label;
}

} // namespace

QString DifficultyLabel(std::optional<std::uint8_t> difficulty)
{
    static const std::array<const char*, 4> labels = {"Лёгкая", "Обычная", "Сложная", "Эксперт"};
    return difficulty && *difficulty < labels.size() ? Text(labels[*difficulty]) : Text("не указана");
}

QString ColourLabel(std::optional<std::uint8_t> colour)
{
    static const std::array<const char*, 6> labels = {"синий",  "зелёный",   "красный",
                                                      "жёлтый", "оранжевый", "фиолетовый"};
    return colour && *colour < labels.size() ? Text(labels[*colour]) : Text("нейтральный");
}

QString PlayerRaceLabel(std::uint8_t headerRace)
{
    if (headerRace < kRaces.size())
        return Text(kRaces[headerRace]);
    if (headerRace == kMultipleRaces)
        return Text("Несколько рас");
    if (headerRace == kRandomRace)
        return Text("Случайная раса");
    return Text("раса с кодом %1").arg(headerRace);
}

QString TownRaceLabel(std::uint8_t townRace)
{
    if (townRace < kRaces.size())
        return Text(kRaces[townRace]);
    if (townRace == kMultipleRaces)
        return Text("Случайная раса");
    return Text("раса с кодом %1").arg(townRace);
}

QString SiteLabel(std::uint8_t kind)
{
    switch (kind) {
    case 0:
        return Text("Лесопилка");
    case 1:
        return Text("Алхимическая лаборатория");
    case 2:
        return Text("Рудник руды");
    case 3:
        return Text("Серный рудник");
    case 4:
        return Text("Кристальный рудник");
    case 5:
        return Text("Рудник самоцветов");
    case 6:
        return Text("Золотой рудник");
    case 100:
        return Text("Маяк");
    case 101:
        return Text("Город драконов");
    case 103:
        return Text("Заброшенный рудник");
    default:
        return Text("Постройка с кодом %1").arg(kind);
    }
}

QString MonsterLabel(std::uint8_t monster)
{
    static const std::array<const char*, 66> labels = {
        "Крестьянин",
        "Лучник",
        "Стрелок",
        "Копейщик",
        "Алебардщик",
        "Мечник",
        "Мастер меча",
        "Кавалерист",
        "Чемпион",
        "Паладин",
        "Крестоносец",
        "Гоблин",
        "Орк",
        "Вождь орков",
        "Волк",
        "Огр",
        "Огр-лорд",
        "Тролль",
        "Боевой тролль",
        "Циклоп",
        "Фея",
        "Гном",
        "Боевой гном",
        "Эльф",
        "Высший эльф",
        "Друид",
        "Высший друид",
        "Единорог",
        "Феникс",
        "Кентавр",
        "Горгулья",
        "Грифон",
        "Минотавр",
        "Король минотавров",
        "Гидра",
        "Зелёный дракон",
        "Красный дракон",
        "Чёрный дракон",
        "Полурослик",
        "Кабан",
        "Железный голем",
        "Стальной голем",
        "Птица Рух",
        "Маг",
        "Архимаг",
        "Великан",
        "Титан",
        "Скелет",
        "Зомби",
        "Зомби-мутант",
        "Мумия",
        "Королевская мумия",
        "Вампир",
        "Лорд вампиров",
        "Лич",
        "Могучий лич",
        "Костяной дракон",
        "Разбойник",
        "Кочевник",
        "Призрак",
        "Джинн",
        "Медуза",
        "Земляной элементаль",
        "Воздушный элементаль",
        "Огненный элементаль",
        "Водяной элементаль",
    };
    return monster < labels.size() ? Text(labels[monster]) : Text("монстр с номером %1").arg(monster);
}

QString ResourceLabel(std::uint8_t kind)
{
    static const std::array<const char*, 7> labels = {"дерево",    "ртуть",     "руда",  "сера",
                                                      "кристаллы", "самоцветы", "золото"};
    return kind < labels.size() ? Text(labels[kind]) : Text("ресурс с номером %1").arg(kind);
}

QString PlayerLabel(const PlayerFacts& player)
{
    QString who;
    if (player.human && player.computer)
        who = Text("человек или компьютер");
    else if (player.human)
        who = Text("только человек");
    else if (player.computer)
        who = Text("только компьютер");
    else
        who = Text("никто");
    return QStringLiteral("%1: %2, %3").arg(ColourLabel(player.colour), who, PlayerRaceLabel(player.race));
}

QString VictoryLabel(const MapFacts& facts, const MapObjects* objects)
{
    const ConditionFacts& victory = facts.victory;
    switch (victory.code) {
    case VictoryCode::kDefeatAll:
        return Text("победить всех врагов");
    case VictoryCode::kCaptureTown:
        return Text("захватить город %1").arg(TownAt(victory, objects));
    case VictoryCode::kDefeatHero:
        return Text("победить героя %1").arg(Place(*victory.x, *victory.y));
    case VictoryCode::kFindArtifact:
        return Text("найти артефакт (параметры: %1)").arg(RawParameters(victory));
    case VictoryCode::kSideWins: {
        const QString sides = SidesLabel(victory, facts.players);
        return sides.isEmpty() ? Text("победа одной стороны над другой (параметры: %1)").arg(RawParameters(victory))
                               : Text("победа одной стороны над другой: %1").arg(Likely(sides));
    }
    case VictoryCode::kAccumulateGold:
        return Text("накопить %1 золота").arg(QLocale(QLocale::Russian).toString(*victory.gold));
    default:
        return UnknownCondition(victory);
    }
}

QString LossLabel(const ConditionFacts& loss, const MapObjects* objects)
{
    switch (loss.code) {
    case LossCode::kLoseAll:
        return Text("потерять все города и всех героев");
    case LossCode::kLoseTown:
        return Text("потерять город %1").arg(TownAt(loss, objects));
    case LossCode::kLoseHero:
        return Text("потерять героя %1").arg(Place(*loss.x, *loss.y));
    case LossCode::kRunOutOfTime:
        return Text("не успеть за %1 дн.").arg(*loss.days);
    default:
        return UnknownCondition(loss);
    }
}

QString ObjectLabel(const MapObjects& objects, const ObjectMarker& marker)
{
    switch (marker.kind) {
    case ObjectKind::Town:
    case ObjectKind::Castle: {
        const TownOnMap& town = objects.towns[marker.index];
        return Text(town.castle ? "Замок «%1» — %2" : "Город «%1» — %2")
            .arg(town.name, OwnerAndRace(town.owner, town.race));
    }
    case ObjectKind::Hero: {
        const HeroOnMap& hero = objects.heroes[marker.index];
        return Text("Герой — %1").arg(OwnerAndRace(hero.owner, hero.race));
    }
    case ObjectKind::Site:
        return SiteLabel(objects.sites[marker.index].kind);
    case ObjectKind::Monster:
        return MonsterOnMapLabel(objects.monsters[marker.index]);
    case ObjectKind::RandomMonster:
        return Text("Случайные монстры");
    case ObjectKind::Resource: {
        const auto kind = objects.resources[marker.index].kind;
        return kind ? Text("Ресурс (%1)").arg(Likely(ResourceLabel(*kind))) : Text("Случайный ресурс");
    }
    case ObjectKind::Artifact:
        return Text("Артефакт");
    case ObjectKind::Sign:
        return WithText("Указатель", objects.signs[marker.index].text);
    case ObjectKind::Bottle:
        return WithText("Бутылка", objects.bottles[marker.index].text);
    case ObjectKind::Event:
        return WithText("Событие", objects.events[marker.index].text);
    case ObjectKind::Sphinx:
        return WithText("Сфинкс", objects.riddles[marker.index].question);
    case ObjectKind::Obelisk:
        return Text("Обелиск");
    }
    return {};
}

QStringList GivenAnswers(const RiddleOnMap& riddle)
{
    return riddle.answers.filter(QRegularExpression(QStringLiteral("\\S")));
}

QString ObjectLabelAt(const MapObjects* objects, int x, int y)
{
    const ObjectMarker* marker = objects ? objects->MarkerAt(x, y) : nullptr;
    return marker ? ObjectLabel(*objects, *marker) : QString();
}

std::vector<std::pair<QString, qsizetype>> ObjectCounts(const MapObjects& objects)
{
    return {
        {Text("Города и замки:"), static_cast<qsizetype>(objects.towns.size())},
        {Text("Герои:"), static_cast<qsizetype>(objects.heroes.size())},
        {Text("Шахты и постройки:"), static_cast<qsizetype>(objects.sites.size())},
        {Text("Монстры:"), static_cast<qsizetype>(objects.monsters.size())},
        {Text("Указатели:"), static_cast<qsizetype>(objects.signs.size())},
        {Text("Бутылки:"), static_cast<qsizetype>(objects.bottles.size())},
        {Text("События:"), static_cast<qsizetype>(objects.events.size())},
        {Text("Загадки:"), static_cast<qsizetype>(objects.riddles.size())},
        {Text("Слухи:"), objects.rumours.size()},
        {Text("События по дням:"), static_cast<qsizetype>(objects.dayEvents.size())},
        {Text("Обелиски:"), objects.obelisks},
    };
}

namespace {

void AddTexts(QStringList& lines, const char* heading, const std::vector<TextOnMap>& texts)
{
    if (texts.empty())
        return;
    lines << QString() << Text(heading);
    for (const TextOnMap& text : texts)
        lines << (text.text.isEmpty() ? QStringLiteral("  ") + Place(text.x, text.y)
                                      : QStringLiteral("  %1 %2").arg(Place(text.x, text.y), text.text));
}

QString DayEventHeading(const DayEvent& event)
{
    return event.repeat ? Text("день %1, затем каждые %2 дн.").arg(event.day).arg(event.repeat)
                        : Text("день %1, один раз").arg(event.day);
}

} // namespace

QString MapInfoText(const CH2Map& map)
{
    QStringList lines{MapName(map), MapDescription(map), Text("Размер: %1 x %2").arg(map.width).arg(map.height),
                      QString()};
    lines += MapFactsLines(map);
    if (!map.objects)
        return lines.join('\n');
    const MapObjects& objects = *map.objects;
    lines << QString() << Text("Объекты карты:");
    for (const auto& [label, count] : ObjectCounts(objects))
        lines << QStringLiteral("  %1 %2").arg(label).arg(count);
    AddTexts(lines, "Указатели:", objects.signs);
    AddTexts(lines, "Бутылки:", objects.bottles);
    AddTexts(lines, "События:", objects.events);
    if (!objects.dayEvents.empty()) {
        lines << QString() << Text("События по дням:");
        for (const DayEvent& event : objects.dayEvents)
            lines << QStringLiteral("  %1: %2").arg(DayEventHeading(event), event.text);
    }
    QStringList rumours;
    for (const QString& rumour : objects.rumours) {
        if (!rumour.trimmed().isEmpty())
            rumours << QStringLiteral("  ") + rumour;
    }
    if (!rumours.isEmpty())
        lines << QString() << Text("Слухи:") << rumours;
    for (const RiddleOnMap& riddle : objects.riddles) {
        lines << QString() << Text("Загадка сфинкса %1:").arg(Place(riddle.x, riddle.y))
              << QStringLiteral("  ") + riddle.question;
        if (const QStringList answers = GivenAnswers(riddle); !answers.isEmpty())
            lines << Text("  Ответы: %1").arg(answers.join(QStringLiteral(", ")));
    }
    return lines.join('\n');
}

QStringList MapFactsLines(const CH2Map& map)
{
    const MapFacts facts = FactsOf(map);
    QStringList lines{Text("Сложность: %1").arg(DifficultyLabel(facts.difficulty))};
    for (const PlayerFacts& player : facts.players)
        lines += Text("Игрок: %1").arg(PlayerLabel(player));
    lines += Text("Победа: %1").arg(VictoryLabel(facts, map.objects.get()));
    lines += Text("Поражение: %1").arg(LossLabel(facts.loss, map.objects.get()));
    if (!map.objects)
        lines += ObjectsFailureLabel(map.objectsFailure);
    return lines;
}

QString ObjectsFailureLabel(const QString& reason) { return Text("Объекты карты не прочитаны: %1").arg(reason); }
