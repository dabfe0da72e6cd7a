#pragma once

#include "core/catalogue/FileStamp.h"

#include <QString>

// The map whose thumbnail the thumbnail fuzzer reads: its seeds are
// thumbnails made current for it, so that every input the fuzzer derives
// from them gets past the texts to the picture.
inline const QString kFuzzedMapPath = QStringLiteral("/maps/Остров 1.mp2");
inline constexpr FileStamp kFuzzedMapStamp{4096, 1700000000, 1};
