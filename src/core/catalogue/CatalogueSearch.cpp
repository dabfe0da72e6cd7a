#include "core/catalogue/CatalogueSearch.h"

#include "core/catalogue/CatalogueEntry.h"

QString SearchFolded(const QString& text)
{
    // Composed first, so that an "е" followed by a combining diaeresis is the
    // "ё" it shows, and then folded to "е" like it.
    return text.normalized(QString::NormalizationForm_C).toCaseFolded().replace(u'ё', u'е');
}

bool CatalogueFilter::Passes(const CatalogueEntry& entry) const
{
    const QString needle = SearchFolded(search.trimmed());
    if (!needle.isEmpty()) {
        const bool found =
            SearchFolded(entry.FileName()).contains(needle)
            || (entry.Readable()
                && (SearchFolded(entry.name).contains(needle) || SearchFolded(entry.description).contains(needle)));
        if (!found)
            return false;
    }
    if (!entry.Readable())
        return !size && !players && !difficulty && !victory;
    return (!size || SizeClassOf(entry.width, entry.height) == *size)
           && (!players || PlayerCount(entry.facts) == *players)
           && (!difficulty || entry.facts.difficulty == difficulty)
           && (!victory || entry.facts.victory.code == *victory);
}
