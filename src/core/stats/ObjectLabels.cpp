/*
 * Turns a map's scenario facts and its objects into the lines and labels the interface shows. All
 * text goes through Qt's tr under the "ObjectLabels" context. The exception is monster names,
 * which use their own "MonsterLabel" context. Fixed lists of names are kept as untranslated
 * QT_TRANSLATE_NOOP strings and are translated only when a code is looked up in them. Any code
 * outside a list falls back to a wording that shows the raw number. Small helpers build labels for
 * towns, owners, sides and texts. ObjectLabel names one map marker, MapFactsLines turns the
 * scenario facts into lines, and MapInfoText puts the facts, the object counts and every map text
 * together into one block for the info dialog.
 */
#include "core/stats/ObjectLabels.h"

#include "core/map/H2Map.h"
#include "core/map/MapTexts.h"
#include "core/platform/Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <array>

namespace {

// Gives tr the context "ObjectLabels". Every QT_TRANSLATE_NOOP string here that is later passed to
// UserText::tr must be marked with that same context, or the lookup finds no translation.
struct UserText {
    Q_DECLARE_TR_FUNCTIONS(ObjectLabels)
};

// The same code 6 reads as several races in PlayerRaceLabel but as a random race in TownRaceLabel.
// Code 7 is checked only by PlayerRaceLabel.
constexpr std::uint8_t kMultipleRaces = 6; // in the header; a town's 6 is random
constexpr std::uint8_t kRandomRace = 7;

// Indexed directly by race codes 0 to 5 and shared by both race labels, so the order of the
// entries must follow the codes.
const std::array<const char*, 6> kRaces = {
    QT_TRANSLATE_NOOP("ObjectLabels", "Рыцарь"),     QT_TRANSLATE_NOOP("ObjectLabels", "Варвар"),
    QT_TRANSLATE_NOOP("ObjectLabels", "Волшебница"), QT_TRANSLATE_NOOP("ObjectLabels", "Чернокнижник"),
    QT_TRANSLATE_NOOP("ObjectLabels", "Маг"),        QT_TRANSLATE_NOOP("ObjectLabels", "Некромант")};

QString Place(int x, int y) { return QStringLiteral("(%1, %2)").arg(x).arg(y); }

// Joins every raw parameter with commas, for example {2, 0} gives "2, 0". An empty list gives an
// empty string.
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
    // Both coordinates are dereferenced without a check, so a condition that reaches this function
    // must carry x and y.
    const QString place = Place(*condition.x, *condition.y);
    // When objects are not known, or no town stands on exactly that tile, only the bare place is
    // returned. If several towns match, the first one in the list wins.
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
    // Used for any condition code the switches do not know. It shows the code and all of its raw
    // parameters, so no information is lost.
    return UserText::tr("условие с кодом %1, параметры: %2").arg(condition.code).arg(RawParameters(condition));
}

// Russian writes a race in lower case inside a sentence; English keeps the
// game's capitalised names.
QString RaceInSentence(QString race)
{
    // Only the first character changes, so "Некромант" becomes "некромант". Any other text
    // language keeps the name as the game spells it.
    if (!race.isEmpty() && TextLocale().language() == QLocale::Russian)
        race[0] = race[0].toLower();
    return race;
}

// "красный, некромант"
QString OwnerAndRace(std::optional<std::uint8_t> owner, std::optional<std::uint8_t> race)
{
    QString text = ColourLabel(owner);
    // With no race the colour stands alone, for example "нейтральный" for an object without an
    // owner. The race goes through TownRaceLabel, so a code of 6 reads as a random race.
    if (race)
        text += QStringLiteral(", ") + RaceInSentence(TownRaceLabel(*race));
    return text;
}

// An empty text is left out rather than shown as nothing after a colon.
QString WithText(const char* label, const QString& text)
{
    // The label arrives untranslated and is translated here. Callers therefore mark it with
    // QT_TRANSLATE_NOOP under the "ObjectLabels" context.
    return text.isEmpty() ? UserText::tr(label) : UserText::tr(label) + QStringLiteral(": ") + text;
}

