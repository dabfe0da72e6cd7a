/*
 * Checks that MapName and MapDescription take their texts from the header's name field at 58 and
 * description field at 118, stop at the first zero byte and decode in the chosen code page. It
 * also checks Decode by itself for each code page it offers.
 */
#include "MapFixtures.h"

#include "core/map/MapTexts.h"
#include "core/platform/LegacyText.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNameOffset = 58;
constexpr int kDescriptionOffset = 118;

// A map file whose header holds `name` at offset 58 and `description` at 118,
// each followed by `after` up to the end of its field.
CH2Map MapWithTexts(const QByteArray& name, const QByteArray& description, char after = '\0')
{
    QByteArray file = EncodeMapFile(1, 1, std::vector<MapTile>{MakeTile(0)});
    // leftJustified with truncate either pads the text with `after` or cuts it to exactly 59
    // bytes, so the field is fully overwritten and the header keeps its size.
    file.replace(kNameOffset, 59, name.leftJustified(59, after, true));
    file.replace(kDescriptionOffset, 299, description.leftJustified(299, after, true));
    CH2Map map;
    ReadMap(file, map);
    return map;
}

TEST(MapTexts, NameAndDescriptionAreTheCp1251TextsBeforeTheirTerminators)
{
    // "Остров Ёж" and "Два № три — «да»" in code page 1251.
    const QByteArray russianName("\xCE\xF1\xF2\xF0\xEE\xE2 \xA8\xE6");
    const QByteArray russianDescription("\xC4\xE2\xE0 \xB9 \xF2\xF0\xE8 \x97 \xAB\xE4\xE0\xBB");
    const QByteArray longText(300, 'W');
    // With no zero byte in the fields, the name comes out as 16 characters and the description as
    // 143, fewer than the 59 and 299 bytes the fields hold.
    const struct {
        const char* what;
        QByteArray name;
        QByteArray description;
        char after;
        QString expectedName;
        QString expectedDescription;
    } cases[] = {
        {"Russian texts", russianName, russianDescription, '\0', "Остров Ёж", "Два № три — «да»"},
        {"text after the terminator", QByteArray("Isle\0Junk", 9), QByteArray("Sea\0\xCE\xF1", 6), 'Z', "Isle", "Sea"},
        {"unterminated fields", longText, longText, 'W', QString(16, 'W'), QString(143, 'W')},
        {"empty texts", {}, {}, '\0', "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CH2Map map = MapWithTexts(c.name, c.description, c.after);
        ASSERT_TRUE(map.tiles);
        EXPECT_EQ(MapName(map), c.expectedName);
        EXPECT_EQ(MapDescription(map), c.expectedDescription);
    }
}

TEST(LegacyText, Cp1251CoversItsWholeTable)
{
    EXPECT_EQ(Decode("Map 1\x01", MapTextEncoding::Cp1251), QString("Map 1\x01"));
    EXPECT_EQ(Decode("\xC0\xDF\xE0\xFF\xA8\xB8", MapTextEncoding::Cp1251), QString("АЯаяЁё"));
    // 0x98 has no character in this table and becomes U+FFFD.
    EXPECT_EQ(Decode("\x80\x88\x98\xA0\xB9", MapTextEncoding::Cp1251), QString::fromUtf16(u"Ђ€\uFFFD\u00A0№"));
    // Decode keeps a zero byte in the middle, unlike MapName, which stops at the first one.
    EXPECT_EQ(Decode(QByteArrayView("a\0b", 3), MapTextEncoding::Cp1251), QString(QChar('a')) + QChar(0) + QChar('b'));
}

TEST(LegacyText, EachCodePageReadsItsEditionsLetters)
{
    const char* bytes = "Z\x80\x81\x8A\xA3\xC8\xE6\xFF";
    EXPECT_EQ(Decode(bytes, MapTextEncoding::Cp1251), QString::fromUtf16(u"ZЂЃЉЈИжя"));
    EXPECT_EQ(Decode(bytes, MapTextEncoding::Cp1252), QString::fromUtf16(u"Z€\uFFFDŠ£Èæÿ"));
    EXPECT_EQ(Decode(bytes, MapTextEncoding::Cp1250), QString::fromUtf16(u"Z€\uFFFDŠŁČć˙"));
}

TEST(LegacyText, AMapIsReadInTheChosenCodePage)
{
    struct Restore {
        // Sets the shared encoding back to Cp1251 on leaving, even after a failed expectation, so
        // later tests read in the default.
        ~Restore() { ChooseMapTextEncoding(MapTextEncoding::Cp1251); }
    } restore;
    const CH2Map map = MapWithTexts("Z\xFCrich", "");
    EXPECT_EQ(MapName(map), QString::fromUtf16(u"Zьrich"));
    ChooseMapTextEncoding(*MapTextEncodingFromName(u"CP1252"));
    // The same map gives a different name after the choice, so MapName decodes when it is called,
    // not when the map is read.
    EXPECT_EQ(MapName(map), QString::fromUtf16(u"Zürich"));
    // A name that is not among the offered code pages gives nullopt.
    EXPECT_EQ(MapTextEncodingFromName(u"utf-8"), std::nullopt);
}

} // namespace
