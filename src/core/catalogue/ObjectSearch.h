#pragma once

#include "core/stats/ObjectList.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the list of a map's objects is narrowed to; an empty field lets
// everything through.
struct ObjectFilter {
    QString search; // a part of the label or of a detail, any letter case, "ё" as "е"
    std::optional<ObjectGroup> group;
    // A colour, or neutral (an owner of none): only towns and heroes have owners.
    std::optional<std::optional<std::uint8_t>> owner;
};

// The entries of a list with their texts folded once for searching, so that
// each keystroke only compares.
class ObjectSearch {
public:
    explicit ObjectSearch(std::vector<ObjectEntry> entries);

    const std::vector<ObjectEntry>& Entries() const { return entries_; }
    // The indices of the entries that pass `filter`, in the list's order.
    std::vector<std::size_t> Matching(const ObjectFilter& filter) const;

private:
    std::vector<ObjectEntry> entries_;
    std::vector<QString> folded_;
};
