#include "core/render/AtlasPicture.h"

#include <QImage>

#include <algorithm>
#include <cstring>

namespace {

// A picture's colours are taken as already weighted by alpha (premultiplied),
// whatever the file says. Atlas pictures are made for this rule: over the
// black atlas it brings every colour through unchanged, even where alpha is
// below 255, so the colours in the file are exactly what the tiles show.
// Each channel is colour + existing * (255 - alpha) / 255, held at 255.
QRgb BlendPremultiplied(QRgb colour, QRgb existing)
{
    const int keep = 255 - qAlpha(colour);
    const auto channel = [keep](int c, int e) { return std::min(255, c + e * keep / 255); };
    return qRgb(channel(qRed(colour), qRed(existing)), channel(qGreen(colour), qGreen(existing)),
                channel(qBlue(colour), qBlue(existing)));
}

} // namespace

void DrawAtlasPicture(QImage& atlas, const QImage& picture)
{
    if (picture.isNull())
        return;
    const int width = std::min(atlas.width(), picture.width());
    const int height = std::min(atlas.height(), picture.height());
    if (!picture.hasAlphaChannel()) {
        // Palette, greyscale and 16-bit pictures come through their colours.
        const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            std::memcpy(atlas.scanLine(y), opaque.constScanLine(y), static_cast<std::size_t>(width) * sizeof(QRgb));
        return;
    }
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(atlas.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = BlendPremultiplied(in[x], out[x]);
    }
}
