/*
 * Checks ListObjects, TextsOf, MapInfoText and ObjectSearch on the EveryObjectMap fixture. It
 * covers the order of entries, their places and owners, the labels and details built from the
 * map's texts, which empty texts are left out, and how a search text, a group and an owner narrow
 * the entries. The expected labels follow the fixture's objects one to one, so a change to the
 * fixture changes them too.
 */
#include "ObjectFixtures.h"

#include "core/catalogue/ObjectSearch.h"
#include "core/stats/ObjectLabels.h"
#include "core/stats/ObjectList.h"

#include <gtest/gtest.h>

namespace {

struct Listed {
    ObjectGroup group;
    int x; // -1: map-wide
    int y;
    const char* label;
};

// The objects of `source` as read, kept for as long as their list is used.
std::shared_ptr<const MapObjects> ObjectsOf(const EveryObjectMap& source)
{
    const auto map = ReadWholeMap(source.File());
    EXPECT_TRUE(map->objects) << map->objectsFailure.toStdString();
    // A failed read already fails the test through EXPECT_TRUE; the empty MapObjects only keeps
    // the caller from dereferencing null.
    return map->objects ? map->objects : std::make_shared<const MapObjects>();
}

TEST(ObjectList, ListsEveryObjectAndTextByKindInGridOrder)
{
    // Entries come group by group, and in row-major order within a group: the resource at (0, 2)
    // comes after the artifact at (1, 2) because artifacts are listed first.
    const std::vector<Listed> expected = {
        {ObjectGroup::Towns, 1, 0, "Замок «Аламар» — синий, рыцарь"},
        {ObjectGroup::Towns, 4, 0, "Город «Броды» — нейтральный, волшебница"},
        {ObjectGroup::Towns, 6, 0, "Замок «Тарвел» — красный, случайная раса"},
        {ObjectGroup::Heroes, 0, 1, "Герой — красный, некромант"},
        {ObjectGroup::Sites, 2, 1, "Лесопилка"},
        {ObjectGroup::Sites, 3, 1, "Золотой рудник"},
        {ObjectGroup::Monsters, 5, 1, "Монстры (вероятно, Зелёный дракон): 12"},
        {ObjectGroup::Monsters, 7, 1, "Случайные монстры"},
        {ObjectGroup::Artifacts, 1, 2, "Артефакт"},
        {ObjectGroup::Resources, 0, 2, "Ресурс (вероятно, золото)"},
        {ObjectGroup::Signs, 3, 2, "Указатель: На север — Аламар"},
        {ObjectGroup::Bottles, 4, 2, "Бутылка: Помогите!"},
        {ObjectGroup::Events, 5, 2, "Событие: Засада!"},
        {ObjectGroup::DayEvents, -1, -1, "День 29, затем каждые 7 дн.: Прибыл корабль."},
        {ObjectGroup::Riddles, 6, 2, "Сфинкс: Что это?"},
        {ObjectGroup::Rumours, -1, -1, "Слух: Говорят, за рекой золото."},
        {ObjectGroup::Obelisks, 2, 2, "Обелиск"},
    };
    const auto objects = ObjectsOf(EveryObjectMap());
    const std::vector<ObjectEntry> entries = ListObjects(*objects);
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ObjectEntry& entry = entries[i];
        EXPECT_EQ(entry.group, expected[i].group) << expected[i].label;
        EXPECT_EQ(entry.x.value_or(-1), expected[i].x) << expected[i].label;
        EXPECT_EQ(entry.y.value_or(-1), expected[i].y) << expected[i].label;
        EXPECT_EQ(TextsOf(*objects, entry).label, QString::fromUtf8(expected[i].label));
    }
    // Index 14 is the sphinx; its answers go into details, not into the label.
    EXPECT_EQ(TextsOf(*objects, entries[14]).details, QStringList{"Ответы: зеркало, mirror"});
    EXPECT_EQ(entries[2].owner, 2);
    // A neutral town has owned true but no owner, while a site has owned false.
    EXPECT_TRUE(entries[1].owned && !entries[1].owner) << "a neutral town";
    EXPECT_FALSE(entries[4].owned) << "a site has no owner the map tells";
}

TEST(ObjectList, EmptyTextsAreLeftOut)
{
    EveryObjectMap source;
    // Blank texts: an empty rumour, an empty sign, and two answers, one empty and one only spaces.
    source.part.blocks[1] = RumourBlock(QString());
    source.part.blocks[5] = SignBlock(QString());
    source.part.blocks[9] = RiddleBlock(QStringLiteral("Что это?"), {QString(), QStringLiteral("  ")});
    const auto map = ReadWholeMap(source.File());
    ASSERT_TRUE(map->objects);
    const auto objects = map->objects;
    const std::vector<ObjectEntry> entries = ListObjects(*objects);
    int signs = 0;
    for (const ObjectEntry& entry : entries) {
        const ObjectTexts texts = TextsOf(*objects, entry);
        EXPECT_NE(entry.group, ObjectGroup::Rumours) << texts.label.toStdString();
        EXPECT_TRUE(texts.details.isEmpty()) << texts.label.toStdString();
        // An empty sign still gives an entry, labelled without the colon or any text.
        signs += texts.label == QStringLiteral("Указатель");
    }
    EXPECT_EQ(signs, 1) << "the sign stays, without a colon";

    const QStringList info = MapInfoText(*map).split('\n');
    EXPECT_TRUE(info.contains(QStringLiteral("  (3, 2)"))) << "the sign by its place alone";
    EXPECT_FALSE(info.contains(QStringLiteral("Слухи:")));
    EXPECT_FALSE(info.join('\n').contains(QStringLiteral("Ответы"))) << "no line of blank answers";
}

TEST(ObjectSearch, NarrowsBySearchKindAndOwner)
{
    const auto objects = ObjectsOf(EveryObjectMap());
    const ObjectSearch search(*objects);
    const auto red = std::optional<std::uint8_t>(2);
    // An empty optional here is an owner filter asking for no owner, unlike `{}` in the owner
    // slot, which leaves owners unfiltered, as the first case matching all 17 entries shows.
    const std::optional<std::uint8_t> neutral;
    // The search text is trimmed and case-insensitive: "аламар" also matches the sign at entry 10,
    // whose text names Аламар, and "зеленый" finds "Зелёный", so ё matches е. "зеркало" is found
    // through the riddle's answers.
    struct Case {
        ObjectFilter filter;
        std::vector<std::size_t> matching;
    } cases[] = {
        {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {{QStringLiteral("  аЛАмар "), {}, {}}, {0, 10}},
        {{QStringLiteral("зеленый"), {}, {}}, {6}},
        {{QStringLiteral("ЗЕЛЁНЫЙ"), {}, {}}, {6}},
        {{QStringLiteral("зеркало"), {}, {}}, {14}},
        {{QStringLiteral("корабль"), {}, {}}, {13}},
        {{{}, ObjectGroup::Towns, {}}, {0, 1, 2}},
        {{{}, {}, red}, {2, 3}},
        {{{}, {}, neutral}, {1}},
        {{QStringLiteral("броды"), ObjectGroup::Towns, red}, {}},
    };
    // Every part of a filter must hold: "броды" is a town but not red, so the last case matches
    // nothing.
    for (const Case& c : cases)
        EXPECT_EQ(search.Matching(c.filter), c.matching) << c.filter.search.toStdString();
}

} // namespace
