/*
 * Lists the other files of a file's folder in natural order, starting next to it, for stepping
 * through a folder forwards or backwards. NaturalCompare compares names letter by letter with case
 * folded and "ё" as "е", but runs of digits as numbers; NaturalLess breaks its ties by plain
 * string order. NeighbourFiles reads the folder through the native-byte paths of FilePaths, keeps
 * regular files with a listed extension, sorts them by their display form and rotates the list to
 * start the given step away from the current file.
 */
#include "core/platform/FolderNeighbours.h"

#include "core/platform/FilePaths.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

// The run of digits starting at `at`.
QStringView DigitsAt(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && text[end].isDigit())
        ++end;
    return text.sliced(at, end - at);
}

int CompareNumbers(QStringView a, QStringView b)
{
    // Leading zeros are dropped but one digit is kept, so "000" stays "0"; then the longer run is
    // the larger number, and equal lengths compare digit by digit: "09" against "10" gives -1.
    while (a.size() > 1 && a.front() == u'0')
        a = a.sliced(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.sliced(1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

bool HasExtension(const QString& name, const QStringList& extensions)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot > 0 leaves out a name whose only dot is its first character.
    return dot > 0 && extensions.contains(name.mid(dot + 1), Qt::CaseInsensitive);
}

bool IsRegularFile(const QString& path)
{
    // stat follows links, so a link to a regular file counts.
    struct stat status {};
    return ::stat(PathToNative(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// A letter as it sorts: letter case aside, and "ё" as "е", where Russian
// dictionaries and file managers put it rather than after "я".
char32_t SortingLetter(QChar letter)
{
    constexpr char16_t kYo = u'\u0451';
    constexpr char16_t kYe = u'\u0435';
    const char16_t folded = letter.toCaseFolded().unicode();
    return folded == kYo ? kYe : folded;
}

} // namespace

// Character by character, letter case aside, except that runs of digits
// compare as the numbers they write.
int NaturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const QStringView left = DigitsAt(a, i);
            const QStringView right = DigitsAt(b, j);
            if (const int order = CompareNumbers(left, right); order != 0)
                return order;
            i += left.size();
            j += right.size();
            continue;
        }
        const char32_t left = SortingLetter(a[i]);
        const char32_t right = SortingLetter(b[j]);
        if (left != right)
            return left < right ? -1 : 1;
        ++i;
        ++j;
    }
    // When one name runs out, the shorter sorts first: 1 - 0 = 1 when a still has characters left.
    return (i < a.size()) - (j < b.size());
}

bool NaturalLess(const QString& a, const QString& b)
{
    const int order = NaturalCompare(a, b);
    return order != 0 ? order < 0 : a < b; // a fixed order for names that differ only in case
}

QStringList NeighbourFiles(const QString& current, int step, const QStringList& extensions)
{
    const QString absolute = AbsolutePath(current);
    const qsizetype slash = absolute.lastIndexOf(u'/');
    const QString folder = absolute.left(slash + 1);
    const QString currentName = absolute.mid(slash + 1);
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(PathToNative(folder).constData()));
    if (!dir)
        return {};
    QStringList names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QString name = PathFromNative(QByteArray(entry->d_name));
        // The current file is left out by name, so the list holds only the others.
        if (name != currentName && HasExtension(name, extensions) && IsRegularFile(folder + name))
            names += name;
    }
    if (names.isEmpty())
        return {};
    const auto byDisplayName = [](const QString& a, const QString& b) {
        // Sorted by the shown form, with foreign bytes as U+FFFD, so the order matches the names
        // the user sees.
        return NaturalLess(DisplayPath(a), DisplayPath(b));
    };
    std::sort(names.begin(), names.end(), byDisplayName);
    // Where the current file stands (or stood) among the others.
    const auto place = std::lower_bound(names.cbegin(), names.cend(), currentName, byDisplayName) - names.cbegin();
    const qsizetype count = names.size();
    // With names A B D E and current C, place is 2: step 1 starts at D, step 2 at E, and step -1
    // starts at B and runs backwards.
    const qsizetype first = step > 0 ? place + step - 1 : place + step;
    const qsizetype direction = step > 0 ? 1 : -1;
    QStringList order;
    order.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype index = first + i * direction;
        // The double modulo keeps a negative index in range: with count 4, index -1 becomes 3.
        order += folder + names[((index % count) + count) % count];
    }
    return order;
}
