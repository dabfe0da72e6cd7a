#include "ui/window/MainFrame.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/platform/FilePaths.h"
#include "ui/commands/CommandHints.h"
#include "ui/commands/CommandTable.h"
#include "ui/customize/CustomizableMenu.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/MenuHost.h"
#include "ui/customize/ToolbarHost.h"
#include "ui/customize/UserImages.h"
#include "ui/window/LockIndicators.h"
#include "ui/window/RecentFileList.h"

#include <QAction>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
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

QToolBar* MakePane(const QString& title, int id, QWidget* parent)
{
    auto* pane = new QToolBar(title, parent);
    pane->setObjectName(QString::number(id));
    pane->setAllowedAreas(Qt::AllToolBarAreas);
    return pane;
}

// A menu of the menu bar: its key in the customisation and its resource.
struct BarMenu {
    QString key;
    MenuEntry resource;
};

// Menu 128's popups keep the keys of their places in it, so that a profile
// saved before the map menu came finds them; the map menu has a key of its own.
std::vector<BarMenu> MenuBarMenus()
{
    std::vector<BarMenu> menus;
    const std::vector<MenuEntry> mainMenu = MainMenu();
    for (std::size_t i = 0; i < mainMenu.size(); ++i) {
        if (i == kMapMenuPlace)
            menus.push_back({QStringLiteral("Map"), MapMenu()});
        menus.push_back({QStringLiteral("%1/%2").arg(MenuId::Main).arg(i), mainMenu[i]});
    }
    return menus;
}

std::vector<MenuEntry> MenuBarResources()
{
    std::vector<MenuEntry> resources;
    for (const BarMenu& menu : MenuBarMenus())
        resources.push_back(menu.resource);
    return resources;
}

void CollectCommands(const MenuEntry& menu, std::vector<int>& commands)
{
    for (const MenuEntry& entry : menu.items) {
        if (entry.kind == MenuEntry::Kind::Item)
            commands.push_back(entry.command);
        else if (entry.kind == MenuEntry::Kind::Popup)
            CollectCommands(entry, commands);
    }
}

// The map menu's commands, its submenus' included, shown from the start in
// personalised menus too.
std::vector<int> MapMenuCommands()
{
    std::vector<int> commands;
    CollectCommands(MapMenu(), commands);
    return commands;
}

// Commands that the customisation offers: not the entries of the recent-file
// list, nor the pane list's placeholder.
bool IsListedCommand(int command)
{
    const bool recentFile = command >= Command::FirstRecentFile && command <= Command::LastRecentFile;
    return !recentFile && command != Command::ViewToolbars;
}

} // namespace

CMainFrame::CMainFrame(CommandTable& commands, RecentFileList& recentFiles, QWidget* view)
    : commands_(commands), recentFiles_(recentFiles),
      customization_(new CustomizationManager(*this, commands, MenuBarResources(), IsListedCommand)),
      paneListSeparator_(new QAction(this))
{
    paneListSeparator_->setSeparator(true);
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
    DeclareCustomization();
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
    qApp->installEventFilter(this);
}

void CMainFrame::CreateMenuBar()
{
    // A QMenuBar cannot dock by itself; inside a toolbar pane it can.
    menuBarPane_ = MakePane(tr("Строка меню"), PaneId::MenuBar, this);
    auto* menuBar = new QMenuBar(menuBarPane_);
    menuBar->setNativeMenuBar(false);
    MenuHost& menus = customization_->Menus();
    for (const BarMenu& bar : MenuBarMenus()) {
        menus.DeclareMenu(bar.key, bar.resource);
        QMenu* menu = CustomizableMenu::Create(menus, bar.key, true, menuBar);
        menuBar->addMenu(menu);
        connect(menu, &QMenu::aboutToShow, &commands_, &CommandTable::UpdateStates);
    }
    menuBarPane_->addWidget(menuBar);
    addToolBar(Qt::TopToolBarArea, menuBarPane_);
    // The menu bar is the window's menu: it can move, but never go, or the
    // window would be left without its commands and its pane list.
    menuBarPane_->toggleViewAction()->setEnabled(false);

    // The recent files stand where their placeholder item stands, and the
    // pane list where its placeholder does.
    recentPlaceholder_ = commands_.Action(Command::FirstRecentFile)->text();
    menus.SetExpansion(Command::FirstRecentFile, [this] {
        QList<QAction*> entries;
        for (int i = 0; i < kRecentFileCount; ++i)
            entries += commands_.Action(Command::FirstRecentFile + i);
        return entries;
    });
    connect(&recentFiles_, &RecentFileList::changed, this, &CMainFrame::UpdateRecentFileItems);
    UpdateRecentFileItems();
    menus.SetExpansion(Command::ViewToolbars, [this] { return PaneMenuItems(); });
}

