/*
 * Checks the statistics report of the fixture map that holds every kind of object. StatisticsOf
 * reads a map file into MapStatistics, which StatisticsJson turns into JSON and
 * WriteStatisticsText turns into aligned Russian lines. The victory, loss and object labels are
 * also checked on their own through VictoryLabel, LossLabel and ObjectLabel. The English test
 * installs a translator and changes the default locale, then puts Russian and the saved locale
 * back, so tests that run after it still expect Russian words.
 */
#include "ObjectFixtures.h"

#include "cli/StatsReport.h"
#include "core/map/MapObjects.h"
#include "core/platform/Translations.h"
#include "core/stats/ObjectLabels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Reads the whole fixture file and builds its statistics under the fixed name "Every.mp2". Every
// test that needs JSON or text goes through this one path.
MapStatistics StatisticsOf(const QByteArray& file)
{
    const auto map = ReadWholeMap(file);
    return MapStatistics::Of(QStringLiteral("Every.mp2"), *map);
}

// If the text is not valid JSON, QJsonDocument::fromJson gives a null document whose object() is
// empty. The comparison then fails visibly instead of passing quietly.
QJsonObject Parse(const char* json) { return QJsonDocument::fromJson(json).object(); }

TEST(FactsReport, JsonCarriesTheFactsAndEveryObjectUnderItsKeys)
{
    // Only the "facts" and "objects" members are compared, so other top-level keys may be added
    // without breaking this test.
    const QJsonObject json = StatisticsJson(StatisticsOf(EveryObjectMap().File()));
    // A loss code of 3 carries a day count here, while the victory code of 1 carries a position.
    // Each code decides which keys its object gets, as the conditions test below shows case by
    // case.
    EXPECT_EQ(json["facts"].toObject(), Parse(R"({
        "difficulty": "hard",
        "players": [
            {"colour": "blue", "human": true, "computer": false, "race": "knight"},
            {"colour": "red", "human": false, "computer": true, "race": "multi"}
        ],
        "victory": {"code": 1, "x": 6, "y": 0},
        "loss": {"code": 3, "days": 90}
    })"));
    // A neutral town has a JSON null owner, not an empty string. Monsters are given by their
    // number, and obelisks only as a count.
    EXPECT_EQ(json["objects"].toObject(), Parse(R"({
        "towns": [
            {"x": 1, "y": 0, "castle": true, "race": "knight", "owner": "blue", "name": "Аламар"},
            {"x": 4, "y": 0, "castle": false, "race": "sorceress", "owner": null, "name": "Броды"},
            {"x": 6, "y": 0, "castle": true, "race": "random", "owner": "red", "name": "Тарвел"}
        ],
        "heroes": [{"x": 0, "y": 1, "owner": "red", "race": "necromancer"}],
        "sites": [{"x": 2, "y": 1, "kind": "sawmill"}, {"x": 3, "y": 1, "kind": "gold_mine"}],
        "monsters": [{"x": 5, "y": 1, "monster": 35}],
        "signs": [{"x": 3, "y": 2, "text": "На север — Аламар"}],
        "bottles": [{"x": 4, "y": 2, "text": "Помогите!"}],
        "events": [{"x": 5, "y": 2, "text": "Засада!"}],
        "riddles": [{"x": 6, "y": 2, "question": "Что это?", "answers": ["зеркало", "mirror"]}],
        "rumours": ["Говорят, за рекой золото."],
        "day_events": [{"day": 29, "repeat": 7, "text": "Прибыл корабль."}],
        "obelisks": 1
    })"));
    // When the objects part reads cleanly, the error key is absent entirely, not present and
    // empty.
    EXPECT_FALSE(json.contains("objects_error"));
}

TEST(FactsReport, PlainStatisticsTellTheFactsAndCountsInRussian)
{
    QString text;
    QTextStream out(&text);
    WriteStatisticsText(out, StatisticsOf(EveryObjectMap().File()));
    out.flush();
    // Each expected line is looked for anywhere in the text, so the order of lines and any extra
    // lines do not matter. The padding must match exactly, because every value starts at the same
    // column.
    for (const char* line : {
             "Сложность:            Сложная\n",
             "Игрок:                синий: только человек, Рыцарь\n",
             "Игрок:                красный: только компьютер, Несколько рас\n",
             "Победа:               захватить город «Тарвел» (6, 0)\n",
             "Поражение:            не успеть за 90 дн.\n",
             "Города и замки:       3\n",
             "Герои:                1\n",
             "Шахты и постройки:    2\n",
             "Загадки:              1\n",
             "События по дням:      1\n",
             "Обелиски:             1\n",
         })
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
}

