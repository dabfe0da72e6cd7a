/*
 * Narrows a map's object list by group, owner and search text, folding each entry's label and
 * details only at the first text search and keeping them by entry index.
 */
#include "core/catalogue/ObjectSearch.h"

#include "core/catalogue/CatalogueSearch.h"

ObjectSearch::ObjectSearch(const MapObjects& objects) : objects_(objects), entries_(ListObjects(objects)) {}

const std::vector<QString>& ObjectSearch::Folded() const
{
    // The sizes differ only until the first fill, so each entry is folded once.
    if (folded_.size() != entries_.size()) {
        folded_.reserve(entries_.size());
        for (const ObjectEntry& entry : entries_) {
            const ObjectTexts texts = TextsOf(objects_, entry);
            folded_.push_back(
                SearchFolded(texts.details.isEmpty() ? texts.label : texts.label + '\n' + texts.details.join('\n')));
        }
    }
    return folded_;
}

std::vector<std::size_t> ObjectSearch::Matching(const ObjectFilter& filter) const
{
    const QString needle = SearchFolded(filter.search.trimmed());
    // A search that is empty after trimming never folds anything.
    const std::vector<QString>* folded = needle.isEmpty() ? nullptr : &Folded();
    std::vector<std::size_t> matching;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ObjectEntry& entry = entries_[i];
        if (filter.group && entry.group != *filter.group)
            continue;
        // A neutral owner filter still needs an owned entry; entries that cannot be owned never
        // pass.
        if (filter.owner && (!entry.owned || entry.owner != *filter.owner))
            continue;
        if (folded && !(*folded)[i].contains(needle))
            continue;
        matching.push_back(i);
    }
    return matching;
}
