// A personalised menu shows its submenus, its lists, the basic commands and
// the commands used more than five percent of the time; the rest wait behind
// the expand item.

#include "ui/commands/CommandTable.h"
#include "ui/customize/CustomizableMenu.h"
#include "ui/customize/Customization.h"
#include "ui/customize/MenuHost.h"

#include <QAction>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Command numbers for the test menu. The fixture declares only kBasic as basic. kRecent belongs to
// the placeholder entry, which the host's expansion replaces with the action titled "Recent".
constexpr int kBasic = 1;
constexpr int kTwo = 2;
constexpr int kThree = 3;
constexpr int kFour = 4;
constexpr int kRecent = 10;

// Builds a plain command entry with no children. It gives the popup below a short, readable list
// of items.
MenuEntry Item(const char* text, int command) { return {MenuEntry::Kind::Item, text, command, {}}; }

// The menu holds three commands, a separator, a submenu whose only command is kFour, and the
// placeholder. With no usage this reads "Basic|-|Sub|Recent|>>": the placeholder shows as
// "Recent", and Two and Three wait behind the expand item.
const MenuEntry kFileMenu{MenuEntry::Kind::Popup,
                          "&Файл",
                          0,
                          {
                              Item("Basic", kBasic),
                              Item("Two", kTwo),
                              Item("Three", kThree),
                              {MenuEntry::Kind::Separator, {}, 0, {}},
                              {MenuEntry::Kind::Popup, "Sub", 0, {Item("Four", kFour)}},
                              Item("Placeholder", kRecent),
                          }};

// The menu's items as the user sees them: texts, "-" for a separator and
// ">>" for the expand item.
QString Shown(const CustomizableMenu& menu)
{
    QStringList shown;
    for (QAction* action : menu.actions()) {
        // The expand item is tested first, so it always reads ">>" whatever text its action
        // carries.
        if (action == menu.ExpandItem())
            shown += ">>";
        else
            shown += action->isSeparator() ? "-" : action->text();
    }
    // Joining with '|' lets each expectation name the items in order, for example
    // "Basic|-|Sub|Recent|>>".
    return shown.join('|');
}

class PersonalizedMenu : public ::testing::Test {
protected:
    // The menu is declared under "128/0", and its basic commands and the placeholder's expansion
    // are set, before Create builds the menu from that key. The action is renamed "Recent" before
    // the expansion hands it out.
    PersonalizedMenu()
    {
        host.DeclareMenu("128/0", kFileMenu);
        host.SetBasicCommands({kBasic});
        commands.Action(kRecent)->setText("Recent");
        host.SetExpansion(kRecent, [this] { return QList<QAction*>{commands.Action(kRecent)}; });
        menu.reset(CustomizableMenu::Create(host, "128/0", true, nullptr));
    }

    Customization customization;
    CommandTable commands{[](int) { return QString(); }};
    // Members are constructed in declaration order, so customization and commands exist before
    // host takes them.
    MenuHost host{customization, commands};
    std::unique_ptr<CustomizableMenu> menu;
};

TEST_F(PersonalizedMenu, ShowsWhatTheUsageDistributionKeeps)
{
    // Worked cases for the five percent rule. 19 + 1 uses give Two 1/20 = 5 %, which stays hidden.
    // 941 + 59 give 59/1000 = 5.9 %, which counts as 5. 47 + 3 give 3/50 = 6 %, which shows. When
    // nothing is left hidden, the expand item disappears. Uses of command 99 count toward the
    // total, so Three gets 1/10.
    const struct {
        const char* name;
        std::map<int, int> uses;
        bool fullMenus;
        const char* shown;
    } cases[] = {
        {"no use yet", {}, false, "Basic|-|Sub|Recent|>>"},
        {"5 % exactly stays hidden", {{kBasic, 19}, {kTwo, 1}}, false, "Basic|-|Sub|Recent|>>"},
        {"5.9 % counts as 5", {{kBasic, 941}, {kTwo, 59}}, false, "Basic|-|Sub|Recent|>>"},
        {"6 % shows", {{kBasic, 47}, {kTwo, 3}}, false, "Basic|Two|-|Sub|Recent|>>"},
        {"everything used often", {{kTwo, 1}, {kThree, 1}}, false, "Basic|Two|Three|-|Sub|Recent"},
        {"uses of other menus' commands count", {{kThree, 1}, {99, 9}}, false, "Basic|Three|-|Sub|Recent|>>"},
        {"full menus", {}, true, "Basic|Two|Three|-|Sub|Recent"},
    };
    for (const auto& c : cases) {
        // Usage is reset so that the counts of one case do not add to the next.
        customization.Usage().Reset();
        for (const auto& [command, uses] : c.uses) {
            for (int i = 0; i < uses; ++i)
                customization.Usage().Record(command);
        }
        // Fresh options each time, so the alwaysFullMenus of the last case does not carry over.
        CustomizeOptions options;
        options.alwaysFullMenus = c.fullMenus;
        customization.SetOptions(options);
        // The menu is rebuilt after each change of usage or options, and Shown reads the rebuilt
        // items.
        menu->Rebuild();
        EXPECT_EQ(Shown(*menu), c.shown) << c.name;
    }
}