// A town's name reaches the victory and loss lines: it cannot steer the
// terminal any more than the map's own name can.
TEST(FactsReport, TownNamesInTheConditionsAreEscapedForTheTerminal)
{
    EveryObjectMap map;
    map.part.blocks[4] = TownBlock(2, QStringLiteral("\x1B]0;X\x07\x1B[2J"), 6, true); // the town at (6, 0)
    map.facts.loss = 1;                                                                // lose the town at (6, 0)
    map.facts.lossParameter1 = 6;
    map.facts.lossParameter2 = 0;
    QString text;
    QTextStream out(&text);
    WriteStatisticsText(out, StatisticsOf(map.File()));
    out.flush();
    for (const char* line : {
             "Победа:               захватить город «\\x1B]0;X\\x07\\x1B[2J» (6, 0)\n",
             "Поражение:            потерять город «\\x1B]0;X\\x07\\x1B[2J» (6, 0)\n",
         })
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
    // After escaping, no raw ESC or BEL character may remain anywhere in the report, not only in
    // the two condition lines.
    EXPECT_FALSE(text.contains('\x1B') || text.contains('\x07'));
}

TEST(FactsReport, ADamagedObjectsPartIsNullWithItsReason)
{
    // The fixture file is built from an empty byte array, and the expected reason is that the file
    // ends right after the tiles. The facts must still come through: the JSON gives "objects" as
    // null beside "objects_error", and the text ends with that same reason.
    const MapStatistics statistics = StatisticsOf(EveryObjectMap().File(QByteArray()));
    const QJsonObject json = StatisticsJson(statistics);
    EXPECT_TRUE(json["objects"].isNull());
    EXPECT_EQ(json["objects_error"].toString(), QStringLiteral("файл кончается сразу после тайлов"));
    EXPECT_EQ(json["facts"].toObject()["difficulty"].toString(), QStringLiteral("hard"));
    QString text;
    QTextStream out(&text);
    WriteStatisticsText(out, statistics);
    out.flush();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Объекты карты не прочитаны: файл кончается сразу после тайлов\n")));
}

// Holds one victory and loss setup with its expected JSON and Russian words. victory1 feeds
// victoryParameter1, and loss1 and loss2 feed the two loss parameters.
struct ConditionCase {
    std::uint8_t victory;
    std::uint16_t victory1;
    std::uint8_t loss;
    std::uint16_t loss1;
    std::uint16_t loss2;
    const char* victoryJson;
    const char* lossJson;
    const char* victoryWords;
    const char* lossWords;
};

TEST(FactsReport, ConditionsCarryTheParametersTheirCodesGive)
{
    // Worked example, second row: a victory parameter of 200 gives 200000 gold in JSON and "200
    // 000" in words. In the fourth row, parameter 1 yields a guess of "blue against red", while
    // the third row's parameter 2 shows only the raw parameters. An unknown loss code 9 is spelled
    // out with its code and both parameters.
    const std::vector<ConditionCase> cases = {
        {0, 0, 0, 0, 0, R"({"code":0})", R"({"code":0})", "победить всех врагов", "потерять все города и всех героев"},
        {5, 200, 1, 1, 0, R"({"code":5,"gold":200000})", R"({"code":1,"x":1,"y":0})", "накопить 200 000 золота",
         "потерять город «Аламар» (1, 0)"},
        {4, 2, 2, 7, 3, R"({"code":4,"parameters":[2,0]})", R"({"code":2,"x":7,"y":3})",
         "победа одной стороны над другой (параметры: 2, 0)", "потерять героя (7, 3)"},
        {4, 1, 2, 7, 3, R"({"code":4,"parameters":[1,0]})", R"({"code":2,"x":7,"y":3})",
         "победа одной стороны над другой: вероятно, синий против красного", "потерять героя (7, 3)"},
        {2, 5, 9, 4, 1, R"({"code":2,"x":5,"y":0})", R"({"code":9,"parameters":[4,1]})", "победить героя (5, 0)",
         "условие с кодом 9, параметры: 4, 1"},
    };
    for (const ConditionCase& c : cases) {
        // Each case starts from a fresh fixture, so a code set by one row cannot leak into the
        // next.
        EveryObjectMap source;
        source.facts.victory = c.victory;
        source.facts.victoryParameter1 = c.victory1;
        source.facts.loss = c.loss;
        source.facts.lossParameter1 = c.loss1;
        source.facts.lossParameter2 = c.loss2;
        const MapStatistics statistics = StatisticsOf(source.File());
        const QJsonObject facts = StatisticsJson(statistics)["facts"].toObject();
        EXPECT_EQ(facts["victory"].toObject(), Parse(c.victoryJson)) << c.victoryJson;
        EXPECT_EQ(facts["loss"].toObject(), Parse(c.lossJson)) << c.lossJson;
        // The label separates digit groups with no-break spaces (U+00A0). They are turned into
        // plain spaces so that "200 000" in the table can match.
        EXPECT_EQ(VictoryLabel(statistics.facts, statistics.objects.get()).replace(QChar(0xA0), ' '),
                  QString::fromUtf8(c.victoryWords));
        EXPECT_EQ(LossLabel(statistics.facts.loss, statistics.objects.get()), QString::fromUtf8(c.lossWords));
    }
}

