// The window's customisation as a user meets it: personalised menus at first
// start, the user's toolbars, the options button, Alt + drag, user images,
// and everything coming back after a restart.

#include "MessageBoxWatcher.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/platform/Translations.h"
#include "ui/commands/CommandTable.h"
#include "ui/customize/BarDragEditor.h"
#include "ui/customize/ButtonImageDialog.h"
#include "ui/customize/CommandCatalogue.h"
#include "ui/customize/CustomizableMenu.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/CustomizeDialog.h"
#include "ui/customize/ToolbarHost.h"
#include "ui/customize/UserImageEditor.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

// Buttons read as their command numbers, 0 for a separator.
void PrintTo(const BarItem& item, std::ostream* out) { *out << (item.IsCommand() ? item.id : 0); }

namespace {

// The standard toolbar's key in the bar model is its pane id written in decimal, the same form
// used for user toolbars through QString::number(kFirstUserToolbar).
const QString kStandard = QString::number(PaneId::StandardToolbar);

// Each test starts from an emptied settings store and a newly initialised app, so nothing one test
// arranged carries into the next; tests that restart call Stop and then Start themselves.
class Customizing : public ::testing::Test {
protected:
    Customizing()
    {
        // Clearing before the first Start makes every test a first start: default menus and
        // toolbars, no usage counts, no saved shortcuts.
        QSettings("Tarvell", "Velmora").clear();
        Start();
    }
    // A test that stops without restarting leaves app null; the check in Stop then makes the
    // destructor's call do nothing.
    ~Customizing() override { Stop(); }

    void Start()
    {
        // A new app object each time, so after Stop the workspace comes back from the settings
        // store rather than from the old objects in memory.
        app = std::make_unique<CVelmoraApp>();
        EXPECT_TRUE(app->InitInstance());
    }
    // Closing the window keeps the workspace, as it does for the user.
    void Stop()
    {
        if (app)
            app->MainFrame().close();
        // The app is destroyed only after its window is closed, so closing can still use it; Start
        // may then create the next one.
        app.reset();
    }

    // These helpers look everything up through the current app, so after a restart they reach the
    // new instance.
    CustomizationManager& Manager() { return app->MainFrame().Customization(); }
    // The items are returned by value, so a list taken before Stop stays valid for comparison
    // after Start.
    std::vector<BarItem> Buttons(const QString& key) { return Manager().Model().Bars().Bar(key).Items(); }
    // The pointer is dereferenced unchecked; where a toolbar may be missing, the tests ASSERT it
    // exists before calling this.
    QToolBar& Toolbar(int id) { return *Manager().Toolbars().Toolbar(id); }

    // Titles are matched exactly, mnemonic '&' included; when no title matches, the exception
    // fails the test instead of returning a reference to nothing.
    CustomizableMenu& MenuTitled(const QString& title)
    {
        for (QAction* item : app->MainFrame().findChild<QMenuBar*>()->actions()) {
            if (item->text() == title)
                return *qobject_cast<CustomizableMenu*>(item->menu());
        }
        throw std::runtime_error("no such menu");
    }
    // The menu's items as they are when it opens.
    QList<QAction*> Opened(CustomizableMenu& menu)
    {
        // Emitting aboutToShow lets the menu rebuild its personalised item list without popping it
        // up, so the actions read afterwards are what the user would see.
        emit menu.aboutToShow();
        return menu.actions();
    }

