// What the user customised comes back after a restart, and a damaged or
// outdated workspace costs only its own piece.

#include "TestFiles.h"

#include "ui/customize/Customization.h"
#include "ui/customize/WorkspaceStore.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <set>

namespace {

// Command ids begin at 1 because Commands reads 0 as a separator; kPrint is in Resources::commands
// but starts in no bar, so it tests commands a user adds.
constexpr int kNew = 1;
constexpr int kOpen = 2;
constexpr int kSave = 3;
constexpr int kAbout = 4;
constexpr int kPrint = 5;
// Bar keys; a bar's key also names its setting, as the "Workspace/Bars/100" cases below rely on
// for the toolbar.
const QString kToolbar = QStringLiteral("100");
const QString kMenu = QStringLiteral("128/0");

using Items = std::vector<BarItem>;

// Each 0 becomes a separator and any other number a command, so {kNew, kOpen, 0, kSave} gives New,
// Open, a separator, then Save.
Items Commands(std::initializer_list<int> commands)
{
    Items items;
    for (const int command : commands)
        items.push_back(command == 0 ? BarItem::Separator() : BarItem::Command(command));
    return items;
}

// A window's resources, as a frame declares them at start.
struct Resources {
    // The declared bars and the commands that still exist; Restart's filter tells Load which saved
    // commands to keep by looking in `commands`.
    Items toolbar = Commands({kNew, kOpen, 0, kSave});
    Items menu = Commands({kNew, kOpen, kSave, kAbout});
    std::set<int> commands = {kNew, kOpen, kSave, kAbout, kPrint};

    // Load works on top of what is declared here, so this must come before it. User toolbars get
    // ids 200 to 209, which UserToolbarsTakeTenIdsAtMost counts as ten.
    void Declare(Customization& customization) const
    {
        customization.SetUserToolbarIds(200, 209);
        customization.Bars().Add(kToolbar, CommandBar("Стандартный", toolbar));
        customization.Bars().Add(kMenu, CommandBar("&Файл", menu));
        customization.Shortcuts().SetDefaults({{kNew, {QKeySequence("Ctrl+N")}}, {kOpen, {QKeySequence("Ctrl+O")}}});
    }
};

class Workspace : public ::testing::Test {
protected:
    // `before` starts from the declared resources, so every test customises on top of them as a
    // running window would.
    Workspace() { resources.Declare(before); }

    // The customisation a restart with `now` as the resources gives.
    void Restart(const Resources& now)
    {
        // Declaring first means that whatever Load refuses is left at the declared resources,
        // which is what the damage tests expect to find.
        now.Declare(after);
        QSettings read(path, QSettings::IniFormat);
        // Every saved command id is checked against `now.commands`, so a test can drop a command
        // between Save and Restart.
        WorkspaceStore::Load(read, after, [&](int command) { return now.commands.contains(command); });
    }
    // The QSettings goes out of scope at the end of Save, which writes the file before Restart
    // opens its own QSettings on the same path.
    void Save()
    {
        QSettings write(path, QSettings::IniFormat);
        WorkspaceStore::Save(write, before);
    }

