#include "core/render/PaletteCycle.h"

#include "core/map/H2Map.h"
#include "core/render/AtlasPicture.h"
#include "core/render/PaintPlan.h"

#include <algorithm>
#include <array>

namespace {

struct CycleRange {
    int first;
    int length;
};

// Red, yellow, water and blue.
constexpr std::array<CycleRange, 4> kRanges{{{214, 4}, {218, 4}, {231, 7}, {238, 4}}};
constexpr int kLastCycling = 241;

constexpr std::array<bool, 256> CyclingEntries()
{
    std::array<bool, 256> cycling{};
    for (const CycleRange& range : kRanges) {
        for (int i = range.first; i < range.first + range.length; ++i)
            cycling[static_cast<std::size_t>(i)] = true;
    }
    return cycling;
}

constexpr std::array<bool, 256> kCycling = CyclingEntries();

// What the atlas holds for each palette index of `picture`: the picture's
// colour table put through the very drawing that made the atlas, on a strip
// that holds every index once, so that a rewritten pixel matches its drawing
// whatever the picture's format details (alpha, entries beyond the table).
std::array<QRgb, 256> AtlasColours(const QImage& picture)
{
    QImage strip(256, 1, QImage::Format_Indexed8);
    strip.setColorTable(picture.colorTable());
    for (int i = 0; i < 256; ++i)
        strip.scanLine(0)[i] = static_cast<uchar>(i);
    QImage drawn(256, 1, QImage::Format_RGB32);
    drawn.fill(0xFF000000u);
    DrawAtlasPicture(drawn, strip);
    std::array<QRgb, 256> colours{};
    std::copy_n(reinterpret_cast<const QRgb*>(drawn.constScanLine(0)), 256, colours.begin());
    return colours;
}

} // namespace

std::optional<PaletteCycle> PaletteCycle::Of(const QImage& picture)
{
    if (picture.format() != QImage::Format_Indexed8 || picture.colorCount() <= kLastCycling)
        return std::nullopt;
    return PaletteCycle(picture, picture.size().boundedTo(QSize(kAtlasWidth, kAtlasHeight)));
}

PaletteCycle::PaletteCycle(const QImage& picture, QSize covered) : covered_(covered), colours_(AtlasColours(picture))
{
    indices_.resize(qsizetype{covered.width()} * covered.height());
    for (int y = 0; y < covered.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        std::copy(row, row + covered.width(), indices_.begin() + qsizetype{y} * covered.width());
        // Per cell, the stretch of this row from its first cycling pixel to its last.
        for (int left = 0; left < covered.width(); left += kTileSize) {
            const int right = std::min(left + kTileSize, covered.width());
            const auto cycles = [](uchar index) { return kCycling[index]; };
            const uchar* first = std::find_if(row + left, row + right, cycles);
            if (first == row + right)
                continue;
            const uchar* last =
                std::find_if(std::make_reverse_iterator(row + right), std::make_reverse_iterator(first), cycles).base();
            spans_.push_back({y, static_cast<int>(first - row), static_cast<int>(last - row)});
            cyclingCells_.set(static_cast<std::size_t>((y / kTileSize) * kAtlasColumns + left / kTileSize));
        }
    }
}

void PaletteCycle::Step(QImage& atlas)
{
    ++steps_;
    std::array<QRgb, 256> shown = colours_;
    for (const CycleRange& range : kRanges) {
        for (int j = 0; j < range.length; ++j) {
            const int from = range.first + ((j - steps_) % range.length + range.length) % range.length;
            shown[static_cast<std::size_t>(range.first + j)] = colours_[static_cast<std::size_t>(from)];
        }
    }
    // Each stretch through the table, without a branch per pixel: the pixels
    // inside it that do not cycle get back the colour they had.
    uchar* const rows = atlas.bits(); // once: every call of scanLine() checks for sharing
    const qsizetype stride = atlas.bytesPerLine();
    for (const Span& span : spans_) {
        const auto* in = reinterpret_cast<const uchar*>(indices_.constData()) + qsizetype{span.y} * covered_.width();
        auto* out = reinterpret_cast<QRgb*>(rows + span.y * stride);
        for (int x = span.begin; x < span.end; ++x)
            out[x] = shown[in[x]];
    }
}

bool PaletteCycle::CellCycles(int groundIndex) const
{
    return groundIndex >= 0 && groundIndex < kAtlasCells && cyclingCells_.test(static_cast<std::size_t>(groundIndex));
}

std::vector<int> PaletteCycle::Cells() const
{
    std::vector<int> cells;
    for (int g = 0; g < kAtlasCells; ++g) {
        if (CellCycles(g))
            cells.push_back(g);
    }
    return cells;
}

QRect PaletteCycle::ChangedArea(const CH2Map& map, const QRect& visible, int tileSize) const
{
    const std::optional<PaintPlan> plan = PlanPaint(visible, map.width, map.height, tileSize);
    if (!plan)
        return {};
    int left = plan->c1 + 1;
    int right = plan->c0 - 1;
    int top = plan->r1 + 1;
    int bottom = plan->r0 - 1;
    for (int r = plan->r0; r <= plan->r1; ++r) {
        for (int c = plan->c0; c <= plan->c1; ++c) {
            if (CellCycles(map.TileAt(c, r).groundIndex)) {
                left = std::min(left, c);
                right = std::max(right, c);
                top = std::min(top, r);
                bottom = std::max(bottom, r);
            }
        }
    }
    if (left > right)
        return {};
    return QRect(QPoint(left * tileSize, top * tileSize),
                 QPoint((right + 1) * tileSize - 1, (bottom + 1) * tileSize - 1))
           & visible;
}
