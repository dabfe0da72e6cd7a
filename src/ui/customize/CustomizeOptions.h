#pragma once

#include <QJsonObject>

#include <optional>

// The choices of the customisation dialog's options page.
struct CustomizeOptions {
    enum class MenuAnimation { None, Unfold, Slide, Fade };

    bool alwaysFullMenus = false;
    // A menu that stays open a moment shows its hidden items too.
    bool fullMenusAfterDelay = true;
    bool textLabels = false;
    MenuAnimation menuAnimation = MenuAnimation::None;
    bool menuShadows = true;

    QJsonObject ToJson() const;
    // Nothing when `saved` is damaged.
    static std::optional<CustomizeOptions> FromJson(const QJsonObject& saved);

    bool operator==(const CustomizeOptions& other) const = default;
};
