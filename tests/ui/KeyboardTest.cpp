// Every command and every customisation action from the keyboard alone: the
// keys go to the real widgets (the menu bar, the open menu, the focused
// button), as a user types them.

#include "ResourceIds.h"
#include "ui/collection/CollectionPane.h"
#include "ui/commands/CommandTable.h"
#include "ui/customize/BarKeyEditor.h"
#include "ui/customize/ButtonImageDialog.h"
#include "ui/customize/CustomizableMenu.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/CustomizeDialog.h"
#include "ui/customize/MenuHost.h"
#include "ui/customize/ToolbarHost.h"
#include "ui/customize/UserImageEditor.h"
#include "ui/shell/VelmoraApp.h"
#include "ui/window/MainFrame.h"
#include "ui/window/VelmoraView.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One key as the user presses it; `text` is what it types, for mnemonics.
struct Key {
    // A Qt key code, or for Alt and Letter the character's code itself.
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
};

const Key kDown{Qt::Key_Down};
const Key kUp{Qt::Key_Up};
const Key kReturn{Qt::Key_Return};
const Key kSpace{Qt::Key_Space, Qt::NoModifier, " "};
const Key kCtrlDown{Qt::Key_Down, Qt::ControlModifier};
// Alt sends the letter's own code with no text. Letter sends the upper-case code and the typed
// letter as text, which menus match their mnemonics against.
Key Alt(QChar letter) { return {letter.unicode(), Qt::AltModifier}; }
Key Letter(QChar letter) { return {letter.toUpper().unicode(), Qt::NoModifier, QString(letter)}; }

// Bars are looked up by a string key, the decimal id of the pane.
const QString kStandard = QString::number(PaneId::StandardToolbar);

// The widgets shown under `root` that the keyboard reaches and a screen
// reader would meet without a name, by class and parent's class.
QStringList Nameless(const QWidget& root)
{
    QStringList nameless;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        // Controls that Tab cannot reach, that hand their focus to a proxy, or that are hidden are
        // skipped, so a dialog page is checked only while it is shown.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() || !widget->isVisible())
            continue;
        // A combo box is named by its label, not by the choice it shows.
        const bool named = qobject_cast<QComboBox*>(widget)
                               ? !widget->accessibleName().isEmpty()
                               : !QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty();
        // Each entry reads like "QToolButton in QToolBar", enough to find the control in the
        // failure message.
        if (!named)
            nameless += QStringLiteral("%1 in %2")
                            .arg(widget->metaObject()->className(), widget->parentWidget()->metaObject()->className());
    }
    return nameless;
}

// Each test gets its own application, started as if for the first time, with some commands
// replaced by handlers that only record their id in `executed`.
class Keyboard : public ::testing::Test {
protected:
    Keyboard() { Start(); }
    ~Keyboard() override
    {
        // Windows are closed before the application object is destroyed, so no top-level window
        // outlives it.
        QApplication::closeAllWindows();
        app.reset();
    }

    // A first start, with no command used yet.
    void Start()
    {
        // Start can be called again inside one test, so a running application is shut down first
        // in the same order as in the destructor.
        if (app) {
            QApplication::closeAllWindows();
            app.reset();
        }
        // Clearing the stored settings drops customised bars and the record of used commands,
        // which would otherwise change which menu items are shown.
        QSettings("Tarvell", "Velmora").clear();
        app = std::make_unique<CVelmoraApp>();
        EXPECT_TRUE(app->InitInstance());
        frame().resize(1400, 900);
        frame().show();
        frame().activateWindow();
        // Keys are sent to the focus widget or the frame, so the frame must be active before any
        // case types.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame()));
        // Each command tells that it ran instead of opening its dialog.
        for (const int command : {Command::TerrainInfo, Command::FileSaveAs, Command::FilePrintPreview,
                                  Command::FilePrintSetup, Command::NextMap})
            app->Commands().SetHandler(command, [this, command] { executed += command; });
    }

    CMainFrame& frame() { return app->MainFrame(); }
    CustomizationManager& manager() { return frame().Customization(); }
    std::vector<BarItem> Buttons(const QString& key) { return manager().Model().Bars().Bar(key).Items(); }

