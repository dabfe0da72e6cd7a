#pragma once

#include <QString>

// One entry of a customisable toolbar or menu: a command's button or item, a
// separator that begins a group, or (in menus) a submenu. A command is kept by
// its number, so the entry survives a restart and a change of the resources.
struct BarItem {
    enum class Kind { Command, Separator, Submenu };
    // How a toolbar button shows its command. Default follows the toolbar.
    enum class Look { Default, Image, Text, ImageAndText };
    static constexpr int kCommandPicture = -1;

    Kind kind = Kind::Command;
    int id = 0; // the command's number, or the submenu's place in its resource menu
    Look look = Look::Default;
    QString text;                    // the user's own name for it; empty: the command's
    int userImage = kCommandPicture; // a user image by index, or the command's own picture

    static BarItem Command(int command) { return {Kind::Command, command, Look::Default, {}, kCommandPicture}; }
    static BarItem Separator() { return {Kind::Separator, 0, Look::Default, {}, kCommandPicture}; }
    static BarItem Submenu(int index) { return {Kind::Submenu, index, Look::Default, {}, kCommandPicture}; }

    bool IsCommand() const { return kind == Kind::Command; }
    // The same command or submenu, whatever it looks like.
    bool SameTarget(const BarItem& other) const { return kind == other.kind && id == other.id; }
    bool HasOwnLook() const { return look != Look::Default || !text.isEmpty() || userImage != kCommandPicture; }
    // Back to the command's own name and picture.
    BarItem WithDefaultLook() const { return {kind, id, Look::Default, {}, kCommandPicture}; }

    bool operator==(const BarItem& other) const = default;
};