    TestFiles files;
    QString path = files.Path("Velmora.conf");
    Resources resources;
    Customization before;
    Customization after;
};

// Changes every piece the store keeps (bars, a user bar, shortcuts, usage and options), then
// expects each one back after a restart with the same resources.
TEST_F(Workspace, RestartBringsBackEveryCustomisation)
{
    before.Bars().Move(kToolbar, 3, kToolbar, 0);
    before.Bars().Edit(kToolbar, [](CommandBar& bar) {
        bar.Insert(1, {BarItem::Kind::Command, kAbout, BarItem::Look::ImageAndText, "О нас", 2});
        bar.SetTextLabels(true);
    });
    // Drops the menu's second item, so the menu piece also differs from its resource.
    before.Bars().Edit(kMenu, [](CommandBar& bar) { bar.Remove(1); });
    // The first user toolbar takes 200, the low end of the range given in Declare.
    const std::optional<int> userToolbar = before.CreateUserToolbar("Мои кнопки");
    ASSERT_EQ(userToolbar, 200);
    before.Bars().Edit("200", [](CommandBar& bar) { bar.Insert(0, BarItem::Command(kPrint)); });
    before.Shortcuts().Assign(kPrint, QKeySequence("Ctrl+N")); // taken from New
    // Removing a default key must be saved as a removal; otherwise Restart would bring Ctrl+O back
    // from the defaults.
    before.Shortcuts().Remove(kOpen, QKeySequence("Ctrl+O"));
    // New is recorded twice and Save once, giving Count(kNew) 2 and Total 3 below.
    for (const int command : {kNew, kNew, kSave})
        before.Usage().Record(command);
    CustomizeOptions options;
    options.alwaysFullMenus = true;
    options.menuAnimation = CustomizeOptions::MenuAnimation::Fade;
    before.SetOptions(options);
    Save();

    Restart(resources);
    // The key lists must match, including "200", which no resource declares, so Load has to make
    // that bar itself.
    EXPECT_EQ(after.Bars().Keys(), before.Bars().Keys());
    for (const QString& key : before.Bars().Keys()) {
        EXPECT_EQ(after.Bars().Bar(key).Items(), before.Bars().Bar(key).Items()) << key.toStdString();
        EXPECT_EQ(after.Bars().Bar(key).Title(), before.Bars().Bar(key).Title());
        EXPECT_EQ(after.Bars().Bar(key).TextLabels(), before.Bars().Bar(key).TextLabels());
    }
    EXPECT_TRUE(after.Bars().Bar("200").IsUser());
    EXPECT_EQ(after.Shortcuts().All(), before.Shortcuts().All());
    EXPECT_TRUE(after.Shortcuts().Keys(kOpen).isEmpty()) << "removed keys stay removed";
    EXPECT_EQ(after.Usage().Count(kNew), 2);
    EXPECT_EQ(after.Usage().Total(), 3);
    EXPECT_EQ(after.Options(), options);
}

// Each case damages one setting while leaving the rest as Save wrote them; only the damaged piece
// may go back to its default.
TEST_F(Workspace, DamageCostsOnlyTheDamagedPiece)
{
    const struct {
        const char* key;
        QVariant value;
    } cases[] = {
        {"Workspace/Bars/100", "not json"},
        {"Workspace/Bars/100", R"({"items":[{"command":"one"}],"resource":[],"labels":false})"},
        {"Workspace/Bars/100", R"({"items":[{"command":1,"look":"sideways"}],"resource":[],"labels":false})"},
        {"Workspace/Bars/100", R"({"items":[{"command":1}],"labels":false})"},
        {"Workspace/Bars/100", QVariant(42)},
        {"Workspace/Keyboard", R"({"3":["Ctrl+S"],"1":["Ctrl+Nonsense"]})"},
        {"Workspace/Keyboard", R"({"3":["Ctrl+S"],"1":"Ctrl+N"})"},
        {"Workspace/Usage", R"({"3":1,"1":-4})"},
        {"Workspace/Usage", R"({"3":1,"one":4})"},
        {"Workspace/Options", R"({"alwaysFullMenus":"yes"})"},
        {"Workspace/Options", R"({"alwaysFullMenus":true,"fullMenusAfterDelay":true,"textLabels":true,)"
                              R"("menuAnimation":9,"menuShadows":true})"},
    };
    // One change per piece (toolbar, menu, Save's key, usage and options) makes a refused piece
    // show as a return to its default.
    before.Bars().Edit(kToolbar, [](CommandBar& bar) { bar.Remove(0); });
    before.Bars().Edit(kMenu, [](CommandBar& bar) { bar.Remove(0); });
    before.Shortcuts().Assign(kSave, QKeySequence("Ctrl+S"));
    before.Usage().Record(kSave);
    CustomizeOptions options;
    options.textLabels = true;
    before.SetOptions(options);
    // Each damaged value holds good parts too: only a piece that is refused
    // whole tells apart from one that is taken.
    for (const auto& c : cases) {
        // Removing the file first keeps one case's damage from reaching the next.
        QFile::remove(path);
        Save();
        // The temporary QSettings is destroyed at the end of the statement, so the damage is on
        // disk before `read` opens the file.
        QSettings(path, QSettings::IniFormat).setValue(c.key, c.value);
        Customization restarted;
        resources.Declare(restarted);
        QSettings read(path, QSettings::IniFormat);
        WorkspaceStore::Load(read, restarted, [&](int command) { return resources.commands.contains(command); });

        const QString damaged = c.key;
        SCOPED_TRACE(damaged.toStdString() + " = " + c.value.toString().toStdString());
        // Only the toolbar case resets the toolbar to its resource; the menu, stored under its own
        // key, keeps its change in every case.
        EXPECT_EQ(restarted.Bars().Bar(kToolbar).Items(),
                  damaged.endsWith("100") ? resources.toolbar : before.Bars().Bar(kToolbar).Items());
        EXPECT_EQ(restarted.Bars().Bar(kMenu).Items(), before.Bars().Bar(kMenu).Items());
        // Save has no default key, so a refused keyboard piece leaves it with 0 keys, and an
        // accepted one with just Ctrl+S.
        EXPECT_EQ(restarted.Shortcuts().Keys(kSave).size(), damaged.endsWith("Keyboard") ? 0 : 1);
        EXPECT_EQ(restarted.Usage().Total(), damaged.endsWith("Usage") ? 0 : 1);
        EXPECT_EQ(restarted.Options(), damaged.endsWith("Options") ? CustomizeOptions{} : options);
    }
}

// A damaged profile's huge lists are not taken (so the window starts at
// once), and what is saved back is no larger than the window's own lists.
TEST_F(Workspace, HugeListsAreNotTakenNorSavedBack)
{
    // 100000 separators in one bar and 200000 copies of one key, far more than any window of these
    // resources holds.
    QJsonArray separators;
    for (int i = 0; i < 100000; ++i)
        separators.append(QJsonObject{{"separator", true}});
    QJsonArray copies;
    for (int i = 0; i < 200000; ++i)
        copies.append("Ctrl+S");
    {
        QSettings damaged(path, QSettings::IniFormat);
        damaged.setValue(
            "Workspace/Bars/100",
            QJsonDocument(QJsonObject{{"items", separators}, {"resource", QJsonArray()}, {"labels", false}})
                .toJson(QJsonDocument::Compact));
        damaged.setValue("Workspace/Keyboard",
                         QJsonDocument(QJsonObject{{"3", copies}}).toJson(QJsonDocument::Compact));
    }
    // Checks that the file really is large, so the test does not pass on a small input.
    ASSERT_GT(QFileInfo(path).size(), 3'000'000);
    Restart(resources);
    EXPECT_EQ(after.Bars().Bar(kToolbar).Items(), resources.toolbar);
    EXPECT_EQ(after.Shortcuts().Keys(kSave), QList<QKeySequence>());

    // Saving `after` into an empty file shows how much of the huge lists it kept.
    QFile::remove(path);
    {
        QSettings write(path, QSettings::IniFormat);
        WorkspaceStore::Save(write, after);
    }
    EXPECT_LT(QFileInfo(path).size(), 2000);
}

// Repeats of a key within bounds are dropped: a key belongs to one command.
TEST_F(Workspace, RepeatedKeysAreKeptOnce)
{
    // Ctrl+S is listed twice for New and once for Save. The expected result keeps it once, for
    // New, with New's keys in their listed order; Save is left with only Ctrl+P.
    QSettings(path, QSettings::IniFormat)
        .setValue("Workspace/Keyboard", R"({"1":["Ctrl+S","Ctrl+N","Ctrl+S"],"3":["Ctrl+S","Ctrl+P"]})");
    Restart(resources);
    EXPECT_EQ(after.Shortcuts().Keys(kNew), (QList<QKeySequence>{QKeySequence("Ctrl+S"), QKeySequence("Ctrl+N")}));
    EXPECT_EQ(after.Shortcuts().Keys(kSave), QList<QKeySequence>{QKeySequence("Ctrl+P")});
}

// No file at all: every piece stays as declared, including the default Ctrl+N.
TEST_F(Workspace, MissingWorkspaceGivesTheResources)
{
    Restart(resources);
    EXPECT_EQ(after.Bars().Bar(kToolbar).Items(), resources.toolbar);
    EXPECT_EQ(after.Bars().Bar(kMenu).Items(), resources.menu);
    EXPECT_EQ(after.Shortcuts().Keys(kNew), QList<QKeySequence>{QKeySequence("Ctrl+N")});
    EXPECT_EQ(after.Usage().Total(), 0);
}

TEST_F(Workspace, GoneCommandsAreDroppedAndNewOnesTakeTheirDefaultPlace)
{
    // The user dropped Open and put Save first.
    before.Bars().Edit(kToolbar, [](CommandBar& bar) {
        // Tracing the edits: removing index 1 leaves New, separator, Save; moving index 2 to 0
        // gives Save, New, separator; inserting at 9, past the end, appends Print.
        bar.Remove(1);
        bar.Move(2, 0);
        bar.Insert(9, BarItem::Command(kPrint));
    });
    before.Usage().Record(kPrint);
    before.Shortcuts().Assign(kPrint, QKeySequence("Ctrl+P"));
    ASSERT_EQ(before.Bars().Bar(kToolbar).Items(), Commands({kSave, kNew, 0, kPrint}));
    Save();

    // Print is gone; About is new in the toolbar after Open, and has a key.
    Resources now = resources;
    // Print no longer exists and About joins the toolbar after Open, so Load must drop Print's bar
    // item, usage and key.
    now.commands.erase(kPrint);
    now.toolbar = Commands({kNew, kOpen, kAbout, 0, kSave});
    Restart(now);
    EXPECT_EQ(after.Bars().Bar(kToolbar).Items(), Commands({kSave, kNew, kAbout, 0}))
        << "Open stays removed; About follows New, the nearest of its predecessors left";
    EXPECT_EQ(after.Usage().Count(kPrint), 0);
    EXPECT_TRUE(after.Shortcuts().Keys(kPrint).isEmpty());
}

// Ten ids, 200 to 209, are taken in order; the eleventh request gets none.
TEST_F(Workspace, UserToolbarsTakeTenIdsAtMost)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(before.CreateUserToolbar(QString("Панель %1").arg(i)), 200 + i);
    EXPECT_EQ(before.CreateUserToolbar("Одиннадцатая"), std::nullopt);
    // Removing bar "203" frees its id, and the next user toolbar takes it.
    before.Bars().RemoveBar("203");
    EXPECT_EQ(before.CreateUserToolbar("Снова"), 203) << "a freed id is taken again";
}

} // namespace
