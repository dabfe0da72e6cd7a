#pragma once

#include "ui/customize/BarItem.h"

#include <QJsonObject>

#include <functional>
#include <vector>

// The entries of one toolbar or menu as the user arranged them, beside the
// arrangement its resource gives, which "reset" brings back.
class CommandBar {
public:
    using CommandExists = std::function<bool(int command)>;
    // More entries than a bar of this program ever holds: a kept arrangement
    // longer than this is damaged.
    static constexpr int kMaxItems = 256;

    CommandBar() = default;
    CommandBar(QString title, std::vector<BarItem> defaults, bool user = false);

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    // A toolbar the user made: it can be renamed and deleted, and has no resource.
    bool IsUser() const { return user_; }
    bool TextLabels() const { return textLabels_; }
    void SetTextLabels(bool shown) { textLabels_ = shown; }

    const std::vector<BarItem>& Items() const { return items_; }
    const std::vector<BarItem>& Defaults() const { return defaults_; }
    bool Contains(const BarItem& item) const { return IndexOf(item) >= 0; }
    // Where the entry for the same command or submenu stands; -1 if nowhere.
    int IndexOf(const BarItem& target) const;

    // Puts `item` before `index` (clamped to the bar). A command the bar
    // already holds moves there instead of appearing twice.
    void Insert(int index, const BarItem& item);
    // `to` counts positions before the move, as a drop point does.
    void Move(int from, int to);
    void Remove(int index);
    void Replace(int index, const BarItem& item);
    // Whether a separator stands just before the entry at `index`.
    bool BeginsGroup(int index) const;
    void SetBeginsGroup(int index, bool begins);
    // The resource's entries and looks again.
    void Reset();
    // Puts a resource entry back where the resource has it: after the
    // nearest entry that comes before it there (before the next one of its
    // group, if it begins a group), or at its own position.
    void RestoreDefault(const BarItem& item);

    QJsonObject ToJson() const;
    // Takes the arrangement kept in `saved`. Commands that no longer exist are
    // dropped, and commands that the resource gained since then appear at
    // their default place. False, leaving the bar as it was, when `saved` is
    // damaged anywhere, or holds more than kMaxItems entries.
    bool Restore(const QJsonObject& saved, const CommandExists& exists);

private:
    void MergeNewDefaults(const std::vector<BarItem>& savedDefaults);
    int DefaultPlace(std::size_t defaultIndex) const;

    QString title_;
    bool user_ = false;
    bool textLabels_ = false;
    std::vector<BarItem> items_;
    std::vector<BarItem> defaults_;
};
