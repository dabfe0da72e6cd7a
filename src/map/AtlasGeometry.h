#pragma once

// The tile atlas: 432 ground images of 32 x 32 pixels, 27 to a row. The image
// of ground index i lies at ((i % 27) * 32, (i / 27) * 32).
inline constexpr int kTileSize = 32;
inline constexpr int kAtlasColumns = 27;
inline constexpr int kAtlasRows = 16;
inline constexpr int kAtlasCells = kAtlasColumns * kAtlasRows;
inline constexpr int kAtlasWidth = kAtlasColumns * kTileSize;
inline constexpr int kAtlasHeight = kAtlasRows * kTileSize;
