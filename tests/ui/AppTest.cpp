// The window as a user drives it: opening maps, the caption, the menus and
// shortcuts, the recent files, dropping files, the context menu.

#include "MapFixtures.h"
#include "TestFiles.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/VelmoraApp.h"
#include "map/VelmoraDoc.h"
#include "render/VelmoraView.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

const QByteArray kMap = EncodeMapFile(40, 30, GenerateTerrain(40, 30, 4));

// Answers every message box shown while it lives, keeping their texts.
class MessageBoxWatcher {
public:
    MessageBoxWatcher()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    const QStringList& Texts() const { return texts_; }

private:
    void Poll()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts_ += box->text();
            box->accept();
        }
    }
    QTimer timer_;
    QStringList texts_;
};

class Window : public ::testing::Test {
protected:
    Window()
    {
        QSettings("Tarvell", "Velmora").clear();
        app = std::make_unique<CVelmoraApp>();
        EXPECT_TRUE(app->InitInstance(CommandLine{}));
    }

    ~Window() override { app->MainFrame().close(); }

    QString Write(const QString& name, const QByteArray& bytes = kMap) { return files.Write(name, bytes); }

    QAction* Command(int command) { return app->Commands().Action(command); }

    CVelmoraView& View() { return *app->MainFrame().findChild<CVelmoraView*>(); }

    TestFiles files;
    std::unique_ptr<CVelmoraApp> app;
};

TEST_F(Window, CaptionNamesTheDocument)
{
    EXPECT_EQ(app->MainFrame().windowTitle(), "Velmora - Без названия");
    EXPECT_TRUE(app->OpenMap(Write("Archipelago.mp2")));
    EXPECT_EQ(app->MainFrame().windowTitle(), "Velmora - Archipelago.mp2");
    EXPECT_TRUE(app->Document().readyToDraw);
}