    std::unique_ptr<CVelmoraApp> app;
};

TEST_F(Customizing, AtFirstStartMenusShowOnlyTheBasicCommands)
{
    CustomizableMenu& service = MenuTitled("&Сервис");
    // Comparing with a one-element list proves the menu holds its expand item and nothing else.
    EXPECT_EQ(Opened(service), QList<QAction*>{service.ExpandItem()});
    service.Expand();
    EXPECT_TRUE(service.actions().contains(app->Commands().Action(Command::TerrainInfo)));

    // The recent-file entry counts among the basic items that show at first start, while the three
    // less used file commands stay hidden.
    const QList<QAction*> file = Opened(MenuTitled("&Файл"));
    for (const int hidden : {Command::FileSaveAs, Command::FilePrintPreview, Command::FilePrintSetup})
        EXPECT_FALSE(file.contains(app->Commands().Action(hidden))) << hidden;
    EXPECT_TRUE(file.contains(app->Commands().Action(Command::FirstRecentFile)));

    // Used often enough, the command shows from then on.
    app->Commands().Action(Command::ViewStatusBar)->trigger();
    app->Commands().Action(Command::TerrainInfo)->trigger();
    EXPECT_TRUE(Opened(service).contains(app->Commands().Action(Command::TerrainInfo)));
}

// "Все команды" lists every command by a short name, its pictures or the
// blank in their place the same size, so that the names line up.
TEST_F(Customizing, AllCommandsGoByShortNamesThatLineUp)
{
    const CommandCatalogue& catalogue = Manager().Catalogue();
    // value(0) yields an invalid QSize for an icon with no sizes, so a command lacking a list
    // picture fails the comparison below unless FileOpen lacks one too.
    const QSize pictureSize = catalogue.ListIcon(Command::FileOpen).availableSizes().value(0);
    for (const int command : catalogue.AllCommands()) {
        // A name equal to its description would mean no short name was set for that command.
        EXPECT_NE(catalogue.Name(command), catalogue.Description(command)) << command;
        EXPECT_EQ(catalogue.ListIcon(command).availableSizes().value(0), pictureSize) << command;
    }
    EXPECT_EQ(catalogue.Name(Command::NextMap), "Следующая карта");
}

TEST_F(Customizing, UserToolbarsTakeTheirIdsAndTheEleventhIsRefused)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(Manager().CreateUserToolbar(QString("Панель %1").arg(i), &app->MainFrame()));
    for (int id = kFirstUserToolbar; id <= kLastUserToolbar; ++id) {
        QToolBar* toolbar = Manager().Toolbars().Toolbar(id);
        ASSERT_TRUE(toolbar) << id;
        // The options button is the widget for the toolbar's last action, a tool button carrying a
        // menu.
        auto* options = qobject_cast<QToolButton*>(toolbar->widgetForAction(toolbar->actions().last()));
        ASSERT_TRUE(options && options->menu()) << "the user's toolbar ends with the options button";
    }
    // The watcher gathers the text of every message box shown while it lives, so the refusal must
    // show exactly one message.
    MessageBoxWatcher boxes;
    EXPECT_FALSE(Manager().CreateUserToolbar("Одиннадцатая", &app->MainFrame()));
    EXPECT_EQ(boxes.Texts(), QStringList{"Невозможно создать более 10 панелей инструментов."});
}

TEST_F(Customizing, OptionsButtonAddsAndRemovesResourceButtons)
{
    QToolBar& standard = Toolbar(PaneId::StandardToolbar);
    auto* options = qobject_cast<QToolButton*>(standard.widgetForAction(standard.actions().last()));
    ASSERT_TRUE(options && options->menu());
    // The options menu is filled on aboutToShow, so it is emitted before its items are read.
    emit options->menu()->aboutToShow();
    const QList<QAction*> items = options->menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), "Добавить или удалить кнопки");
    // The third entry is the shared Customize command action itself, not a copy.
    EXPECT_EQ(items[2], app->Commands().Action(Command::Customize));
    EXPECT_EQ(items[2]->text(), "Настройка...");

    // The fourth entry of the add-or-remove submenu is taken to be Cut; it starts checked because
    // Cut is on the toolbar by default. value(3) yields null when there are fewer entries, which
    // the ASSERT catches.
    QAction* cut = items[0]->menu()->actions().value(3);
    ASSERT_TRUE(cut && cut->isChecked());
    cut->toggle();
    // Pending events are run before checking, so a toolbar change queued by the toggle has taken
    // effect.
    QTest::qWait(0);
    EXPECT_FALSE(standard.actions().contains(app->Commands().Action(Command::EditCut)));
    emit options->menu()->aboutToShow();
    // The submenu is rebuilt and its entry fetched afresh instead of reusing the earlier action
    // pointer.
    options->menu()->actions()[0]->menu()->actions().value(3)->toggle();
    QTest::qWait(0);
    // Comparing with the defaults, not just checking presence, proves Cut returns to its original
    // position rather than being appended at the end.
    EXPECT_EQ(Buttons(kStandard), Manager().Model().Bars().Bar(kStandard).Defaults()) << "back in its place";
}