// The map gives these kinds by number only, and which number is which kind is
// what the numbers of the game's lists are likely to mean: the program says so.
QString Likely(const QString& name) { return UserText::tr("вероятно, %1").arg(name); }

// "синий и зелёный против красного": the first colours present, as many as
// the condition's first parameter says, against the others; empty where that
// leaves a side without colours.
QString SidesLabel(const ConditionFacts& victory, const std::vector<PlayerFacts>& players)
{
    // These are the genitive forms for the side after "против". They are indexed by colour code in
    // the same order as the labels of ColourLabel.
    static const std::array<const char*, 6> against = {
        QT_TRANSLATE_NOOP("ObjectLabels", "синего"),     QT_TRANSLATE_NOOP("ObjectLabels", "зелёного"),
        QT_TRANSLATE_NOOP("ObjectLabels", "красного"),   QT_TRANSLATE_NOOP("ObjectLabels", "жёлтого"),
        QT_TRANSLATE_NOOP("ObjectLabels", "оранжевого"), QT_TRANSLATE_NOOP("ObjectLabels", "фиолетового")};
    // A missing, zero or negative count gives an empty string. VictoryLabel then falls back to
    // showing the raw parameters.
    if (victory.rawParameters.empty() || victory.rawParameters[0] <= 0)
        return {};
    const auto first = static_cast<std::size_t>(victory.rawParameters[0]);
    // A count equal to or above the number of players would leave the opposing side with no
    // colours, so it also gives an empty string.
    if (first >= players.size())
        return {};
    QStringList side;
    QStringList others;
    // Players are split by their position in the list, not by colour. For example, players with
    // colours 0, 1 and 2 and a count of 2 put blue and green on one side and red on the other.
    for (std::size_t i = 0; i < players.size(); ++i) {
        // A colour without a genitive form, meaning a code of 6 or more, uses the nominative label
        // from ColourLabel instead.
        const std::uint8_t colour = players[i].colour;
        if (i < first)
            side += ColourLabel(colour);
        else
            others += colour < against.size() ? UserText::tr(against[colour]) : ColourLabel(colour);
    }
    const QString joiner = UserText::tr(" и ");
    return UserText::tr("%1 против %2").arg(side.join(joiner), others.join(joiner));
}

QString MonsterOnMapLabel(const MonsterOnMap& monster)
{
    QString label = UserText::tr("Монстры (%1)").arg(Likely(MonsterLabel(monster.monster)));
    // A count of zero is left off, so the label reads "Монстры (вероятно, Кентавр)" with no
    // number.
    if (monster.count)
        label += QStringLiteral(": ") + QString::number(monster.count);
    return label;
}

} // namespace

QString DifficultyLabel(std::optional<std::uint8_t> difficulty)
{
    static const std::array<const char*, 4> labels = {
        QT_TRANSLATE_NOOP("ObjectLabels", "Лёгкая"), QT_TRANSLATE_NOOP("ObjectLabels", "Обычная"),
        QT_TRANSLATE_NOOP("ObjectLabels", "Сложная"), QT_TRANSLATE_NOOP("ObjectLabels", "Эксперт")};
    // Both a missing difficulty and a code of 4 or more read as "не указана".
    return difficulty && *difficulty < labels.size() ? UserText::tr(labels[*difficulty]) : UserText::tr("не указана");
}

QString ColourLabel(std::optional<std::uint8_t> colour)
{
    static const std::array<const char*, 6> labels = {
        QT_TRANSLATE_NOOP("ObjectLabels", "синий"),     QT_TRANSLATE_NOOP("ObjectLabels", "зелёный"),
        QT_TRANSLATE_NOOP("ObjectLabels", "красный"),   QT_TRANSLATE_NOOP("ObjectLabels", "жёлтый"),
        QT_TRANSLATE_NOOP("ObjectLabels", "оранжевый"), QT_TRANSLATE_NOOP("ObjectLabels", "фиолетовый")};
    // A missing colour and any code of 6 or more both read as neutral, so this also labels objects
    // that have no owner.
    return colour && *colour < labels.size() ? UserText::tr(labels[*colour]) : UserText::tr("нейтральный");
}

