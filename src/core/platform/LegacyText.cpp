/*
 * Turns map text bytes into Unicode through one of three fixed code pages, and keeps the code page
 * chosen for the whole program. Each code page is an upper-half table with a command-line name.
 * CodePageOf finds a page's entry, and every lookup goes through it. Bytes below 0x80 are copied
 * as they are, and higher bytes index the table. The chosen encoding is an atomic that
 * DecodeMapText reads on each call, so a choice made later affects only texts decoded after it.
 */
#include "core/platform/LegacyText.h"

#include <array>
#include <atomic>

namespace {

using UpperHalf = std::array<char16_t, 128>;

// Bytes 0x80 to 0xFF; below 0x80 each code page is ASCII. A byte a code page
// leaves unused reads as U+FFFD.
constexpr UpperHalf kCp1251 = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\u20AC', u'\u2030',
    u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', u'\u0452', u'\u2018', u'\u2019', u'\u201C',
    u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\uFFFD', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C',
    u'\u045B', u'\u045F', u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', u'\u00B0', u'\u00B1',
    u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', u'\u0451', u'\u2116', u'\u0454', u'\u00BB',
    u'\u0458', u'\u0405', u'\u0455', u'\u0457', u'\u0410', u'\u0411', u'\u0412', u'\u0413', u'\u0414', u'\u0415',
    u'\u0416', u'\u0417', u'\u0418', u'\u0419', u'\u041A', u'\u041B', u'\u041C', u'\u041D', u'\u041E', u'\u041F',
    u'\u0420', u'\u0421', u'\u0422', u'\u0423', u'\u0424', u'\u0425', u'\u0426', u'\u0427', u'\u0428', u'\u0429',
    u'\u042A', u'\u042B', u'\u042C', u'\u042D', u'\u042E', u'\u042F', u'\u0430', u'\u0431', u'\u0432', u'\u0433',
    u'\u0434', u'\u0435', u'\u0436', u'\u0437', u'\u0438', u'\u0439', u'\u043A', u'\u043B', u'\u043C', u'\u043D',
    u'\u043E', u'\u043F', u'\u0440', u'\u0441', u'\u0442', u'\u0443', u'\u0444', u'\u0445', u'\u0446', u'\u0447',
    u'\u0448', u'\u0449', u'\u044A', u'\u044B', u'\u044C', u'\u044D', u'\u044E', u'\u044F',
};

// Same layout as kCp1251: entry i is the character for byte 0x80 + i.
constexpr UpperHalf kCp1252 = {
    u'\u20AC', u'\uFFFD', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\u02C6', u'\u2030',
    u'\u0160', u'\u2039', u'\u0152', u'\uFFFD', u'\u017D', u'\uFFFD', u'\uFFFD', u'\u2018', u'\u2019', u'\u201C',
    u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\uFFFD',
    u'\u017E', u'\u0178', u'\u00A0', u'\u00A1', u'\u00A2', u'\u00A3', u'\u00A4', u'\u00A5', u'\u00A6', u'\u00A7',
    u'\u00A8', u'\u00A9', u'\u00AA', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u00AF', u'\u00B0', u'\u00B1',
    u'\u00B2', u'\u00B3', u'\u00B4', u'\u00B5', u'\u00B6', u'\u00B7', u'\u00B8', u'\u00B9', u'\u00BA', u'\u00BB',
    u'\u00BC', u'\u00BD', u'\u00BE', u'\u00BF', u'\u00C0', u'\u00C1', u'\u00C2', u'\u00C3', u'\u00C4', u'\u00C5',
    u'\u00C6', u'\u00C7', u'\u00C8', u'\u00C9', u'\u00CA', u'\u00CB', u'\u00CC', u'\u00CD', u'\u00CE', u'\u00CF',
    u'\u00D0', u'\u00D1', u'\u00D2', u'\u00D3', u'\u00D4', u'\u00D5', u'\u00D6', u'\u00D7', u'\u00D8', u'\u00D9',
    u'\u00DA', u'\u00DB', u'\u00DC', u'\u00DD', u'\u00DE', u'\u00DF', u'\u00E0', u'\u00E1', u'\u00E2', u'\u00E3',
    u'\u00E4', u'\u00E5', u'\u00E6', u'\u00E7', u'\u00E8', u'\u00E9', u'\u00EA', u'\u00EB', u'\u00EC', u'\u00ED',
    u'\u00EE', u'\u00EF', u'\u00F0', u'\u00F1', u'\u00F2', u'\u00F3', u'\u00F4', u'\u00F5', u'\u00F6', u'\u00F7',
    u'\u00F8', u'\u00F9', u'\u00FA', u'\u00FB', u'\u00FC', u'\u00FD', u'\u00FE', u'\u00FF',
};