// Offscreen there is no platform drag; the test carries the drag to its
// drop point itself, as the platform would.
class AltDrag : public Customizing {
protected:
    // A drag runner is installed in place of the platform's drag; the mouse is pressed with the
    // given modifiers, moved five pixels past the start-drag distance and released. The runner
    // sends a drag-enter and a drop at dropAt to dropTarget, both as moves. With no target it
    // reports IgnoreAction, which is a drop outside any toolbar.
    void DragButton(int command, QWidget* dropTarget, QPoint dropAt, Qt::KeyboardModifiers held = Qt::AltModifier)
    {
        Manager().DragEditor().SetDragRunner([&](QDrag& drag) {
            if (!dropTarget)
                return Qt::IgnoreAction;
            // A drop goes where the drag last entered.
            QDragEnterEvent enter(dropAt, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dropTarget, &enter);
            QDropEvent drop(dropAt, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dropTarget, &drop);
            // The editor receives the drop's action only when the target accepted the drop; a
            // refused drop counts as ignored.
            return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
        });
        QToolBar& standard = Toolbar(PaneId::StandardToolbar);
        QWidget* button = standard.widgetForAction(app->Commands().Action(command));
        ASSERT_TRUE(button);
        const QPoint start = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, held, start);
        // Five pixels beyond the start-drag distance always crosses the threshold, whatever the
        // platform's distance is.
        QTest::mouseMove(button, start + QPoint(QApplication::startDragDistance() + 5, 0));
        QTest::mouseRelease(button, Qt::LeftButton, held, start);
        QTest::qWait(0);
    }
};

