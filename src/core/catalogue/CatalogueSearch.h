#pragma once

#include "core/catalogue/CatalogueLabels.h"

#include <QString>

#include <cstdint>
#include <optional>

struct CatalogueEntry;

// The text as the search compares it: letter case folded, "ё" as "е".
QString SearchFolded(const QString& text);

// What the collection is narrowed to: a search text and the filters; an
// empty field lets everything through.
struct CatalogueFilter {
    QString search; // matched as a part of the name, the description or the file name
    std::optional<MapSizeClass> size;
    std::optional<int> players;             // colours on the map
    std::optional<std::uint8_t> difficulty; // 0 easy .. 3 expert
    std::optional<std::uint8_t> victory;    // the victory condition's code

    // Whether `entry` passes. A map that could not be read passes the search
    // by its file name and no filter but the search.
    bool Passes(const CatalogueEntry& entry) const;
};
