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

// The entries of a list with their texts folded for searching once, at the
// first search, so that a list nobody searches costs nothing more and each
// keystroke only compares.
class ObjectSearch {
public:
    // The list of `objects`, which must outlive the search.
    explicit ObjectSearch(const MapObjects& objects);

    const MapObjects& Objects() const { return objects_; }
    const std::vector<ObjectEntry>& Entries() const { return entries_; }
    // The indices of the entries that pass `filter`, in the list's order.
    std::vector<std::size_t> Matching(const ObjectFilter& filter) const;

private:
    const std::vector<QString>& Folded() const;

    const MapObjects& objects_;
    std::vector<ObjectEntry> entries_;
    mutable std::vector<QString> folded_; // empty until the first search
};
