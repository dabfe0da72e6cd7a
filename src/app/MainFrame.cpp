#include "app/MainFrame.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "framework/CommandHints.h"
#include "framework/CommandTable.h"
#include "framework/FilePaths.h"
#include "framework/LockIndicators.h"
#include "framework/MenuBuilder.h"
#include "framework/RecentFileList.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

const QColor kButtonFace(192, 192, 192);
const QString kWorkspaceGroup = QStringLiteral("Workspace");

QStringList LocalFiles(const QMimeData* mime)
{
    QStringList paths;
    for (const QUrl& url : mime->urls()) {
        // The URL carries the name's bytes percent-encoded; QUrl would decode
        // them as UTF-8 and lose a name that is not.
        if (url.isLocalFile())
            paths += PathFromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    return paths;
}

// A floating toolbar has no caption of its own in Qt; its title is shown
// at its start instead, while it floats.
void ShowTitleWhileFloating(QToolBar& pane)
{
    auto* title = new QLabel(QStringLiteral("<b>%1</b>").arg(pane.windowTitle().toHtmlEscaped()), &pane);
    title->setContentsMargins(4, 0, 4, 0);
    QAction* titleItem = pane.insertWidget(pane.actions().value(0), title);
    titleItem->setVisible(false);
    QObject::connect(&pane, &QToolBar::topLevelChanged, titleItem, &QAction::setVisible);
}

QToolBar* MakePane(const QString& title, int id, QWidget* parent)
{
    auto* pane = new QToolBar(title, parent);
    pane->setObjectName(QString::number(id));
    pane->setAllowedAreas(Qt::AllToolBarAreas);
    return pane;
}

} // namespace

CMainFrame::CMainFrame(CommandTable& commands, RecentFileList& recentFiles, QWidget* view)
    : commands_(commands), recentFiles_(recentFiles)
{
    setCentralWidget(view);
    setAcceptDrops(true);
    SetDocumentTitle(QString());
    OnCreate();
}

void CMainFrame::SetDocumentTitle(const QString& documentTitle)
{
    const QString title = DocumentTemplateField(DocumentField::WindowTitle);
    setWindowTitle(documentTitle.isEmpty() ? title : title + QStringLiteral(" - ") + documentTitle);
}

// The panes in the order the window has always made them: menu bar, toolbar,
// status bar; each docks on every side.
void CMainFrame::OnCreate()
{
    CreateMenuBar();
    CreateToolBar();
    CreateStatusBar();
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
    qApp->installEventFilter(this);
}

void CMainFrame::CreateMenuBar()
{
    // A QMenuBar cannot dock by itself; inside a toolbar pane it can.
    menuBarPane_ = MakePane(QStringLiteral("Строка меню"), PaneId::MenuBar, this);
    auto* menuBar = new QMenuBar(menuBarPane_);
    menuBar->setNativeMenuBar(false);
    for (const MenuEntry& popup : MainMenu()) {
        QMenu* menu = BuildMenu(popup, commands_, menuBar);
        menuBar->addMenu(menu);
        connect(menu, &QMenu::aboutToShow, &commands_, &CommandTable::UpdateStates);
        if (popup.items.front().command == Command::FileNew)
            fileMenu_ = menu;
    }
    menuBarPane_->addWidget(menuBar);
    addToolBar(Qt::TopToolBarArea, menuBarPane_);
    // The menu bar is the window's menu: it can move, but never go, or the
    // window would be left without its commands and its pane list.
    menuBarPane_->toggleViewAction()->setEnabled(false);

    // The recent files follow the placeholder item, which stands for the
    // first of them.
    QAction* first = commands_.Action(Command::FirstRecentFile);
    recentPlaceholder_ = first->text();
    QAction* after = fileMenu_->actions().value(fileMenu_->actions().indexOf(first) + 1);
    for (int i = 1; i < kRecentFileCount; ++i)
        fileMenu_->insertAction(after, commands_.Action(Command::FirstRecentFile + i));
    connect(&recentFiles_, &RecentFileList::changed, this, &CMainFrame::UpdateRecentFileItems);
    UpdateRecentFileItems();

    // The pane list takes the place of its placeholder.
    QAction* placeholder = commands_.Action(Command::ViewToolbars);
    for (QMenu* menu : menuBar->findChildren<QMenu*>()) {
        if (menu->actions().contains(placeholder)) {
            menu->removeAction(placeholder);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillPaneList(*menu); });
        }
    }
}

void CMainFrame::CreateToolBar()
{
    toolBar_ = MakePane(LoadString(StringId::ToolbarTitle), PaneId::StandardToolbar, this);
    toolBar_->setIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
    QPixmap strip(ToolbarStripPath());
    strip.setMask(strip.createMaskFromColor(kButtonFace));
    int image = 0;
    for (const int command : StandardToolbarButtons()) {
        if (command == kToolbarSeparator) {
            toolBar_->addSeparator();
            continue;
        }
        QAction* action = commands_.Action(command);
        action->setIcon(QIcon(strip.copy(image++ * kToolbarImageWidth, 0, kToolbarImageWidth, kToolbarImageHeight)));
        toolBar_->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
    ShowTitleWhileFloating(*toolBar_);
}

void CMainFrame::CreateStatusBar()
{
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QString::number(PaneId::StatusBar));
    // A command's prompt is a temporary message that hides this pane while
    // the pointer is on the command.
    messagePane_ = new QLabel(LoadString(StringId::Idle), bar);
    bar->addWidget(messagePane_, 1);
    const auto indicator = [bar](int textId) {
        auto* label = new QLabel(bar);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(LoadString(textId)) + 12);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        bar->addPermanentWidget(label);
        return label;
    };
    capsLock_ = indicator(StringId::CapsLock);
    numLock_ = indicator(StringId::NumLock);
    scrollLock_ = indicator(StringId::ScrollLock);
    setStatusBar(bar);
    UpdateLockIndicators();
    qApp->installEventFilter(new CommandHints(*bar, this));
}