TEST_F(AltDrag, MovesAButtonWithinAndBetweenToolbarsAndRemovesItOffThem)
{
    // Wide enough for every button to show.
    app->MainFrame().resize(1400, 900);
    app->MainFrame().show();
    QTest::qWait(0);
    QToolBar& standard = Toolbar(PaneId::StandardToolbar);
    QWidget* about = standard.widgetForAction(app->Commands().Action(Command::AppAbout));
    // The drop point is the right edge of About's button, its centre plus half its width, so the
    // button lands just after About. FileNew leaves index 0, FileOpen moves up to 0, and FileNew
    // is reinserted at index 9, right after About.
    DragButton(Command::FileNew, &standard, about->geometry().center() + QPoint(about->width() / 2, 0));
    const std::vector<BarItem> moved = Buttons(kStandard);
    EXPECT_EQ(moved[0], BarItem::Command(Command::FileOpen));
    EXPECT_EQ(moved[9], BarItem::Command(Command::FileNew)) << "just after About";

    ASSERT_TRUE(Manager().CreateUserToolbar("Мои", &app->MainFrame()));
    QToolBar& mine = Toolbar(kFirstUserToolbar);
    // Dropping on the empty user toolbar moves the button rather than copying it: the standard bar
    // loses FileOpen.
    DragButton(Command::FileOpen, &mine, QPoint(2, 2));
    EXPECT_EQ(Buttons(QString::number(kFirstUserToolbar)), std::vector<BarItem>{BarItem::Command(Command::FileOpen)});
    EXPECT_FALSE(Manager().Model().Bars().Bar(kStandard).Contains(BarItem::Command(Command::FileOpen)));

    // Alt+Shift too, which window managers that take Alt+drag leave alone.
    DragButton(Command::EditCopy, nullptr, {}, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(Manager().Model().Bars().Bar(kStandard).Contains(BarItem::Command(Command::EditCopy)));
    EXPECT_FALSE(standard.actions().contains(app->Commands().Action(Command::EditCopy)));
}

TEST_F(AltDrag, WithoutAltAButtonIsClicked)
{
    app->MainFrame().show();
    bool dragged = false;
    // The runner only records whether a drag was started, so any attempt to drag would show up
    // here.
    Manager().DragEditor().SetDragRunner([&](QDrag&) {
        dragged = true;
        return Qt::IgnoreAction;
    });
    QWidget* button = Toolbar(PaneId::StandardToolbar).widgetForAction(app->Commands().Action(Command::FileNew));
    // Without a modifier, press, move and release act as a click: the runner is never called and
    // the bar keeps its defaults.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(button, QPoint(30, 3));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(30, 3));
    EXPECT_FALSE(dragged);
    EXPECT_EQ(Buttons(kStandard), Manager().Model().Bars().Bar(kStandard).Defaults());
}

TEST_F(Customizing, RestartBringsBackToolbarsKeysAndUsage)
{
    // Moves the first standard button to index 3 within the same bar.
    Manager().Model().Bars().Move(kStandard, 0, kStandard, 3);
    ASSERT_TRUE(Manager().CreateUserToolbar("Мои кнопки", &app->MainFrame()));
    const QString mine = QString::number(kFirstUserToolbar);
    Manager().Model().Bars().Edit(mine, [](CommandBar& bar) { bar.Insert(0, BarItem::Command(Command::AppAbout)); });
    Manager().Model().Shortcuts().Assign(Command::TerrainInfo, QKeySequence("Ctrl+T"));
    // Three triggers give a usage count of 3 and toggle the status bar three times, so it ends in
    // the opposite state from the one it started in.
    for (int i = 0; i < 3; ++i)
        app->Commands().Action(Command::ViewStatusBar)->trigger();
    const std::vector<BarItem> standardBefore = Buttons(kStandard);
    // Stop closes the window, which stores everything arranged above.
    Stop();

    Start();
    EXPECT_EQ(Buttons(kStandard), standardBefore);
    ASSERT_TRUE(Manager().Toolbars().Toolbar(kFirstUserToolbar));
    EXPECT_EQ(Toolbar(kFirstUserToolbar).windowTitle(), "Мои кнопки");
    EXPECT_EQ(Buttons(mine), std::vector<BarItem>{BarItem::Command(Command::AppAbout)});
    QToolBar& restored = Toolbar(kFirstUserToolbar);
    // A restored user toolbar must get its options button again, not just its saved items.
    EXPECT_TRUE(qobject_cast<QToolButton*>(restored.widgetForAction(restored.actions().last())))
        << "the options button comes back with the toolbar";
    EXPECT_EQ(app->Commands().Action(Command::TerrainInfo)->shortcut(), QKeySequence("Ctrl+T"));
    // The action is also added to the window itself; a Qt action's shortcut works only while the
    // action is on a widget.
    EXPECT_TRUE(app->MainFrame().actions().contains(app->Commands().Action(Command::TerrainInfo)));
    EXPECT_EQ(Manager().Model().Usage().Count(Command::ViewStatusBar), 3);
    EXPECT_TRUE(app->MainFrame().statusBar()->isHidden()) << "the window's own state too";
}

TEST_F(Customizing, AProfileOfAnEarlierReleaseKeepsItsMenusAndGainsTheMapMenuAndToolbar)
{
    const QString service = QStringLiteral("128/3");
    // The edit to this bar checks that an older profile's menus survive the upgrade unchanged.
    Manager().Model().Bars().Edit(service, [](CommandBar& bar) { bar.Insert(0, BarItem::Command(Command::AppAbout)); });
    const std::vector<BarItem> serviceBefore = Buttons(service);
    Stop();
    {
        // What a release without the map menu and its toolbar kept.
        QSettings settings("Tarvell", "Velmora");
        // Removing both entries leaves a profile with no record of the map menu or toolbar, so the
        // next start must add them from their defaults.
        settings.remove("Workspace/Bars/Map");
        settings.remove(QStringLiteral("Workspace/Bars/%1").arg(PaneId::MapToolbar));
    }

    Start();
    EXPECT_EQ(Buttons(service), serviceBefore);
    const QList<QAction*> map = Opened(MenuTitled("&Карта"));
    // Each plain item of the map menu definition must show; each submenu is found by its text,
    // opened, and checked for each of its items.
    for (const MenuEntry& item : MapMenu().items) {
        if (item.kind == MenuEntry::Kind::Item) {
            EXPECT_TRUE(map.contains(app->Commands().Action(item.command))) << item.text.toStdString();
        } else if (item.kind == MenuEntry::Kind::Popup) {
            const auto submenu =
                std::find_if(map.begin(), map.end(), [&](QAction* a) { return a->text() == item.text; });
            ASSERT_NE(submenu, map.end()) << item.text.toStdString();
            const QList<QAction*> shown = Opened(*qobject_cast<CustomizableMenu*>((*submenu)->menu()));
            for (const MenuEntry& subitem : item.items)
                EXPECT_TRUE(shown.contains(app->Commands().Action(subitem.command))) << subitem.text.toStdString();
        }
    }
    ASSERT_TRUE(Manager().Toolbars().Toolbar(PaneId::MapToolbar));
    EXPECT_FALSE(Toolbar(PaneId::MapToolbar).isHidden());
    EXPECT_EQ(Toolbar(PaneId::MapToolbar).windowTitle(), "Карта");
    // The ObjectList command must end up with a picture.
    EXPECT_FALSE(app->Commands().Action(Command::ObjectList)->icon().isNull());
}

// The English translation for as long as it lives.
class EnglishTexts {
public:
    // Install returns an empty string on success, so any other text fails the test. The destructor
    // puts Russian back without checking.
    EnglishTexts() { EXPECT_EQ(language_.Install(Language::English), QString()); }
    ~EnglishTexts() { language_.Install(Language::Russian); }

private:
    ProgramLanguage language_;
};

// Titles are returned with their mnemonic '&', as the menu bar holds them.
QStringList MenuBarTitles(CMainFrame& frame)
{
    QStringList titles;
    for (QAction* item : frame.findChild<QMenuBar*>()->actions())
        titles += item->text();
    return titles;
}

TEST_F(Customizing, InEnglishTheMenusPromptsAndPagesAreEnglish)
{
    // The English texts are installed between Stop and Start, so the new app builds its menus and
    // prompts with them; they stay installed until the end of the test.
    Stop();
    const EnglishTexts english;
    Start();
    EXPECT_EQ(MenuBarTitles(app->MainFrame()), QStringList({"&File", "&Edit", "&View", "&Map", "&Tools", "&Help"}));
    EXPECT_EQ(app->Commands().Action(Command::FileOpen)->statusTip(), "Open an existing map");
    Manager().OpenDialog();
    // The second tab of the customise dialog must be the toolbars page.
    EXPECT_EQ(Manager().Dialog()->findChild<QTabWidget*>()->tabText(1), "&Toolbars");
}

// What the user arranged is kept by command numbers and keys, whatever
// language the texts were in; the captions he typed stay as he typed them.
TEST_F(Customizing, AWorkspaceKeptInOneLanguageComesBackInTheOther)
{
    const QString service = QStringLiteral("128/3");
    Manager().Model().Bars().Move(kStandard, 0, kStandard, 3);
    // Gives About a caption of its own; IndexOf has to find the existing About button even though
    // the new item carries different text, and Replace swaps it in place.
    Manager().Model().Bars().Edit(kStandard, [](CommandBar& bar) {
        BarItem about = BarItem::Command(Command::AppAbout);
        about.text = "О нас";
        bar.Replace(bar.IndexOf(about), about);
    });
    Manager().Model().Bars().Edit(service, [](CommandBar& bar) { bar.Insert(0, BarItem::Command(Command::AppAbout)); });
    ASSERT_TRUE(Manager().CreateUserToolbar("Мои кнопки", &app->MainFrame()));
    Manager().Model().Shortcuts().Assign(Command::TerrainInfo, QKeySequence("Ctrl+T"));
    const std::vector<BarItem> standard = Buttons(kStandard);
    const std::vector<BarItem> serviceItems = Buttons(service);
    Stop();

    {
        // The English texts last only for this block; when it ends Russian is installed again for
        // the final start.
        const EnglishTexts english;
        Start();
        EXPECT_EQ(Buttons(kStandard), standard);
        EXPECT_EQ(Buttons(service), serviceItems);
        EXPECT_EQ(Toolbar(PaneId::StandardToolbar).windowTitle(), "Standard");
        EXPECT_TRUE(Opened(MenuTitled("&Tools")).contains(app->Commands().Action(Command::AppAbout)));
        EXPECT_EQ(Toolbar(kFirstUserToolbar).windowTitle(), "Мои кнопки");
        EXPECT_EQ(app->Commands().Action(Command::TerrainInfo)->shortcut(), QKeySequence("Ctrl+T"));
        // A shortcut assigned under English must survive a restart in Russian too.
        Manager().Model().Shortcuts().Assign(Command::MapInfo, QKeySequence("Ctrl+Shift+I"));
        Stop();
    }

    Start();
    EXPECT_EQ(Buttons(kStandard), standard);
    EXPECT_EQ(Buttons(service), serviceItems);
    EXPECT_EQ(Toolbar(PaneId::StandardToolbar).windowTitle(), "Стандартный");
    EXPECT_TRUE(Opened(MenuTitled("&Сервис")).contains(app->Commands().Action(Command::AppAbout)));
    // contains is used because MapInfo may carry more than one shortcut.
    EXPECT_TRUE(app->Commands().Action(Command::MapInfo)->shortcuts().contains(QKeySequence("Ctrl+Shift+I")));
}

// A solid image of the given size saved as BMP bytes in memory. At 18208 by 15 in 24-bit colour
// each row is 54624 bytes, 819360 for the pixels alone, already over 819200.
QByteArray Bitmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A strip is taken when its height is 15 and its width a whole multiple of 16: 48 gives three
// images, 40 gives none.
TEST(UserImages, AStripOf16By15ImagesUpToTheLimitIsTaken)
{
    TestFiles files;
    const struct {
        const char* name;
        QByteArray bytes;
        int images;
    } cases[] = {
        {"three images", Bitmap(48, 15), 3},
        {"not a whole image wide", Bitmap(40, 15), 0},
        {"too tall", Bitmap(16, 16), 0},
        {"larger than 819,200 bytes", Bitmap(18208, 15), 0},
        {"not a picture", QByteArray(100, 'x'), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserImages::Load(files.Write("UserImages.bmp", c.bytes)).Count(), c.images) << c.name;
    EXPECT_EQ(UserImages::Load(files.Path("Missing.bmp")).Count(), 0);
    // An empty name gives the test directory itself, which must load as nothing.
    EXPECT_EQ(UserImages::Load(files.Path("")).Count(), 0) << "a directory";
}

TEST(UserImages, AreLookedForInTheCurrentDirectory)
{
    TestFiles files;
    files.Write("UserImages.bmp", Bitmap(32, 15));
    const QString before = QDir::currentPath();
    // The same start is run with the current directory set to the test files and then to the
    // program's directory; only the first finds the 32-wide strip, giving two images.
    for (const bool inCurrentDirectory : {true, false}) {
        QDir::setCurrent(inCurrentDirectory ? files.Path("") : QCoreApplication::applicationDirPath());
        // Settings are cleared each round so neither start is affected by the one before.
        QSettings("Tarvell", "Velmora").clear();
        CVelmoraApp app;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(app.MainFrame().Customization().Model().Images().Count(), inCurrentDirectory ? 2 : 0);
        app.MainFrame().close();
    }
    QDir::setCurrent(before);
}

TEST(UserImageEditor, WhatIsDrawnOrImportedIsSavedPixelForPixel)
{
    TestFiles files;
    const QString path = files.Path("UserImages.bmp");
    Customization customization;
    // The file does not exist yet, so the store starts empty with the path it will write to.
    customization.SetImages(UserImages::Load(path), path);

    UserImageEditor editor({});
    editor.show();
    editor.SetColour(Qt::red);
    const auto press = [&](Qt::Key key) { QTest::keyClick(editor.focusWidget(), key); };
    // Space applies the current tool at the keyboard cursor, and the arrow keys move the cursor
    // one pixel.
    press(Qt::Key_Space); // the pencil at the top-left pixel
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    editor.SetColour(Qt::blue);
    editor.SetFillTool(true);
    press(Qt::Key_Down);
    press(Qt::Key_Space); // the white rest turns blue
    QString error;
    // Storing at -1 adds a new image and returns its index, 0 here and 1 for the second.
    EXPECT_EQ(customization.StoreImage(-1, editor.Image(), error), 0) << error.toStdString();

    // A 32 by 30 picture, twice the image size; after import the saved image must be green at both
    // far corners.
    QImage green(32, 30, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(files.Path("green.png")));
    UserImageEditor importer({});
    ASSERT_TRUE(importer.Import(files.Path("green.png")));
    EXPECT_EQ(customization.StoreImage(-1, importer.Image(), error), 1) << error.toStdString();

    // Loading the file afresh proves both images were written to disk.
    const UserImages saved = UserImages::Load(path);
    ASSERT_EQ(saved.Count(), 2) << "kept in the file, for the next start";
    const struct {
        int image;
        QPoint pixel;
        QColor colour;
    } pixels[] = {
        {0, {0, 0}, Qt::red},    {0, {1, 0}, Qt::red},   {0, {1, 1}, Qt::blue},
        {0, {15, 14}, Qt::blue}, {1, {0, 0}, Qt::green}, {1, {15, 14}, Qt::green},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(saved.Image(p.image).pixelColor(p.pixel), p.colour)
            << p.image << " " << p.pixel.x() << "," << p.pixel.y();
}

TEST(UserImageEditor, TabFollowsTheLayoutAndThePaletteMarksTheColour)
{
    UserImageEditor editor({});
    editor.show();
    QStringList order;
    QWidget* widget = editor.focusWidget();
    // Walks eight tab stops, naming each widget by its accessible name or else by its button text;
    // widgets without tab focus are skipped.
    for (int stop = 0; stop < 8; ++stop) {
        order += widget->accessibleName().isEmpty() ? qobject_cast<QAbstractButton*>(widget)->text()
                                                    : widget->accessibleName();
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
    }
    EXPECT_EQ(order, (QStringList{"Значок пользователя", "&Карандаш", "&Заливка", "&Другой цвет...", "&Очистить",
                                  "И&мпорт...", "Чёрный", "Тёмно-красный"}));

    const auto marked = [&] {
        QStringList checked;
        // Palette swatches are checkable push buttons; the one matching the current colour is
        // checked, and a colour not in the palette checks none.
        for (const QPushButton* swatch : editor.findChildren<QPushButton*>()) {
            if (swatch->isChecked())
                checked += swatch->accessibleName();
        }
        return checked;
    };
    EXPECT_EQ(marked(), QStringList{"Чёрный"}) << "the colour it starts with";
    editor.SetColour(Qt::red);
    EXPECT_EQ(marked(), QStringList{"Красный"});
    editor.SetColour(QColor(1, 2, 3));
    EXPECT_EQ(marked(), QStringList()) << "a colour of the user's own";
}

// What a file holds, or what it is when it is not a regular file (which is
// not opened).
QByteArray Contents(const QString& path)
{
    // A path that is not a regular file is never opened: opening a FIFO for reading would block
    // until something writes to it.
    if (!QFileInfo(path).isFile())
        return QFileInfo(path).exists() ? "not a regular file" : "nothing";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "unreadable";
}

// A user-image file that cannot be taken is passed over at start, yet it is
// the user's: the dialog says why, and drawing an image leaves it as it is.
TEST(UserImages, AFileThatCannotBeLoadedIsToldAndNeverOverwritten)
{
    // Each case deletes the file first, since mkfifo fails on a path that already exists.
    TestFiles files;
    const QString path = files.Path("UserImages.bmp");
    const struct {
        const char* name;
        std::function<void()> make;
        QString reason;
    } cases[] = {
        {"larger than 819,200 bytes", [&] { files.Write("UserImages.bmp", Bitmap(18208, 15)); },
         "Он больше 819200 байт."},
        {"images of the wrong size", [&] { files.Write("UserImages.bmp", Bitmap(48, 16)); },
         "Это не полоса значков 16 x 15 точек."},
        {"not a picture", [&] { files.Write("UserImages.bmp", QByteArray(100, 'x')); },
         "Это не полоса значков 16 x 15 точек."},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, "Это не обычный файл."},
    };
    QImage red(UserImages::kWidth, UserImages::kHeight, QImage::Format_RGB32);
    red.fill(Qt::red);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        c.make();
        // The contents are captured before loading, so the final comparison proves nothing was
        // written.
        const QByteArray before = Contents(path);
        const QString problem = "Файл значков «" + path + "» не прочитан. " + c.reason
                                + " Он оставлен как есть: новые значки в него не записываются.";
        QString loadProblem;
        UserImages images = UserImages::Load(path, &loadProblem);
        EXPECT_EQ(images.Count(), 0);
        EXPECT_EQ(loadProblem, problem);

        Customization customization;
        // The load problem is handed to the customisation together with the empty images, so both
        // the dialog and StoreImage can report it.
        customization.SetImages(std::move(images), path, loadProblem);
        const ButtonImageDialog dialog(QIcon(), customization, -1, nullptr);
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(), problem);
        QString error;
        // Storing refuses with nullopt and gives the load problem as its error, leaving the image
        // count at zero.
        EXPECT_EQ(customization.StoreImage(-1, red, error), std::nullopt);
        EXPECT_EQ(error, problem);
        EXPECT_EQ(customization.Images().Count(), 0);
        EXPECT_EQ(Contents(path), before);
    }
}

// Only a regular file is imported: a FIFO would hold the window in its open.
TEST(UserImageEditor, ImportReadsRegularFilesOnlyAndSaysWhy)
{
    TestFiles files;
    ASSERT_EQ(mkfifo(QFile::encodeName(files.Path("pipe.png")).constData(), 0600), 0);
    // A directory named like a picture, so the name alone cannot decide the case.
    QDir().mkpath(files.Path("folder.png"));
    const struct {
        const char* name;
        QString reason;
    } cases[] = {
        {"pipe.png", "Это не обычный файл."},
        {"folder.png", "Это папка, а не файл."},
        {"missing.png", "Нет такого файла или папки."},
        {"text.png", "Это не картинка, или её формат не поддерживается."},
    };
    files.Write("text.png", "no picture here");
    UserImageEditor editor({});
    for (const auto& c : cases) {
        // A fresh watcher for each case keeps the messages of earlier cases out of the comparison.
        MessageBoxWatcher boxes;
        EXPECT_FALSE(editor.Import(files.Path(c.name))) << c.name;
        EXPECT_EQ(boxes.Texts(), QStringList{"Не удалось прочитать рисунок «" + files.Path(c.name) + "»: " + c.reason});
    }
}

} // namespace
