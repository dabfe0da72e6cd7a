/*
 * Keeps one bar's entries beside the entries its resource gives, edits them by index, and turns
 * both into JSON so that a kept arrangement can be taken back later. Insert goes through IndexOf,
 * so a command or submenu the bar already holds is moved rather than added twice; separators never
 * match and may repeat. Restore parses the saved entries and the saved copy of the resource in
 * full before it changes anything. It then drops entries that no longer fit and lets
 * MergeNewDefaults place the resource entries that the saved copy lacked. RestoreDefault and
 * MergeNewDefaults both choose a place through DefaultPlace, which reads the current items_.
 */
#include "ui/customize/CommandBar.h"

#include <QJsonArray>

#include <algorithm>
#include <optional>

namespace {

const QString kTitle = QStringLiteral("title");
const QString kUser = QStringLiteral("user");
const QString kLabels = QStringLiteral("labels");
const QString kItems = QStringLiteral("items");
const QString kResource = QStringLiteral("resource");
const QString kCommand = QStringLiteral("command");
const QString kSeparator = QStringLiteral("separator");
const QString kSubmenu = QStringLiteral("submenu");
const QString kLook = QStringLiteral("look");
const QString kText = QStringLiteral("text");
const QString kImage = QStringLiteral("image");

// A look missing from this table writes no "look" key, and a name missing from it makes
// ItemFromJson reject the whole item.
const std::pair<BarItem::Look, QString> kLookNames[] = {
    {BarItem::Look::Image, QStringLiteral("image")},
    {BarItem::Look::Text, QStringLiteral("text")},
    {BarItem::Look::ImageAndText, QStringLiteral("both")},
};

// Accepts only a JSON number that is whole and lies in 0..0x7fffffff, so -1, 3.5 and the string
// "3" all give nullopt.
std::optional<int> NonNegativeInt(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range tests come first and short-circuit, so the cast to int only ever sees a number
    // that fits in an int.
    if (number < 0 || number > 0x7fffffff || number != static_cast<int>(number))
        return std::nullopt;
    return static_cast<int>(number);
}

// Writes exactly one of the command, separator or submenu keys. Look, text and image are written
// only when they differ from the defaults, which ItemFromJson restores when the keys are missing.
QJsonObject ItemToJson(const BarItem& item)
{
    QJsonObject json;
    switch (item.kind) {
    case BarItem::Kind::Command:
        json[kCommand] = item.id;
        break;
    case BarItem::Kind::Separator:
        json[kSeparator] = true;
        break;
    case BarItem::Kind::Submenu:
        json[kSubmenu] = item.id;
        break;
    }
    for (const auto& [look, name] : kLookNames) {
        if (item.look == look)
            json[kLook] = name;
    }
    if (!item.text.isEmpty())
        json[kText] = item.text;
    if (item.userImage != BarItem::kCommandPicture)
        json[kImage] = item.userImage;
    return json;
}

// The kinds are tried in the order command, submenu, separator. A command id of 0 is rejected,
// while submenu index 0 is allowed. Any malformed optional field rejects the whole item rather
// than being ignored.
std::optional<BarItem> ItemFromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    BarItem item;
    if (json.contains(kCommand)) {
        const auto command = NonNegativeInt(json[kCommand]);
        if (!command || *command == 0)
            return std::nullopt;
        item = BarItem::Command(*command);
    } else if (json.contains(kSubmenu)) {
        const auto index = NonNegativeInt(json[kSubmenu]);
        if (!index)
            return std::nullopt;
        item = BarItem::Submenu(*index);
    } else if (json[kSeparator] == QJsonValue(true)) {
        item = BarItem::Separator();
    } else {
        return std::nullopt;
    }
    if (json.contains(kLook)) {
        // A non-string look turns into an empty string, and no entry of kLookNames has that name,
        // so the item is rejected.
        const QString name = json[kLook].toString();
        const auto* found = std::find_if(std::begin(kLookNames), std::end(kLookNames),
                                         [&](const auto& entry) { return entry.second == name; });
        if (found == std::end(kLookNames))
            return std::nullopt;
        item.look = found->first;
    }
    if (json.contains(kText)) {
        if (!json[kText].isString())
            return std::nullopt;
        item.text = json[kText].toString();
    }
    if (json.contains(kImage)) {
        const auto image = NonNegativeInt(json[kImage]);
        if (!image)
            return std::nullopt;
        item.userImage = *image;
    }
    return item;
}

