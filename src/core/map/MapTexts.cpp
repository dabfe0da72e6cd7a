#include "core/map/MapTexts.h"

#include "core/map/H2Map.h"
#include "core/platform/LegacyText.h"

#include <algorithm>
#include <span>

namespace {

constexpr std::size_t kNameBytes = 16;
constexpr std::size_t kDescriptionBytes = 143;

// The text at the start of `field`: up to its first zero byte, or its first
// `limit` bytes when none comes before. What follows the zero is not text.
QString ZeroTerminatedText(std::span<const std::uint8_t> field, std::size_t limit)
{
    const auto text = field.first(std::min(limit, field.size()));
    const auto end = std::find(text.begin(), text.end(), std::uint8_t{0});
    return DecodeMapText(QByteArrayView(text.data(), end - text.begin()));
}

} // namespace

QString MapName(const CH2Map& map) { return ZeroTerminatedText(map.header058, kNameBytes); }

QString MapDescription(const CH2Map& map) { return ZeroTerminatedText(map.header118, kDescriptionBytes); }