QString PlayerRaceLabel(std::uint8_t headerRace)
{
    if (headerRace < kRaces.size())
        return UserText::tr(kRaces[headerRace]);
    if (headerRace == kMultipleRaces)
        return UserText::tr("Несколько рас");
    if (headerRace == kRandomRace)
        return UserText::tr("Случайная раса");
    // Codes above 7 show their number.
    return UserText::tr("раса с кодом %1").arg(headerRace);
}

QString TownRaceLabel(std::uint8_t townRace)
{
    if (townRace < kRaces.size())
        return UserText::tr(kRaces[townRace]);
    // Code 7 has no special meaning for towns, so it falls through to the numbered wording.
    if (townRace == kMultipleRaces)
        return UserText::tr("Случайная раса");
    return UserText::tr("раса с кодом %1").arg(townRace);
}

QString SiteLabel(std::uint8_t kind)
{
    // Only the listed codes have names. Codes 7 to 99, 102 and anything above 103 show their
    // number.
    switch (kind) {
    case 0:
        return UserText::tr("Лесопилка");
    case 1:
        return UserText::tr("Алхимическая лаборатория");
    case 2:
        return UserText::tr("Рудник руды");
    case 3:
        return UserText::tr("Серный рудник");
    case 4:
        return UserText::tr("Кристальный рудник");
    case 5:
        return UserText::tr("Рудник самоцветов");
    case 6:
        return UserText::tr("Золотой рудник");
    case 100:
        return UserText::tr("Маяк");
    case 101:
        return UserText::tr("Город драконов");
    case 103:
        return UserText::tr("Заброшенный рудник");
    default:
        return UserText::tr("Постройка с кодом %1").arg(kind);
    }
}

QString MonsterLabel(std::uint8_t monster)
{
    // Holds 66 names indexed directly by monster number, so the order of the list is the game's
    // numbering.
    static const std::array<const char*, 66> labels = {
        QT_TRANSLATE_NOOP("MonsterLabel", "Крестьянин"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Лучник"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Стрелок"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Копейщик"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Алебардщик"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Мечник"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Мастер меча"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Кавалерист"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Чемпион"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Паладин"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Крестоносец"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Гоблин"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Орк"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Вождь орков"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Волк"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Огр"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Огр-лорд"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Тролль"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Боевой тролль"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Циклоп"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Фея"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Гном"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Боевой гном"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Эльф"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Высший эльф"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Друид"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Высший друид"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Единорог"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Феникс"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Кентавр"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Горгулья"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Грифон"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Минотавр"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Король минотавров"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Гидра"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Зелёный дракон"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Красный дракон"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Чёрный дракон"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Полурослик"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Кабан"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Железный голем"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Стальной голем"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Птица Рух"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Маг"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Архимаг"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Великан"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Титан"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Скелет"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Зомби"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Зомби-мутант"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Мумия"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Королевская мумия"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Вампир"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Лорд вампиров"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Лич"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Могучий лич"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Костяной дракон"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Разбойник"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Кочевник"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Призрак"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Джинн"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Медуза"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Земляной элементаль"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Воздушный элементаль"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Огненный элементаль"),
        QT_TRANSLATE_NOOP("MonsterLabel", "Водяной элементаль"),
    };
    // These names are marked under "MonsterLabel", not under UserText's context. They must
    // therefore be translated with that context named directly. Numbers of 66 or more get the
    // numbered wording.
    return monster < labels.size() ? QCoreApplication::translate("MonsterLabel", labels[monster])
                                   : UserText::tr("монстр с номером %1").arg(monster);
}

QString ResourceLabel(std::uint8_t kind)
{
    static const std::array<const char*, 7> labels = {
        QT_TRANSLATE_NOOP("ObjectLabels", "дерево"),    QT_TRANSLATE_NOOP("ObjectLabels", "ртуть"),
        QT_TRANSLATE_NOOP("ObjectLabels", "руда"),      QT_TRANSLATE_NOOP("ObjectLabels", "сера"),
        QT_TRANSLATE_NOOP("ObjectLabels", "кристаллы"), QT_TRANSLATE_NOOP("ObjectLabels", "самоцветы"),
        QT_TRANSLATE_NOOP("ObjectLabels", "золото")};
    // Codes of 7 or more show their number.
    return kind < labels.size() ? UserText::tr(labels[kind]) : UserText::tr("ресурс с номером %1").arg(kind);
}

