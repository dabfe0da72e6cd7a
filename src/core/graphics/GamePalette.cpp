/*
 * Checks that a palette file is exactly 768 bytes of 6-bit values, then widens each red, green and
 * blue value to 8 bits to give 256 opaque colours. Any fault is reported to the user before a
 * colour is built.
 */
#include "core/graphics/GamePalette.h"

#include <QCoreApplication>

namespace {

struct UserText {
    Q_DECLARE_TR_FUNCTIONS(GamePalette)
};

constexpr int kEntries = 256;
constexpr qsizetype kSize = kGamePaletteSize;
static_assert(kSize == 3 * kEntries);
constexpr int kLargestValue = 63;

// Copies the top two bits into the low two, so 0 stays 0 and 63 becomes 255: 63 << 2 = 252, 63 >>
// 4 = 3, and 252 | 3 = 255.
int Widened(int value) { return (value << 2) | (value >> 4); }

} // namespace

std::optional<QList<QRgb>> ReadGamePalette(QByteArrayView bytes, QString& error)
{
    if (bytes.size() != kSize) {
        error = UserText::tr("Файл палитры повреждён: в нём %1 байт, а нужно 768.").arg(bytes.size());
        return std::nullopt;
    }
    for (qsizetype i = 0; i < kSize; ++i) {
        if (static_cast<uchar>(bytes[i]) > kLargestValue) {
            error = UserText::tr("Файл палитры повреждён: значение %1 в байте %2 больше 63.")
                        .arg(static_cast<uchar>(bytes[i]))
                        .arg(i);
            return std::nullopt;
        }
    }
    QList<QRgb> colours(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        const auto* rgb = reinterpret_cast<const uchar*>(bytes.data()) + 3 * i;
        colours[i] = qRgb(Widened(rgb[0]), Widened(rgb[1]), Widened(rgb[2]));
    }
    return colours;
}