    // Each key goes where the keyboard is: the open menu, else the focused
    // widget, else the window.
    void Type(const std::vector<Key>& keys)
    {
        // The target is found again for every key, because one key can open a popup that must
        // receive the next.
        for (const Key& key : keys) {
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget() ? QApplication::focusWidget() : &frame();
            QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key.key), key.text, key.modifiers);
            // Processing posted events after each key lets a menu open or close before the next
            // key is sent.
            QTest::qWait(0);
        }
    }

    // Shift+F10 on the Save button, back in the window from the dialog.
    void AskForTheMenuOfSave()
    {
        frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
        QToolButton* save = StandardButton(Command::FileSave);
        // The button exists before the toolbar has laid it out, and it can take the focus only
        // once it is visible.
        ASSERT_TRUE(QTest::qWaitFor([&] { return save->isVisible(); }));
        save->setFocus();
        Type({{Qt::Key_F10, Qt::ShiftModifier}});
    }

    // A button is found by its action's data, the command id, and nullptr means the command is not
    // on the standard toolbar.
    QToolButton* StandardButton(int command)
    {
        QToolBar& toolbar = *manager().Toolbars().Toolbar(PaneId::StandardToolbar);
        for (QAction* action : toolbar.actions()) {
            if (action->data() == command)
                return qobject_cast<QToolButton*>(toolbar.widgetForAction(action));
        }
        return nullptr;
    }

    std::unique_ptr<CVelmoraApp> app;
    QList<int> executed;
};

TEST_F(Keyboard, PersonalisedMenusExpandFromTheKeyboard)
{
    const struct {
        const char* name;
        std::vector<Key> keys;
        int command;
    } cases[] = {
        // Alt+С is also Справка's: a second Alt+С in a row goes there, so
        // the cases of Сервис do not follow each other.
        // Expanded, the menu selects the first item that was hidden.
        {"Return on the expand item", {Alt(u'С'), kReturn, kReturn}, Command::TerrainInfo},
        {"Ctrl+Down anywhere in the menu", {Alt(u'Ф'), kDown, kCtrlDown, kReturn}, Command::FileSaveAs},
        {"Space on the expand item", {Alt(u'С'), kDown, kSpace, kReturn}, Command::TerrainInfo},
        {"the expand item reached from the top", {Alt(u'Ф'), kUp, kReturn, kReturn}, Command::FileSaveAs},
        {"a letter after expanding", {Alt(u'Ф'), kCtrlDown, Letter(u'т')}, Command::FilePrintSetup},
    };
    for (const auto& c : cases) {
        executed.clear();
        // Restarting per case means every case begins with collapsed personalised menus and no
        // earlier command recorded.
        Start();
        Type(c.keys);
        EXPECT_EQ(executed, QList<int>{c.command}) << c.name;
        // Running the command must also close the menu.
        EXPECT_FALSE(QApplication::activePopupWidget()) << c.name;
    }
}

TEST_F(Keyboard, TheDelayedExpansionKeepsTheItemSelectedAndItsPrompt)
{
    // With a 20 ms delay the menu expands while an item is already selected, which is the moment
    // these checks probe.
    manager().Menus().SetExpandDelay(std::chrono::milliseconds(20));
    QAction* open = app->Commands().Action(Command::FileOpen);
    const struct {
        const char* name;
        std::function<void(CustomizableMenu&)> select;
    } cases[] = {
        {"chosen by key", [this](CustomizableMenu&) { Type({kDown}); }},
        {"under the pointer",
         [open](CustomizableMenu& menu) { QTest::mouseMove(&menu, menu.actionGeometry(open).center()); }},
    };
    for (const auto& c : cases) {
        Type({Alt(u'Ф')});
        auto* menu = qobject_cast<CustomizableMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << c.name;
        c.select(*menu);
        ASSERT_EQ(menu->activeAction(), open) << c.name;
        // Marked items appear once the delayed expansion has happened, and the checks after it
        // look at the rebuilt menu.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->MarkedItems().isEmpty(); })) << c.name;
        EXPECT_EQ(menu->activeAction(), open) << c.name;
        // The status bar must still show the selected command's tip after expansion.
        EXPECT_EQ(frame().statusBar()->currentMessage(), open->statusTip()) << c.name;
        menu->close();
    }
}

TEST_F(Keyboard, InEditModeGreyedItemsAreSelectedAndStaySelectedAsTheyMove)
{
    manager().OpenDialog();
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    const QString edit = QString::number(MenuId::Main) + "/1";
    const std::vector<BarItem> before = Buttons(edit);
    ASSERT_EQ(before.size(), 5u) << "Отменить, a separator, Вырезать, Копировать, Вставить";
    Type({Alt(u'П'), kDown});
    auto* menu = qobject_cast<CustomizableMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QAction* cut = app->Commands().Action(Command::EditCut);
    ASSERT_FALSE(cut->isEnabled());
    EXPECT_EQ(menu->activeAction(), cut);
    // Each Ctrl+Down moves Вырезать one place down: from index 2 to 3, past Копировать, and then
    // to 4, past Вставить, to the end.
    const std::vector<BarItem> once{before[0], before[1], before[3], before[2], before[4]};
    const std::vector<BarItem> twice{before[0], before[1], before[3], before[4], before[2]};
    for (const auto& moved : {once, twice}) {
        Type({kCtrlDown});
        QTest::qWait(0);
        EXPECT_EQ(Buttons(edit), moved);
        // Cut is disabled, yet in edit mode it stays the active item after each move.
        EXPECT_EQ(menu->activeAction(), cut) << "the moved item stays selected";
    }
    menu->close();
}

