#pragma once

// The tile atlas: 432 ground images of 32 x 32 pixels, 27 to a row. The image
// of ground index i lies at ((i % 27) * 32, (i / 27) * 32).
inline constexpr int kTileSize = 32;
inline constexpr int kAtlasColumns = 27;
inline constexpr int kAtlasRows = 16;
inline constexpr int kAtlasCells = kAtlasColumns * kAtlasRows;
inline constexpr int kAtlasWidth = kAtlasColumns * kTileSize;
inline constexpr int kAtlasHeight = kAtlasRows * kTileSize;

// The scales the map is drawn at: level n shows each tile in kTileSize >> n
// pixels, from an atlas reduced by the same factor (1:1, 1:2, 1:4, 1:8). The
// reduced atlases keep the layout, so ground index i lies at
// ((i % 27) * size, (i / 27) * size) in each.
inline constexpr int kZoomLevels = 4;
constexpr int ReductionAt(int level) { return 1 << level; }
constexpr int TileSizeAt(int level) { return kTileSize >> level; }