QJsonArray ItemsToJson(const std::vector<BarItem>& items)
{
    QJsonArray array;
    for (const BarItem& item : items)
        array.append(ItemToJson(item));
    return array;
}

std::optional<std::vector<BarItem>> ItemsFromJson(const QJsonValue& value)
{
    // The length is checked before any element is parsed, and one bad element fails the whole
    // list.
    if (!value.isArray() || value.toArray().size() > CommandBar::kMaxItems)
        return std::nullopt;
    std::vector<BarItem> items;
    for (const QJsonValue& element : value.toArray()) {
        const auto item = ItemFromJson(element);
        if (!item)
            return std::nullopt;
        items.push_back(*item);
    }
    return items;
}

bool ContainsTarget(const std::vector<BarItem>& items, const BarItem& target)
{
    return std::any_of(items.begin(), items.end(), [&](const BarItem& item) { return item.SameTarget(target); });
}

} // namespace

// items_ is declared before defaults_, so it is initialised first and copies `defaults` before
// defaults_ moves out of it.
CommandBar::CommandBar(QString title, std::vector<BarItem> defaults, bool user)
    : title_(std::move(title)), user_(user), items_(defaults), defaults_(std::move(defaults))
{}

int CommandBar::IndexOf(const BarItem& target) const
{
    // Separators have no target, so they are never found and may stand any number of times.
    if (target.kind == BarItem::Kind::Separator)
        return -1;
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&](const BarItem& item) { return item.SameTarget(target); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void CommandBar::Insert(int index, const BarItem& item)
{
    // For an entry already on the bar, `index` is handed to Move unclamped, and Move clamps it.
    const int present = IndexOf(item);
    if (present >= 0) {
        Move(present, index);
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(items_.size()));
    items_.insert(items_.begin() + index, item);
}

// Example with [A,B,C]: Move(0,2) erases A to give [B,C], lowers `to` to 1 because the erase
// shifted later positions, and yields [B,A,C], with A before C where the drop point was. A `to` of
// `from` or `from + 1` leaves the order unchanged.
void CommandBar::Move(int from, int to)
{
    if (from < 0 || from >= static_cast<int>(items_.size()))
        return;
    to = std::clamp(to, 0, static_cast<int>(items_.size()));
    const BarItem item = items_[from];
    items_.erase(items_.begin() + from);
    if (to > from)
        --to;
    items_.insert(items_.begin() + to, item);
}

void CommandBar::Remove(int index)
{
    if (index >= 0 && index < static_cast<int>(items_.size()))
        items_.erase(items_.begin() + index);
}

void CommandBar::Replace(int index, const BarItem& item)
{
    if (index >= 0 && index < static_cast<int>(items_.size()))
        items_[index] = item;
}

bool CommandBar::BeginsGroup(int index) const
{
    // Index 0 never begins a group, even after a leading separator, because nothing stands before
    // it to separate.
    return index > 0 && index < static_cast<int>(items_.size()) && items_[index - 1].kind == BarItem::Kind::Separator;
}

void CommandBar::SetBeginsGroup(int index, bool begins)
{
    // Does nothing for index 0, for an out-of-range index, or when the state already matches.
    // Inserting pushes the entry to index + 1, and removing deletes only the one separator at
    // index - 1.
    if (index <= 0 || index >= static_cast<int>(items_.size()) || BeginsGroup(index) == begins)
        return;
    if (begins)
        items_.insert(items_.begin() + index, BarItem::Separator());
    else
        items_.erase(items_.begin() + index - 1);
}

void CommandBar::Reset()
{
    // The title and the user flag stay as they are.
    items_ = defaults_;
    textLabels_ = false;
}

QJsonObject CommandBar::ToJson() const
{
    QJsonObject json;
    json[kTitle] = title_;
    json[kUser] = user_;
    json[kLabels] = textLabels_;
    json[kItems] = ItemsToJson(items_);
    // The resource is kept too, so that a later Restore can tell which resource entries appeared
    // after this save.
    json[kResource] = ItemsToJson(defaults_);
    return json;
}

bool CommandBar::Restore(const QJsonObject& saved, const CommandExists& exists)
{
    const auto items = ItemsFromJson(saved[kItems]);
    const auto savedDefaults = ItemsFromJson(saved[kResource]);
    if (!items || !savedDefaults || !saved[kLabels].isBool())
        return false;
    // Only a user bar takes its title from `saved`, and it must not be blank. A resource bar keeps
    // its own title, whatever `saved` holds.
    if (user_ && (!saved[kTitle].isString() || saved[kTitle].toString().trimmed().isEmpty()))
        return false;

    std::vector<BarItem> kept;
    for (const BarItem& item : *items) {
        // An entry is dropped if it is a command the program no longer has, a submenu the current
        // resource lacks, or a repeat of an entry already kept. Separators are always kept.
        const bool gone = (item.kind == BarItem::Kind::Command && !exists(item.id))
                          || (item.kind == BarItem::Kind::Submenu && !ContainsTarget(defaults_, item))
                          || (item.kind != BarItem::Kind::Separator && ContainsTarget(kept, item));
        if (!gone)
            kept.push_back(item);
    }
    items_ = std::move(kept);
    textLabels_ = saved[kLabels].toBool();
    if (user_)
        title_ = saved[kTitle].toString();
    // Runs after items_ holds the kept entries, because DefaultPlace looks up positions in items_.
    MergeNewDefaults(*savedDefaults);
    return true;
}

void CommandBar::RestoreDefault(const BarItem& item)
{
    // An entry already on the bar stays where it is. One unknown to the resource is appended at
    // the end.
    if (Contains(item))
        return;
    const auto found =
        std::find_if(defaults_.begin(), defaults_.end(), [&](const BarItem& entry) { return entry.SameTarget(item); });
    if (found != defaults_.end())
        items_.insert(items_.begin() + DefaultPlace(found - defaults_.begin()), *found);
    else
        items_.push_back(item);
}

// A resource entry unknown when the arrangement was kept takes its default place.
void CommandBar::MergeNewDefaults(const std::vector<BarItem>& savedDefaults)
{
    // Walks the resource in order, so an entry inserted here can anchor the next one. Example: the
    // resource [A,X,B] with saved copy [A,B] and items [B,A] puts X after A, giving [B,A,X]. An
    // entry the user had already added is left where it is.
    for (std::size_t i = 0; i < defaults_.size(); ++i) {
        const BarItem& added = defaults_[i];
        if (added.kind != BarItem::Kind::Separator && !ContainsTarget(savedDefaults, added) && !Contains(added))
            items_.insert(items_.begin() + DefaultPlace(i), added);
    }
}

int CommandBar::DefaultPlace(std::size_t defaultIndex) const
{
    // An entry that begins a group in the resource goes before the rest of
    // its group rather than after the group before.
    if (defaultIndex > 0 && defaults_[defaultIndex - 1].kind == BarItem::Kind::Separator) {
        // Example: with the resource [A, separator, X, B], X goes just before B if B is on the
        // bar. Otherwise it goes after A, found by the loop below.
        for (std::size_t after = defaultIndex + 1; after < defaults_.size(); ++after) {
            if (defaults_[after].kind == BarItem::Kind::Separator)
                break;
            if (const int present = IndexOf(defaults_[after]); present >= 0)
                return present;
        }
    }
    // `before-- > 0` visits defaultIndex - 1 down to 0. Separators give -1 and are passed over.
    for (std::size_t before = defaultIndex; before-- > 0;) {
        const int present = IndexOf(defaults_[before]);
        if (present >= 0)
            return present + 1;
    }
    // With no anchor on the bar, the entry takes its resource position, clamped to the bar's
    // length.
    return std::min(static_cast<int>(defaultIndex), static_cast<int>(items_.size()));
}