// Same layout again, entry i for byte 0x80 + i.
constexpr UpperHalf kCp1250 = {
    u'\u20AC', u'\uFFFD', u'\u201A', u'\uFFFD', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\uFFFD', u'\u2030',
    u'\u0160', u'\u2039', u'\u015A', u'\u0164', u'\u017D', u'\u0179', u'\uFFFD', u'\u2018', u'\u2019', u'\u201C',
    u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\uFFFD', u'\u2122', u'\u0161', u'\u203A', u'\u015B', u'\u0165',
    u'\u017E', u'\u017A', u'\u00A0', u'\u02C7', u'\u02D8', u'\u0141', u'\u00A4', u'\u0104', u'\u00A6', u'\u00A7',
    u'\u00A8', u'\u00A9', u'\u015E', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u017B', u'\u00B0', u'\u00B1',
    u'\u02DB', u'\u0142', u'\u00B4', u'\u00B5', u'\u00B6', u'\u00B7', u'\u00B8', u'\u0105', u'\u015F', u'\u00BB',
    u'\u013D', u'\u02DD', u'\u013E', u'\u017C', u'\u0154', u'\u00C1', u'\u00C2', u'\u0102', u'\u00C4', u'\u0139',
    u'\u0106', u'\u00C7', u'\u010C', u'\u00C9', u'\u0118', u'\u00CB', u'\u011A', u'\u00CD', u'\u00CE', u'\u010E',
    u'\u0110', u'\u0143', u'\u0147', u'\u00D3', u'\u00D4', u'\u0150', u'\u00D6', u'\u00D7', u'\u0158', u'\u016E',
    u'\u00DA', u'\u0170', u'\u00DC', u'\u00DD', u'\u0162', u'\u00DF', u'\u0155', u'\u00E1', u'\u00E2', u'\u0103',
    u'\u00E4', u'\u013A', u'\u0107', u'\u00E7', u'\u010D', u'\u00E9', u'\u0119', u'\u00EB', u'\u011B', u'\u00ED',
    u'\u00EE', u'\u010F', u'\u0111', u'\u0144', u'\u0148', u'\u00F3', u'\u00F4', u'\u0151', u'\u00F6', u'\u00F7',
    u'\u0159', u'\u016F', u'\u00FA', u'\u0171', u'\u00FC', u'\u00FD', u'\u0163', u'\u02D9',
};

// Ties an encoding to the name that MapTextEncodingFromName accepts and MapTextEncodingName
// returns, and to the table that Decode reads.
struct CodePage {
    MapTextEncoding encoding;
    const char* name; // as the command line and the settings write it
    const UpperHalf* upperHalf;
};
// The first entry is also the fallback of CodePageOf. Each encoding appears once, so a name and an
// encoding always give back each other.
constexpr CodePage kCodePages[] = {
    {MapTextEncoding::Cp1251, "cp1251", &kCp1251},
    {MapTextEncoding::Cp1252, "cp1252", &kCp1252},
    {MapTextEncoding::Cp1250, "cp1250", &kCp1250},
};

// Linear search over the three entries. An encoding value not listed, such as one made by casting
// an integer, falls back to the first entry rather than failing.
const CodePage& CodePageOf(MapTextEncoding encoding)
{
    for (const CodePage& codePage : kCodePages)
        if (codePage.encoding == encoding)
            return codePage;
    return kCodePages[0];
}

// Read by every thread that reads a map; chosen by the entry point and the
// window's menu.
std::atomic<MapTextEncoding> chosenMapTextEncoding{MapTextEncoding::Cp1251};

// Produces exactly one UTF-16 unit per byte, so the text is as long as the input. An empty input
// gives an empty string.
QString Decode(QByteArrayView bytes, const UpperHalf& upperHalf)
{
    // Left uninitialised because the loop below writes every index.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // For example, byte 0x41 stays U+0041, and byte 0xC0 reads entry 0xC0 - 0x80 = 64 of the
        // table. The unsigned cast keeps bytes above 0x7F from turning negative.
        text[i] = QChar(byte < 0x80 ? char16_t{byte} : upperHalf[byte - 0x80]);
    }
    return text;
}

} // namespace

QString Decode(QByteArrayView bytes, MapTextEncoding encoding)
{
    // Calls the unnamed-namespace overload, which takes a table, not an encoding.
    return Decode(bytes, *CodePageOf(encoding).upperHalf);
}

std::optional<MapTextEncoding> MapTextEncodingFromName(QStringView name)
{
    // Compared without regard to letter case, so "CP1252" gives Cp1252. Any other text gives no
    // value.
    for (const CodePage& codePage : kCodePages)
        if (name.compare(QLatin1StringView(codePage.name), Qt::CaseInsensitive) == 0)
            return codePage.encoding;
    return std::nullopt;
}

QString MapTextEncodingName(MapTextEncoding encoding) { return QString::fromLatin1(CodePageOf(encoding).name); }

// A plain atomic store. Decoding already under way on other threads keeps the encoding it read.
void ChooseMapTextEncoding(MapTextEncoding encoding) { chosenMapTextEncoding = encoding; }

MapTextEncoding ChosenMapTextEncoding() { return chosenMapTextEncoding; }

// Reads the atomic once, so one text is never decoded with two code pages.
QString DecodeMapText(QByteArrayView bytes) { return Decode(bytes, ChosenMapTextEncoding()); }
