#include "core/catalogue/ObjectSearch.h"

#include "core/catalogue/CatalogueSearch.h"

ObjectSearch::ObjectSearch(std::vector<ObjectEntry> entries) : entries_(std::move(entries))
{
    folded_.reserve(entries_.size());
    for (const ObjectEntry& entry : entries_)
        folded_.push_back(
            SearchFolded(entry.details.isEmpty() ? entry.label : entry.label + '\n' + entry.details.join('\n')));
}

std::vector<std::size_t> ObjectSearch::Matching(const ObjectFilter& filter) const
{
    const QString needle = SearchFolded(filter.search.trimmed());
    std::vector<std::size_t> matching;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ObjectEntry& entry = entries_[i];
        if (filter.group && entry.group != *filter.group)
            continue;
        if (filter.owner && (!entry.owned || entry.owner != *filter.owner))
            continue;
        if (!needle.isEmpty() && !folded_[i].contains(needle))
            continue;
        matching.push_back(i);
    }
    return matching;
}