TEST_F(Keyboard, MapSteppingKeysLeaveAFocusedButtonAlone)
{
    QToolButton* actualSize = nullptr;
    for (auto* button : frame().findChildren<QToolButton*>()) {
        if (button->defaultAction() == app->Commands().Action(Command::ZoomFirstLevel))
            actualSize = button;
    }
    ASSERT_TRUE(actualSize);
    bool clicked = false;
    QObject::connect(actualSize, &QToolButton::clicked, [&] { clicked = true; });
    actualSize->setFocus();
    // Space on a focused button clicks it, and must not also step to the next map.
    Type({kSpace});
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(executed.isEmpty()) << "the next map did not open";

    // With the focus on the map, the same Space is taken as the step to the next map.
    frame().centralWidget()->setFocus();
    Type({kSpace});
    EXPECT_EQ(executed, QList<int>{Command::NextMap}) << "the map view steps on";
}

TEST_F(Keyboard, ButtonsAreArrangedByKeyInEditMode)
{
    manager().OpenDialog();
    // From the dialog to the window, as with Alt+Tab.
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    const std::vector<BarItem> defaults = Buttons(kStandard);
    const auto without = [&](int command) {
        std::vector<BarItem> items = defaults;
        std::erase(items, BarItem::Command(command));
        return items;
    };
    std::vector<BarItem> openFirst = defaults;
    // New is first and Open second, so moving New one place right gives this order.
    std::swap(openFirst[0], openFirst[1]);
    const struct {
        const char* name;
        int focused;
        Key key;
        std::vector<BarItem> buttons;
        int focusedAfter;
    } cases[] = {
        {"Ctrl+Right moves it on", Command::FileNew, {Qt::Key_Right, Qt::ControlModifier}, openFirst, Command::FileNew},
        {"Ctrl+Left moves it back", Command::FileNew, {Qt::Key_Left, Qt::ControlModifier}, defaults, Command::FileNew},
        {"Space does not carry out its command", Command::FileNew, kSpace, defaults, Command::FileNew},
        {"Delete removes it", Command::FileOpen, {Qt::Key_Delete}, without(Command::FileOpen), Command::FileSave},
    };
    // The cases run in order on one bar: the second undoes the first, and only the last changes
    // the bar for good.
    for (const auto& c : cases) {
        QToolButton* button = StandardButton(c.focused);
        ASSERT_TRUE(button) << c.name;
        // The toolbar shows its buttons once it has laid them out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); })) << c.name;
        button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), button) << c.name;
        Type({c.key});
        EXPECT_EQ(Buttons(kStandard), c.buttons) << c.name;
        const auto* focused = qobject_cast<QToolButton*>(QApplication::focusWidget());
        EXPECT_TRUE(focused && focused->defaultAction()->data() == c.focusedAfter) << c.name;
    }
}

TEST_F(Keyboard, TheMapAndTheToolbarButtonsShowWhereTheFocusIs)
{
    manager().OpenDialog(); // the buttons take the focus while arranged
    frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    auto* view = frame().findChild<CVelmoraView*>();
    QToolButton* open = StandardButton(Command::FileOpen);
    ASSERT_TRUE(view && open);
    ASSERT_TRUE(QTest::qWaitFor([&] { return open->isVisible(); }));
    const QColor highlight = frame().palette().color(QPalette::Highlight);
    const struct {
        const char* name;
        QWidget* focused;
        QWidget* painted;
    } cases[] = {
        {"the map", view, view->viewport()},
        {"a toolbar button", open, open},
    };
    for (const auto& c : cases) {
        // The focus is moved away first, so the following setFocus is a real focus change with a
        // Tab reason.
        QWidget* elsewhere = c.focused == view ? static_cast<QWidget*>(open) : view;
        elsewhere->setFocus();
        c.focused->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(c.focused->hasFocus()) << c.name;
        // The pixel at (1, 1) lies on the focus frame, and it must be the palette's highlight
        // while the widget has the focus.
        EXPECT_EQ(c.painted->grab().toImage().pixelColor(1, 1), highlight) << c.name;
        elsewhere->setFocus();
        EXPECT_NE(c.painted->grab().toImage().pixelColor(1, 1), highlight) << c.name << " without the focus";
    }
}

TEST_F(Keyboard, ShiftF10OnTheMapOpensItsContextMenu)
{
    frame().findChild<CVelmoraView*>()->setFocus();
    Type({{Qt::Key_F10, Qt::ShiftModifier}});
    auto* menu = qobject_cast<CustomizableMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Key(), QString::number(MenuId::EditContext));
    menu->close();
}