void CMainFrame::CreateToolBar()
{
    QPixmap strip(ToolbarStripPath());
    strip.setMask(strip.createMaskFromColor(kButtonFace));
    int image = 0;
    for (const int command : StandardToolbarButtons()) {
        if (command != kToolbarSeparator)
            commands_.Action(command)->setIcon(
                QIcon(strip.copy(image++ * kToolbarImageWidth, 0, kToolbarImageWidth, kToolbarImageHeight)));
    }
    ToolbarHost& toolbars = customization_->Toolbars();
    toolbars.SetIconSize(QSize(kToolbarImageWidth, kToolbarImageHeight));
    toolBar_ =
        toolbars.AddToolbar(PaneId::StandardToolbar, LoadString(StringId::ToolbarTitle), StandardToolbarButtons());
    CreateMapToolBar();
}

void CMainFrame::CreateMapToolBar()
{
    for (const int command : MapToolbarButtons()) {
        if (command != kToolbarSeparator)
            commands_.Action(command)->setIcon(QIcon(MapToolbarPicture(command)));
    }
    customization_->Toolbars().AddToolbar(PaneId::MapToolbar, LoadString(PaneId::MapToolbar), MapToolbarButtons());
}

void CMainFrame::CreateStatusBar()
{
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QString::number(PaneId::StatusBar));
    // A command's prompt and the program's reports are temporary messages
    // that take this pane's place while they show. The bar itself hides the
    // pane only while it is on the screen: a message shown before the window
    // would be drawn over the pane, so the pane follows the message here.
    messagePane_ = new QLabel(LoadString(StringId::Idle), bar);
    bar->addWidget(messagePane_, 1);
    connect(bar, &QStatusBar::messageChanged, messagePane_,
            [pane = messagePane_](const QString& message) { pane->setVisible(message.isEmpty()); });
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

// What the window fixes of its customisation: the customise item on the
// standard toolbar and on every toolbar of the user's, the ids of those
// toolbars, the keys, the basic commands and the user images.
void CMainFrame::DeclareCustomization()
{
    QAction* customize = commands_.Action(Command::Customize);
    customize->setText(LoadString(StringId::CustomizeLabel));
    ToolbarHost& toolbars = customization_->Toolbars();
    toolbars.AddOptionsButton(PaneId::StandardToolbar, customize);
    toolbars.AddOptionsButton(PaneId::MapToolbar, customize);
    // The options buttons' menus, for the keyboard too.
    buttonsMenu_ = toolbars.CreateButtonsMenu(this);
    connect(&toolbars, &ToolbarHost::toolbarCreated, this, [this, customize](int id) {
        if (customization_->Model().IsUserToolbarId(id))
            customization_->Toolbars().AddOptionsButton(id, customize);
    });
    customization_->SetUserToolbarIds(kFirstUserToolbar, kLastUserToolbar, LoadString(StringId::TooManyToolbars));
    std::vector<Accelerator> accelerators = MainAccelerators();
    accelerators.insert(accelerators.end(), ViewerAccelerators().begin(), ViewerAccelerators().end());
    customization_->SetDefaultShortcuts(accelerators);
    customization_->SetPaneList([this] { return PaneList(); });
    std::vector<int> basic = MapMenuCommands();
    basic.insert(basic.end(), {
                                  Command::FileNew,
                                  Command::FileOpen,
                                  Command::FileSave,
                                  Command::FilePrint,
                                  Command::AppExit,
                                  Command::EditCut,
                                  Command::EditPaste,
                                  Command::EditUndo,
                                  Command::AppAbout,
                                  Command::ViewStatusBar,
                                  Command::ViewToolbars,
                              });
    customization_->Menus().SetBasicCommands(std::move(basic));
    // From the current directory, not the program's.
    const QString userImages = QDir::current().filePath(kUserImagesFile);
    QString problem;
    UserImages images = UserImages::Load(userImages, &problem);
    customization_->Model().SetImages(std::move(images), userImages, problem);
}

QMenu* CMainFrame::createPopupMenu()
{
    auto* menu = new QMenu(this);
    menu->addActions(PaneMenuItems());
    return menu;
}