QString PlayerLabel(const PlayerFacts& player)
{
    QString who;
    // The two flags are independent, and all four combinations have their own wording. When
    // neither flag is set the text is "никто".
    if (player.human && player.computer)
        who = UserText::tr("человек или компьютер");
    else if (player.human)
        who = UserText::tr("только человек");
    else if (player.computer)
        who = UserText::tr("только компьютер");
    else
        who = UserText::tr("никто");
    // Gives, for example, "синий: человек или компьютер, Рыцарь". The race is read as a header
    // race, where 6 means several races.
    return QStringLiteral("%1: %2, %3").arg(ColourLabel(player.colour), who, PlayerRaceLabel(player.race));
}

QString VictoryLabel(const MapFacts& facts, const MapObjects* objects)
{
    const ConditionFacts& victory = facts.victory;
    // Any code not listed here goes to UnknownCondition.
    switch (victory.code) {
    case VictoryCode::kDefeatAll:
        return UserText::tr("победить всех врагов");
    case VictoryCode::kCaptureTown:
        return UserText::tr("захватить город %1").arg(TownAt(victory, objects));
    case VictoryCode::kDefeatHero:
        // A hero is named only by its place. No lookup among the map's heroes is made.
        return UserText::tr("победить героя %1").arg(Place(*victory.x, *victory.y));
    case VictoryCode::kFindArtifact:
        return UserText::tr("найти артефакт (параметры: %1)").arg(RawParameters(victory));
    // When SidesLabel cannot split the players, the raw parameters are shown instead. Otherwise
    // the sides are marked as only likely.
    case VictoryCode::kSideWins: {
        const QString sides = SidesLabel(victory, facts.players);
        return sides.isEmpty()
                   ? UserText::tr("победа одной стороны над другой (параметры: %1)").arg(RawParameters(victory))
                   : UserText::tr("победа одной стороны над другой: %1").arg(Likely(sides));
    }
    case VictoryCode::kAccumulateGold:
        // The amount is formatted with TextLocale, so digit grouping follows the language of the
        // text.
        return UserText::tr("накопить %1 золота").arg(TextLocale().toString(*victory.gold));
    default:
        return UnknownCondition(victory);
    }
}

QString LossLabel(const ConditionFacts& loss, const MapObjects* objects)
{
    switch (loss.code) {
    case LossCode::kLoseAll:
        return UserText::tr("потерять все города и всех героев");
    case LossCode::kLoseTown:
        return UserText::tr("потерять город %1").arg(TownAt(loss, objects));
    case LossCode::kLoseHero:
        return UserText::tr("потерять героя %1").arg(Place(*loss.x, *loss.y));
    case LossCode::kRunOutOfTime:
        // The third argument of tr fills %n and lets the translation choose a plural form for the
        // number of days. The days field must be present.
        return UserText::tr("не успеть за %n дн.", nullptr, *loss.days);
    default:
        return UnknownCondition(loss);
    }
}