TEST_F(Keyboard, EveryFocusableControlHasAName)
{
    auto* collection = frame().findChild<CollectionPane*>();
    ASSERT_TRUE(collection);
    // The collection pane is shown first so that its controls are visible and counted.
    if (!collection->isVisible())
        app->Commands().Action(Command::ShowCollection)->trigger();
    QStringList nameless = Nameless(frame());
    manager().OpenDialog(); // the toolbar buttons take the focus while arranged
    nameless += Nameless(frame());
    CustomizeDialog& dialog = *manager().Dialog();
    // Each page is made current in turn because hidden controls are skipped.
    for (int page = 0; page < dialog.Pages().count(); ++page) {
        dialog.Pages().setCurrentIndex(page);
        nameless += Nameless(dialog);
    }
    // The picture dialog and the image editor are shown on their own, so their controls are
    // checked too.
    ButtonImageDialog images(QIcon(), manager().Model(), BarItem::kCommandPicture, &frame());
    images.show();
    nameless += Nameless(images);
    UserImageEditor editor({}, &frame());
    editor.show();
    nameless += Nameless(editor);
    EXPECT_EQ(nameless, QStringList()) << nameless.join(", ").toStdString();
}

TEST_F(Keyboard, ShiftF10OpensTheButtonMenuInEditMode)
{
    manager().OpenDialog();
    QStringList shown;
    QTimer watch;
    // The check runs from a timer every 10 ms. If the menu runs its own event loop, the check
    // still fires there, records the items and closes the menu, letting the test go on.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* item : menu->actions())
                shown += item->text();
            menu->close();
        }
    });
    watch.start(10);
    AskForTheMenuOfSave();
    // 50 ms leaves several ticks for the menu to open and be read.
    QTest::qWait(50);
    EXPECT_TRUE(shown.contains("Начать &группу")) << shown.join('|').toStdString();
    EXPECT_TRUE(shown.contains("Изменить зна&чок..."));
}

TEST_F(Keyboard, TheKeyboardComesBackToTheButtonFromItsPictureDialog)
{
    manager().OpenDialog();
    bool dialogShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // The timer first accepts the picture dialog if it is up, and otherwise types ч into the
        // open menu, the mnemonic of Изменить зна&чок....
        if (auto* dialog = qobject_cast<ButtonImageDialog*>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->accept();
        } else if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QTest::sendKeyEvent(QTest::Click, menu, static_cast<Qt::Key>(u'Ч'), QStringLiteral("ч"), Qt::NoModifier);
        }
    });
    watch.start(10);
    AskForTheMenuOfSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShown; }));
    // The choice builds the toolbar again, the button included.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const auto* focused = qobject_cast<QToolButton*>(QApplication::focusWidget());
        return focused && focused->defaultAction()->data() == Command::FileSave;
    }));
}

TEST_F(Keyboard, TheCommandsPageAddsTheSelectedCommandWhereTheUserChooses)
{
    const std::optional<int> mine = manager().CreateUserToolbar("Мои", &frame());
    ASSERT_TRUE(mine);
    const QString key = QString::number(*mine);
    manager().OpenDialog();
    CustomizeDialog& dialog = *manager().Dialog();
    QWidget* page = dialog.Pages().widget(0);
    // The page must hold two lists, and the second one is the command list.
    auto lists = page->findChildren<QListWidget*>();
    ASSERT_EQ(lists.size(), 2);
    QListWidget& commands = *lists[1];
    auto* targets = page->findChildren<QComboBox*>().value(0);
    auto* place = page->findChildren<QComboBox*>().value(1);
    QPushButton* add = nullptr;
    for (auto* button : page->findChildren<QPushButton*>()) {
        if (button->text() == "&Добавить")
            add = button;
    }
    ASSERT_TRUE(targets && place && add);
    targets->setCurrentIndex(targets->findData(key));
    ASSERT_EQ(targets->currentText(), "Панель «Мои»");

    // Adds the command in `row` at the place choice `where` by pressing Return on the focused Add
    // button, and returns the selected command's text for the final comparison.
    const auto addRow = [&](int row, int where) {
        commands.setCurrentRow(row);
        place->setCurrentIndex(where);
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Return);
        return commands.currentItem()->text();
    };
    // Both first and second use place choice 0 and end up in the order they were added, the second
    // after the first.
    const QString first = addRow(0, 0);
    const QString second = addRow(1, 0);
    // After the selected item: the first button, chosen by key.
    manager().KeyEditor().Select(key, 0);
    const QString third = addRow(2, 1);
    QStringList names;
    for (const BarItem& item : Buttons(key))
        names += manager().Catalogue().Name(item.id);
    // The third goes after button 0, so the order is [first, third, second].
    EXPECT_EQ(names, (QStringList{first, third, second}));
}

} // namespace