TEST_F(PersonalizedMenu, SubmenusArePersonalisedToo)
{
    menu->Rebuild();
    // With no usage the main menu reads Basic, separator, Sub, so Sub is at index 2.
    auto* submenu = qobject_cast<CustomizableMenu*>(menu->actions()[2]->menu());
    ASSERT_TRUE(submenu);
    EXPECT_EQ(Shown(*submenu), ">>") << "a submenu of commands never used shows only its expand item";
    submenu->Expand();
    EXPECT_EQ(Shown(*submenu), "Four");
}

TEST_F(PersonalizedMenu, ExpandingShowsTheHiddenItemsMarked)
{
    // One use gives Two 100 %, so Two shows. Three appears only through Expand, and therefore it
    // is the only marked item.
    customization.Usage().Record(kTwo);
    menu->Rebuild();
    menu->Expand();
    EXPECT_EQ(Shown(*menu), "Basic|Two|Three|-|Sub|Recent");
    EXPECT_EQ(menu->MarkedItems(), QSet<QAction*>{commands.Action(kThree)});
}

TEST_F(PersonalizedMenu, WithoutBasicCommandsNothingIsHidden)
{
    // An empty basic set turns personalisation off: with no usage at all, every item shows and
    // there is no expand item.
    host.SetBasicCommands({});
    menu->Rebuild();
    EXPECT_EQ(Shown(*menu), "Basic|Two|Three|-|Sub|Recent");
}

// The band that marks expanded items stands out from the menu, on a light
// and on a dark palette.
TEST_F(PersonalizedMenu, TheBandOfExpandedItemsStandsOutOnLightAndDarkMenus)
{
    const struct {
        const char* name;
        QColor window, text, base;
    } palettes[] = {
        {"light", QColor(239, 239, 239), Qt::black, Qt::white},
        {"dark", QColor(53, 53, 53), Qt::white, QColor(42, 42, 42)},
    };
    menu->Rebuild();
    menu->Expand();
    // With no usage, Two shows only after Expand and so carries the band. Basic is basic and stays
    // plain. Both rectangles are taken once, before the palette changes.
    const QRect marked = menu->actionGeometry(commands.Action(kTwo));
    const QRect plain = menu->actionGeometry(commands.Action(kBasic));
    for (const auto& p : palettes) {
        QPalette palette(p.window);
        palette.setColor(QPalette::WindowText, p.text);
        palette.setColor(QPalette::Text, p.text);
        palette.setColor(QPalette::Base, p.base);
        menu->setPalette(palette);
        const QImage shot = menu->grab().toImage();
        // Both items are sampled 4 pixels in from their left edge at mid-height.
        const QColor band = shot.pixelColor(marked.left() + 4, marked.center().y());
        const QColor background = shot.pixelColor(plain.left() + 4, plain.center().y());
        // QColor lightness runs from 0 to 255. The band must differ from the plain item's
        // background by at least 20.
        EXPECT_GE(std::abs(band.lightness() - background.lightness()), 20)
            << p.name << ": " << band.name().toStdString() << " on " << background.name().toStdString();
    }
}

} // namespace