QString ObjectLabel(const MapObjects& objects, const ObjectMarker& marker)
{
    // marker.index is a position within the list of that kind of object. Town and Castle both
    // index towns. RandomMonster, Artifact and Obelisk read no list at all.
    switch (marker.kind) {
    case ObjectKind::Town:
    case ObjectKind::Castle: {
        const TownOnMap& town = objects.towns[marker.index];
        // Both wordings are marked in the "ObjectLabels" context, so whichever one the castle flag
        // picks is found by tr.
        return UserText::tr(town.castle ? QT_TRANSLATE_NOOP("ObjectLabels", "Замок «%1» — %2")
                                        : QT_TRANSLATE_NOOP("ObjectLabels", "Город «%1» — %2"))
            .arg(town.name, OwnerAndRace(town.owner, town.race));
    }
    case ObjectKind::Hero: {
        const HeroOnMap& hero = objects.heroes[marker.index];
        return UserText::tr("Герой — %1").arg(OwnerAndRace(hero.owner, hero.race));
    }
    case ObjectKind::Site:
        return SiteLabel(objects.sites[marker.index].kind);
    case ObjectKind::Monster:
        return MonsterOnMapLabel(objects.monsters[marker.index]);
    case ObjectKind::RandomMonster:
        return UserText::tr("Случайные монстры");
    case ObjectKind::Resource: {
        const auto kind = objects.resources[marker.index].kind;
        // A resource without a kind is labelled as a random resource rather than given a number.
        return kind ? UserText::tr("Ресурс (%1)").arg(Likely(ResourceLabel(*kind))) : UserText::tr("Случайный ресурс");
    }
    case ObjectKind::Artifact:
        return UserText::tr("Артефакт");
    case ObjectKind::Sign:
        return WithText(QT_TRANSLATE_NOOP("ObjectLabels", "Указатель"), objects.signs[marker.index].text);
    case ObjectKind::Bottle:
        return WithText(QT_TRANSLATE_NOOP("ObjectLabels", "Бутылка"), objects.bottles[marker.index].text);
    case ObjectKind::Event:
        return WithText(QT_TRANSLATE_NOOP("ObjectLabels", "Событие"), objects.events[marker.index].text);
    case ObjectKind::Sphinx:
        return WithText(QT_TRANSLATE_NOOP("ObjectLabels", "Сфинкс"), objects.riddles[marker.index].question);
    case ObjectKind::Obelisk:
        return UserText::tr("Обелиск");
    }
    // Reached only when the kind holds a value outside the enumerators; it gives an empty label.
    return {};
}

QStringList GivenAnswers(const RiddleOnMap& riddle)
{
    // Keeps the answers that contain at least one non-space character, unchanged and in order. For
    // example, {"огонь", " ", ""} gives {"огонь"}.
    return riddle.answers.filter(QRegularExpression(QStringLiteral("\\S")));
}

QString ObjectLabelAt(const MapObjects* objects, int x, int y)
{
    // A null objects pointer and a tile without a marker both give an empty string.
    const ObjectMarker* marker = objects ? objects->MarkerAt(x, y) : nullptr;
    return marker ? ObjectLabel(*objects, *marker) : QString();
}

std::vector<std::pair<QString, qsizetype>> ObjectCounts(const MapObjects& objects)
{
    // The rumour count includes blank rumours, while MapInfoText lists only the non-blank ones.
    // Obelisks are stored as a count, not as a list.
    return {
        {UserText::tr("Города и замки:"), static_cast<qsizetype>(objects.towns.size())},
        {UserText::tr("Герои:"), static_cast<qsizetype>(objects.heroes.size())},
        {UserText::tr("Шахты и постройки:"), static_cast<qsizetype>(objects.sites.size())},
        {UserText::tr("Монстры:"), static_cast<qsizetype>(objects.monsters.size())},
        {UserText::tr("Указатели:"), static_cast<qsizetype>(objects.signs.size())},
        {UserText::tr("Бутылки:"), static_cast<qsizetype>(objects.bottles.size())},
        {UserText::tr("События:"), static_cast<qsizetype>(objects.events.size())},
        {UserText::tr("Загадки:"), static_cast<qsizetype>(objects.riddles.size())},
        {UserText::tr("Слухи:"), objects.rumours.size()},
        {UserText::tr("События по дням:"), static_cast<qsizetype>(objects.dayEvents.size())},
        {UserText::tr("Обелиски:"), objects.obelisks},
    };
}

