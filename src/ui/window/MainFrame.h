#pragma once

#include <QMainWindow>

class CommandTable;
class CustomizationManager;
class QDockWidget;
class QKeyEvent;
class QLabel;
class QMenu;
class QSettings;
class QToolBar;
class RecentFileList;

// The main window: the menu bar, the standard toolbar and the status bar
// around the view. It shows what it is given and turns what the user does to
// it (dropping files, closing) into signals; the commands themselves are
// answered by the application through the command table.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CommandTable& commands, RecentFileList& recentFiles, QWidget* view);

    // The caption: the window title, " - ", the document's title.
    void SetDocumentTitle(const QString& documentTitle);

    void ToggleStatusBar();
    bool IsStatusBarShown() const;

    // The window's placement and its panes' states, under "Workspace".
    void SaveWorkspace(QSettings& settings) const;
    void RestoreWorkspace(QSettings& settings);

    // `window` moved and shrunk as little as needed to lie inside `available`
    // below a title bar of `titleBarHeight`; centred there if `centre`.
    static QRect FitOnScreen(const QRect& window, const QRect& available, int titleBarHeight, bool centre);

    // The list of panes with their check marks, and the customise item.
    QMenu* createPopupMenu() override;

    // The window's toolbars, menus, keys and their customisation.
    CustomizationManager& Customization() const { return *customization_; }
    // A control with this property set to true leaves Space and Backspace to
    // the map stepping commands (a list of maps), as the map view does.
    static constexpr const char* kStepsMapsProperty = "velmoraStepsMaps";

    // Docks `pane` in `area` and lists it with the other panes.
    void AddDockPane(QDockWidget* pane, Qt::DockWidgetArea area);

signals:
    // Files dropped on the window, told from the event loop after the drop.
    void filesDropped(const QStringList& paths);
    void closing();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCreate();
    void CreateMenuBar();
    void CreateToolBar();
    void CreateMapToolBar();
    void CreateStatusBar();
    void DeclareCustomization();
    QList<QAction*> PaneList() const;
    // The pane list, the toolbars' buttons to add or remove, then the customise item.
    QList<QAction*> PaneMenuItems() const;
    void UpdateRecentFileItems();
    void UpdateLockIndicators();
    void RestoreNormalGeometry(const QByteArray& saved);
    void DropCrampingPaneSizes();
    void FitPanesToTheirHints();
    bool HasItsMaximizedHeight() const;
    void ReturnKeyboardFromFloatingToolbar(QObject* activated);
    bool IsMapSteppingKeyOfAControl(QObject* watched, const QKeyEvent& key) const;

    CommandTable& commands_;
    RecentFileList& recentFiles_;
    QToolBar* menuBarPane_ = nullptr;
    // The layout as made, kept from a restore until the window first shows,
    // in case the saved one leaves the view too little room.
    QByteArray madeState_;
    bool panesAsMade_ = false;            // no saved layout holds: the panes take their first sizes
    bool fitPanesUntilMaximized_ = false; // the window shows before the desktop maximizes it
    CustomizationManager* customization_;
    QAction* paneListSeparator_;
    QMenu* buttonsMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QList<QDockWidget*> dockPanes_;
    QString recentPlaceholder_; // the File menu's item while no file was opened yet
    QLabel* messagePane_ = nullptr;
    QLabel* capsLock_ = nullptr;
    QLabel* numLock_ = nullptr;
    QLabel* scrollLock_ = nullptr;
};