TEST(FactsReport, ThePointerNamesEachKindOfObject)
{
    // Unlike StatisticsOf, this keeps the map itself, because MarkerAt and ObjectLabel work on its
    // MapObjects.
    const auto map = ReadWholeMap(EveryObjectMap().File());
    const MapObjects& objects = *map->objects;
    const std::vector<std::tuple<int, int, const char*>> cases = {
        {1, 0, "Замок «Аламар» — синий, рыцарь"},
        {4, 0, "Город «Броды» — нейтральный, волшебница"},
        {6, 0, "Замок «Тарвел» — красный, случайная раса"},
        {0, 1, "Герой — красный, некромант"},
        {3, 1, "Золотой рудник"},
        {5, 1, "Монстры (вероятно, Зелёный дракон): 12"},
        {7, 1, "Случайные монстры"},
        {0, 2, "Ресурс (вероятно, золото)"},
        {1, 2, "Артефакт"},
        {3, 2, "Указатель: На север — Аламар"},
        {4, 2, "Бутылка: Помогите!"},
        {5, 2, "Событие: Засада!"},
        {6, 2, "Сфинкс: Что это?"},
        {2, 2, "Обелиск"},
    };
    for (const auto& [x, y, label] : cases) {
        const ObjectMarker* marker = objects.MarkerAt(x, y);
        // ASSERT ends the test at the first missing marker, so the label call never dereferences
        // null.
        ASSERT_NE(marker, nullptr) << label;
        EXPECT_EQ(ObjectLabel(objects, *marker), QString::fromUtf8(label));
    }
}

// The labels are read from their tables as they are shown, so English shows
// once it is installed, the race and the monster that share a Russian word
// ("Маг") each with its own English name.
TEST(FactsReport, LabelsAreEnglishOnceEnglishIsInstalled)
{
    // The default locale is saved before installing English and restored once the translator's
    // scope ends.
    const QLocale saved;
    {
        ProgramLanguage english;
        // Install returns an empty string on success; any other value is its error message.
        ASSERT_EQ(english.Install(Language::English), QString());
        const auto map = ReadWholeMap(EveryObjectMap().File());
        const MapObjects& objects = *map->objects;
        EXPECT_EQ(PlayerRaceLabel(4), "Wizard");
        EXPECT_EQ(MonsterLabel(43), "Mage");
        EXPECT_EQ(ObjectLabel(objects, *objects.MarkerAt(5, 1)), "Monsters (likely Green Dragon): 12");
        EXPECT_EQ(ObjectLabel(objects, *objects.MarkerAt(0, 1)), "Hero — Red, Necromancer");
        EXPECT_EQ(ObjectLabel(objects, *objects.MarkerAt(0, 2)), "Resource (likely Gold)");
        // Day 29 with a repeat of 7, as in the fixture, must read "every 7 days", with the plural
        // form.
        EXPECT_TRUE(MapInfoText(*map).contains("day 29, then every 7 days: ")) << "a count takes its plural";
    }
    // Russian is installed again, so later tests in the same run see Russian labels.
    ProgramLanguage().Install(Language::Russian);
    QLocale::setDefault(saved);
    EXPECT_EQ(PlayerRaceLabel(4), "Маг") << "Russian again without the translator";
}

} // namespace