namespace {

void AddTexts(QStringList& lines, const char* heading, const std::vector<TextOnMap>& texts)
{
    // A kind with no texts adds neither a heading nor a blank line.
    if (texts.empty())
        return;
    // A blank line goes before each section. Each entry is indented by two spaces, and an entry
    // with empty text shows only its place.
    lines << QString() << UserText::tr(heading);
    for (const TextOnMap& text : texts)
        lines << (text.text.isEmpty() ? QStringLiteral("  ") + Place(text.x, text.y)
                                      : QStringLiteral("  %1 %2").arg(Place(text.x, text.y), text.text));
}

QString DayEventHeading(const DayEvent& event)
{
    // tr replaces %n with the repeat interval, then arg fills %1 with the day. For example, day 3
    // repeating every 7 days reads "день 3, затем каждые 7 дн.". A repeat of zero means the event
    // happens once.
    return event.repeat ? UserText::tr("день %1, затем каждые %n дн.", nullptr, event.repeat).arg(event.day)
                        : UserText::tr("день %1, один раз").arg(event.day);
}

} // namespace

QString MapInfoText(const CH2Map& map)
{
    // The name, description and size lines are followed by an empty string, which becomes a blank
    // line before the facts.
    QStringList lines{MapName(map), MapDescription(map), UserText::tr("Размер: %1 x %2").arg(map.width).arg(map.height),
                      QString()};
    lines += MapFactsLines(map);
    // Without objects the text ends after the facts. MapFactsLines has already added the line
    // saying why the objects were not read.
    if (!map.objects)
        return lines.join('\n');
    const MapObjects& objects = *map.objects;
    lines << QString() << UserText::tr("Объекты карты:");
    for (const auto& [label, count] : ObjectCounts(objects))
        lines << QStringLiteral("  %1 %2").arg(label).arg(count);
    AddTexts(lines, QT_TRANSLATE_NOOP("ObjectLabels", "Указатели:"), objects.signs);
    AddTexts(lines, QT_TRANSLATE_NOOP("ObjectLabels", "Бутылки:"), objects.bottles);
    AddTexts(lines, QT_TRANSLATE_NOOP("ObjectLabels", "События:"), objects.events);
    if (!objects.dayEvents.empty()) {
        lines << QString() << UserText::tr("События по дням:");
        for (const DayEvent& event : objects.dayEvents)
            lines << QStringLiteral("  %1: %2").arg(DayEventHeading(event), event.text);
    }
    QStringList rumours;
    // Rumours that are empty after trimming are skipped. The heading is written only if at least
    // one rumour remains.
    for (const QString& rumour : objects.rumours) {
        if (!rumour.trimmed().isEmpty())
            rumours << QStringLiteral("  ") + rumour;
    }
    if (!rumours.isEmpty())
        lines << QString() << UserText::tr("Слухи:") << rumours;
    // Each riddle gets its own blank line, a heading with its place and its question. The answers
    // line is added only when at least one answer is not blank.
    for (const RiddleOnMap& riddle : objects.riddles) {
        lines << QString() << UserText::tr("Загадка сфинкса %1:").arg(Place(riddle.x, riddle.y))
              << QStringLiteral("  ") + riddle.question;
        if (const QStringList answers = GivenAnswers(riddle); !answers.isEmpty())
            lines << UserText::tr("  Ответы: %1").arg(answers.join(QStringLiteral(", ")));
    }
    return lines.join('\n');
}

QStringList MapFactsLines(const CH2Map& map)
{
    // The victory and loss labels receive a null objects pointer when the objects were not read,
    // so a town in a condition is then named by place only.
    const MapFacts facts = FactsOf(map);
    QStringList lines{UserText::tr("Сложность: %1").arg(DifficultyLabel(facts.difficulty))};
    for (const PlayerFacts& player : facts.players)
        lines += UserText::tr("Игрок: %1").arg(PlayerLabel(player));
    lines += UserText::tr("Победа: %1").arg(VictoryLabel(facts, map.objects.get()));
    lines += UserText::tr("Поражение: %1").arg(LossLabel(facts.loss, map.objects.get()));
    // This is the only place the failure line is added, and MapInfoText relies on it.
    if (!map.objects)
        lines += ObjectsFailureLabel(map.objectsFailure);
    return lines;
}

QString ObjectsFailureLabel(const QString& reason)
{
    return UserText::tr("Объекты карты не прочитаны: %1").arg(reason);
}
