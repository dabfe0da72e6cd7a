#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

inline constexpr qsizetype kGamePaletteSize = 768;

// The game's palette (.PAL): kGamePaletteSize bytes, 256 entries of red, green and blue,
// each a 6-bit value v (0..63) that becomes the 8-bit (v << 2) | (v >> 4).
// Returns the 256 opaque colours, or nothing with `error` set in the user's
// words when the file is not such a palette.
std::optional<QList<QRgb>> ReadGamePalette(QByteArrayView bytes, QString& error);
