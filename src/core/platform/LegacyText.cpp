#include "core/platform/LegacyText.h"

#include <algorithm>
#include <array>

namespace {

using UpperHalf = std::array<char16_t, 128>;

// Bytes 0x80 to 0xFF; below 0x80 both code pages are ASCII. 0x98 is unused
// in 1251 and reads as U+FFFD.
constexpr UpperHalf kCp1251 = [] {
    UpperHalf table{u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
                    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
                    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
                    u'\uFFFD', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
                    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
                    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
                    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
                    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457'};
    for (int i = 0; i < 64; ++i) // А to я
        table[64 + i] = static_cast<char16_t>(0x0410 + i);
    return table;
}();

constexpr UpperHalf kCp866 = [] {
    UpperHalf table{};
    for (int i = 0; i < 48; ++i) // А to п
        table[i] = static_cast<char16_t>(0x0410 + i);
    constexpr char16_t boxDrawing[48] = {
        u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556', u'\u2555', u'\u2563',
        u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510', u'\u2514', u'\u2534', u'\u252C', u'\u251C',
        u'\u2500', u'\u253C', u'\u255E', u'\u255F', u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550',
        u'\u256C', u'\u2567', u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
        u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580'};
    for (int i = 0; i < 48; ++i)
        table[48 + i] = boxDrawing[i];
    for (int i = 0; i < 16; ++i) // р to я
        table[96 + i] = static_cast<char16_t>(0x0440 + i);
    constexpr char16_t tail[16] = {u'\u0401', u'\u0451', u'\u0404', u'\u0454', u'\u0407', u'\u0457',
                                   u'\u040E', u'\u045E', u'\u00B0', u'\u2219', u'\u00B7', u'\u221A',
                                   u'\u2116', u'\u00A4', u'\u25A0', u'\u00A0'};
    for (int i = 0; i < 16; ++i)
        table[112 + i] = tail[i];
    return table;
}();

QString Decode(QByteArrayView bytes, const UpperHalf& upperHalf)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte < 0x80 ? char16_t{byte} : upperHalf[byte - 0x80]);
    }
    return text;
}

qsizetype CyrillicLetters(const QString& text)
{
    return std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

QString DecodeCp1251(QByteArrayView bytes) { return Decode(bytes, kCp1251); }

QString DecodeCp866(QByteArrayView bytes) { return Decode(bytes, kCp866); }

QString DecodeRussianBytes(QByteArrayView bytes)
{
    const QString cp1251 = DecodeCp1251(bytes);
    const QString cp866 = DecodeCp866(bytes);
    return CyrillicLetters(cp866) > CyrillicLetters(cp1251) ? cp866 : cp1251;
}
