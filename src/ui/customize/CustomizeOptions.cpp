/*
 * Writes the options page's choices to JSON and reads them back, each under its own key, with the
 * animation stored as its enum's integer. Reading rejects the whole object unless every flag is a
 * boolean and the animation lies within the enum's range.
 */
#include "ui/customize/CustomizeOptions.h"

namespace {

const QString kAlwaysFull = QStringLiteral("alwaysFullMenus");
const QString kAfterDelay = QStringLiteral("fullMenusAfterDelay");
const QString kTextLabels = QStringLiteral("textLabels");
const QString kAnimation = QStringLiteral("menuAnimation");
const QString kShadows = QStringLiteral("menuShadows");

} // namespace

QJsonObject CustomizeOptions::ToJson() const
{
    return {
        {kAlwaysFull, alwaysFullMenus}, {kAfterDelay, fullMenusAfterDelay},
        {kTextLabels, textLabels},      {kAnimation, static_cast<int>(menuAnimation)},
        {kShadows, menuShadows},
    };
}

std::optional<CustomizeOptions> CustomizeOptions::FromJson(const QJsonObject& saved)
{
    for (const QString& key : {kAlwaysFull, kAfterDelay, kTextLabels, kShadows}) {
        if (!saved[key].isBool())
            return std::nullopt;
    }
    // A missing or non-numeric animation becomes -1 and is rejected; for example, 2 reads as Slide
    // and 4 fails.
    const int animation = saved[kAnimation].toInt(-1);
    if (animation < static_cast<int>(MenuAnimation::None) || animation > static_cast<int>(MenuAnimation::Fade))
        return std::nullopt;
    CustomizeOptions options;
    options.alwaysFullMenus = saved[kAlwaysFull].toBool();
    options.fullMenusAfterDelay = saved[kAfterDelay].toBool();
    options.textLabels = saved[kTextLabels].toBool();
    options.menuAnimation = static_cast<MenuAnimation>(animation);
    options.menuShadows = saved[kShadows].toBool();
    return options;
}