TEST_F(Window, FailedOpensTellWhyAndResetTheDocument)
{
    ASSERT_TRUE(app->OpenMap(Write("Good.mp2")));
    QByteArray otherMagic = kMap;
    otherMagic[0] = 'Z';
    const struct {
        QString name;
        QByteArray bytes;
        bool opens;
        QString message;
        QString caption;
    } cases[] = {
        {"Other.mp2", otherMagic, true, {}, "Velmora - Other.mp2"},
        {"Empty.mp2", {}, true, {}, "Velmora - Empty.mp2"},
        {"Short.mp2", kMap.left(200), false, "Непредусмотренный формат файла.", "Velmora - Без названия"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(app->OpenMap(Write("Good.mp2")));
        MessageBoxWatcher boxes;
        EXPECT_EQ(app->OpenMap(Write(c.name, c.bytes)), c.opens) << c.name.toStdString();
        EXPECT_EQ(boxes.Texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(app->MainFrame().windowTitle(), c.caption);
        EXPECT_FALSE(app->Document().readyToDraw) << "nothing to draw after " << c.name.toStdString();
    }

    MessageBoxWatcher boxes;
    EXPECT_FALSE(app->OpenMap(files.Path("Missing.mp2")));
    EXPECT_EQ(boxes.Texts(), QStringList{"Нет такого файла или папки."}) << "the window speaks Russian";
}

TEST_F(Window, SecondMapStartsAtTheTopLeft)
{
    app->MainFrame().resize(400, 300);
    ASSERT_TRUE(app->OpenMap(Write("First.mp2")));
    View().horizontalScrollBar()->setValue(300);
    View().verticalScrollBar()->setValue(200);
    ASSERT_TRUE(app->OpenMap(Write("Second.mp2", EncodeMapFile(50, 60, GenerateTerrain(50, 60, 1)))));
    EXPECT_EQ(View().horizontalScrollBar()->value(), 0);
    EXPECT_EQ(View().verticalScrollBar()->value(), 0);
}

TEST_F(Window, MenusMatchTheResources)
{
    QMenuBar* bar = app->MainFrame().findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    const QList<QAction*> popups = bar->actions();
    ASSERT_EQ(popups.size(), static_cast<int>(MainMenu().size()));
    for (std::size_t i = 0; i < MainMenu().size(); ++i) {
        const MenuEntry& popup = MainMenu()[i];
        EXPECT_EQ(popups[static_cast<int>(i)]->text(), popup.text);
        QMenu* menu = popups[static_cast<int>(i)]->menu();
        // Every command of the resource stands in the menu under its text.
        for (const MenuEntry& item : popup.items) {
            if (item.kind != MenuEntry::Kind::Item || item.command == Command::FirstRecentFile)
                continue;
            QAction* action = Command(item.command);
            EXPECT_TRUE(menu->actions().contains(action)) << item.text.toStdString();
            EXPECT_EQ(action->text(), item.text.section('\t', 0, 0));
            const QString hint = item.text.section('\t', 1);
            if (!hint.isEmpty()) {
                EXPECT_EQ(action->shortcut().toString(), hint);
            }
        }
    }
    EXPECT_EQ(Command(Command::EditUndo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Z"), QKeySequence("Alt+Backspace")}));
    EXPECT_EQ(Command(Command::PreviousPane)->shortcuts(), QList<QKeySequence>{QKeySequence("Shift+F6")});
    EXPECT_EQ(Command(Command::FileOpen)->statusTip(), "Открытие существующей карты");
}

TEST_F(Window, CommandsWithoutAHandlerAreGreyedAndDoNothing)
{
    for (int command : {Command::EditUndo, Command::EditCut, Command::EditCopy, Command::EditPaste, Command::FileSave,
                        Command::NextPane, Command::PreviousPane})
        EXPECT_FALSE(Command(command)->isEnabled()) << command;
    for (int command :
         {Command::FileNew, Command::FileOpen, Command::AppAbout, Command::AppExit, Command::ViewStatusBar})
        EXPECT_TRUE(Command(command)->isEnabled()) << command;
    EXPECT_FALSE(Command(Command::FileSaveAs)->isEnabled()) << "no map shown";
    ASSERT_TRUE(app->OpenMap(Write("Map.mp2")));
    EXPECT_TRUE(Command(Command::FileSaveAs)->isEnabled());
}

TEST_F(Window, RecentFilesNewestFirstNineAtMost)
{
    EXPECT_EQ(Command(Command::FirstRecentFile)->text(), "Последняя карта");
    EXPECT_FALSE(Command(Command::FirstRecentFile)->isEnabled());
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths += Write(QString("Map%1.mp2").arg(i));
        ASSERT_TRUE(app->OpenMap(paths.last()));
    }
    for (int i = 0; i < 9; ++i) {
        QAction* entry = Command(Command::FirstRecentFile + i);
        EXPECT_TRUE(entry->isVisible());
        EXPECT_TRUE(entry->text().startsWith(QString("&%1 ").arg(i + 1)));
        EXPECT_TRUE(entry->text().endsWith(QString("Map%1.mp2").arg(9 - i))) << entry->text().toStdString();
        EXPECT_LE(entry->text().size(), 3 + 30);
    }

    // A file that has gone shows why and leaves the list.
    QFile::remove(paths[5]);
    MessageBoxWatcher boxes;
    Command(Command::FirstRecentFile + 4)->trigger();
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(Command(Command::FirstRecentFile + 4)->text().endsWith("Map4.mp2"));
    EXPECT_FALSE(Command(Command::FirstRecentFile + 8)->isVisible());
}

TEST_F(Window, DroppedFilesOpenLikeFileOpen)
{
    const QString path = Write("Dropped.hxc");
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    app->MainFrame().show();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&app->MainFrame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&app->MainFrame(), &drop);
    EXPECT_EQ(app->MainFrame().windowTitle(), "Velmora - Dropped.hxc");
}

TEST_F(Window, RightClickOpensTheEditMenuWithItsItemsGreyed)
{
    app->MainFrame().show();
    QTest::mouseRelease(View().viewport(), Qt::RightButton, {}, QPoint(10, 20));
    QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->actions().size(), 3);
    for (QAction* item : popup->actions())
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    popup->close();
}

TEST_F(Window, StatusBarShowsReadyAndCanBeHidden)
{
    app->MainFrame().show();
    QStatusBar* bar = app->MainFrame().statusBar();
    EXPECT_TRUE(bar->currentMessage().isEmpty());
    EXPECT_TRUE(bar->findChild<QLabel*>() && bar->findChild<QLabel*>()->text() == "Готово");
    Command(Command::ViewStatusBar)->trigger();
    EXPECT_FALSE(bar->isVisible());
    app->Commands().UpdateStates();
    EXPECT_FALSE(Command(Command::ViewStatusBar)->isChecked());
}

} // namespace