QList<QAction*> CMainFrame::PaneList() const
{
    QList<QAction*> panes{menuBarPane_->toggleViewAction()};
    for (QToolBar* toolbar : customization_->Toolbars().Toolbars())
        panes += toolbar->toggleViewAction();
    for (QDockWidget* pane : dockPanes_)
        panes += pane->toggleViewAction();
    panes += commands_.Action(Command::ViewStatusBar);
    return panes;
}

QList<QAction*> CMainFrame::PaneMenuItems() const
{
    commands_.UpdateStates();
    return PaneList() << paneListSeparator_ << buttonsMenu_->menuAction() << commands_.Action(Command::Customize);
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
    customization_->SaveWorkspace(settings);
    settings.beginGroup(kWorkspaceGroup);
    settings.setValue("Geometry", saveGeometry());
    settings.setValue("State", saveState());
    settings.setValue("StatusBar", IsStatusBarShown());
    settings.endGroup();
}

// A damaged or missing workspace leaves the window as it was made.
void CMainFrame::RestoreWorkspace(QSettings& settings)
{
    // The user's toolbars first, so that the saved layout finds them.
    customization_->LoadWorkspace(settings);
    settings.beginGroup(kWorkspaceGroup);
    RestoreNormalGeometry(settings.value("Geometry").toByteArray());
    madeState_ = saveState();
    panesAsMade_ = !restoreState(settings.value("State").toByteArray());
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

// The drag source waits until the drop returns: the files are told from the
// event loop, so that whatever their opening shows (a message box) does not
// hold it up.
void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    QMetaObject::invokeMethod(
        this, [this, paths] { emit filesDropped(paths); }, Qt::QueuedConnection);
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

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    DropCrampingPaneSizes();
    if (std::exchange(panesAsMade_, false)) {
        FitPanesToTheirHints();
        fitPanesUntilMaximized_ = isMaximized() && !HasItsMaximizedHeight();
    }
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!fitPanesUntilMaximized_)
        return;
    fitPanesUntilMaximized_ = !HasItsMaximizedHeight();
    FitPanesToTheirHints();
}

bool CMainFrame::HasItsMaximizedHeight() const
{
    return !screen() || height() >= screen()->availableGeometry().height() * 9 / 10;
}

// Pane sizes saved on a large screen can leave a small one a sliver of view:
// a layout that gives the view less than half the window either way goes,
// and the panes take their first sizes again.
void CMainFrame::DropCrampingPaneSizes()
{
    if (madeState_.isEmpty())
        return;
    const QByteArray made = std::exchange(madeState_, {});
    const QSize view = centralWidget()->size();
    if (view.width() * 2 < width() || view.height() * 2 < height())
        panesAsMade_ = restoreState(made);
}

// The panes above and below the view take the heights they ask for, which
// the layout made before the window had its size could not give them, as far
// as two fifths of the window.
void CMainFrame::FitPanesToTheirHints()
{
    QList<QDockWidget*> panes;
    QList<int> heights;
    for (QDockWidget* pane : dockPanes_) {
        const Qt::DockWidgetArea area = dockWidgetArea(pane);
        if (!pane->isFloating() && (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea)) {
            panes.append(pane);
            heights.append(std::min(pane->sizeHint().height(), height() * 2 / 5));
        }
    }
    resizeDocks(panes, heights, Qt::Vertical);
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
    case QEvent::ShortcutOverride:
        // Accepting the override hands the key to the focused control.
        if (IsMapSteppingKeyOfAControl(watched, *static_cast<QKeyEvent*>(event)))
            event->accept();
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

// Space and Backspace step through the folder's maps only while the map, a
// list of maps (or the window itself) has the keyboard; a focused button or
// field keeps them.
bool CMainFrame::IsMapSteppingKeyOfAControl(QObject* watched, const QKeyEvent& key) const
{
    auto* focused = qobject_cast<QWidget*>(watched);
    if (!focused || focused != QApplication::focusWidget() || focused->window() != this || focused == this
        || focused == centralWidget() || centralWidget()->isAncestorOf(focused)
        || focused->property(kStepsMapsProperty).toBool())
        return false;
    const QKeySequence pressed(key.keyCombination());
    for (const int command : {Command::NextMap, Command::PreviousMap}) {
        if (commands_.Action(command)->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

void CMainFrame::UpdateLockIndicators()
{
    const LockState state = ReadLockState();
    capsLock_->setText(state.capsLock ? LoadString(StringId::CapsLock) : QString());
    numLock_->setText(state.numLock ? LoadString(StringId::NumLock) : QString());
    scrollLock_->setText(state.scrollLock ? LoadString(StringId::ScrollLock) : QString());
}