QMenu* CMainFrame::createPopupMenu()
{
    auto* menu = new QMenu(this);
    FillPaneList(*menu);
    return menu;
}

void CMainFrame::FillPaneList(QMenu& menu)
{
    menu.clear();
    for (QToolBar* pane : {menuBarPane_, toolBar_})
        menu.addAction(pane->toggleViewAction());
    for (QDockWidget* pane : dockPanes_)
        menu.addAction(pane->toggleViewAction());
    menu.addSeparator();
    QAction* customize = commands_.Action(Command::Customize);
    customize->setText(LoadString(StringId::CustomizeLabel));
    menu.addAction(customize);
}

void CMainFrame::AddDockPane(QDockWidget* pane, Qt::DockWidgetArea area)
{
    addDockWidget(area, pane);
    dockPanes_.append(pane);
}

void CMainFrame::UpdateRecentFileItems()
{
    const QStringList entries = recentFiles_.Entries();
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = commands_.Action(Command::FirstRecentFile + i);
        if (i < entries.size()) {
            action->setText(RecentFileList::MenuText(i, entries[i]));
            action->setToolTip(DisplayPath(entries[i]));
        } else if (i == 0) {
            action->setText(recentPlaceholder_);
        }
        action->setVisible(i == 0 || i < entries.size());
    }
    commands_.UpdateStates();
}

void CMainFrame::ToggleStatusBar() { statusBar()->setVisible(!statusBar()->isVisible()); }

bool CMainFrame::IsStatusBarShown() const { return !statusBar()->isHidden(); }

void CMainFrame::SaveWorkspace(QSettings& settings) const
{
    settings.beginGroup(kWorkspaceGroup);
    settings.setValue("Geometry", saveGeometry());
    settings.setValue("State", saveState());
    settings.setValue("StatusBar", IsStatusBarShown());
    settings.endGroup();
}

// A damaged or missing workspace leaves the window as it was made.
void CMainFrame::RestoreWorkspace(QSettings& settings)
{
    settings.beginGroup(kWorkspaceGroup);
    RestoreNormalGeometry(settings.value("Geometry").toByteArray());
    restoreState(settings.value("State").toByteArray());
    menuBarPane_->show(); // even where a saved state hid it
    statusBar()->setVisible(settings.value("StatusBar", true).toBool());
    settings.endGroup();
}

// The size and place the window takes when it is not maximized: the user's,
// kept inside the screen with room for the title bar; the first time, two
// thirds of the screen, centred.
void CMainFrame::RestoreNormalGeometry(const QByteArray& saved)
{
    const bool restored = restoreGeometry(saved);
    setWindowState(Qt::WindowNoState); // start-up maximizes it again
    if (!screen())
        return;
    const QRect available = screen()->availableGeometry();
    const QRect normal = restored ? geometry() : QRect(QPoint(), available.size() * 2 / 3);
    setGeometry(FitOnScreen(normal, available, style()->pixelMetric(QStyle::PM_TitleBarHeight), !restored));
}

QRect CMainFrame::FitOnScreen(const QRect& window, const QRect& available, int titleBarHeight, bool centre)
{
    const QRect room = available.adjusted(0, titleBarHeight, 0, 0);
    QRect fitted(window.topLeft(), window.size().boundedTo(room.size()));
    if (centre)
        fitted.moveCenter(room.center());
    fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() + 1 - fitted.height()));
    return fitted;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}

// Every pane area, the menu bar and the status bar included, offers the pane
// list; the view has its own menu.
void CMainFrame::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* under = childAt(event->pos());
    if (under && (under == centralWidget() || centralWidget()->isAncestorOf(under)))
        return;
    std::unique_ptr<QMenu> menu(createPopupMenu());
    menu->exec(event->globalPos());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    emit closing();
    event->accept();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate:
        UpdateLockIndicators();
        break;
    case QEvent::WindowActivate:
        UpdateLockIndicators();
        ReturnKeyboardFromFloatingToolbar(watched);
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A click on a floating toolbar activates its window; the keys belong to
// the map all the same.
void CMainFrame::ReturnKeyboardFromFloatingToolbar(QObject* activated)
{
    auto* toolBar = qobject_cast<QToolBar*>(activated);
    if (!toolBar || !toolBar->isFloating() || toolBar->parentWidget() != this)
        return;
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        centralWidget()->setFocus(Qt::OtherFocusReason);
    });
}

void CMainFrame::UpdateLockIndicators()
{
    const LockState state = ReadLockState();
    capsLock_->setText(state.capsLock ? LoadString(StringId::CapsLock) : QString());
    numLock_->setText(state.numLock ? LoadString(StringId::NumLock) : QString());
    scrollLock_->setText(state.scrollLock ? LoadString(StringId::ScrollLock) : QString());
}
