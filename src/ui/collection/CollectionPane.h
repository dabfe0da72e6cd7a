#pragma once

#include "core/catalogue/MapFolderScan.h"

#include <QDockWidget>
#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <optional>

class CatalogueFilterModel;
class CatalogueModel;
class CatalogueScan;
class CatalogueThumbnails;
class CommandTable;
class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QSettings;
class QStackedWidget;
class QTableView;
class QToolButton;
struct CatalogueEntry;

// How much of a tree the collection pane takes, and how long it waits: for
// folders to settle before reading them again, and for typing to pause
// before narrowing the list.
struct CollectionOptions {
    WalkLimits limits;
    std::chrono::milliseconds refreshDelay{250};
    std::chrono::milliseconds searchDelay{150};
};

// The "Коллекция карт" pane: the maps of a folder tree with their
// thumbnails and facts, as a table or a grid of thumbnails, sorted by any
// column and narrowed by a search and filters. The tree is read in the
// background while the list fills, and followed as files come and go. The
// folder is the open map's until the user chooses one.
class CollectionPane : public QDockWidget {
    Q_OBJECT
public:
    CollectionPane(CommandTable& commands, QSettings& settings, QWidget* parent = nullptr,
                   const CollectionOptions& options = {});
    ~CollectionPane() override;

    // The map now open (empty for none): selected in the list; without a
    // folder of the user's choice, its folder becomes the collection.
    void ShowOpenMap(const QString& path);
    // The maps after `current` (before it for a negative step) in the
    // list's order as shown, wrapping around; nothing when the pane is hidden
    // or `current` is not shown in it.
    std::optional<QStringList> NeighbourFiles(const QString& current, int step) const;

    void SetFolder(const QString& folder);
    const QString& Folder() const { return folder_; }
    void ChooseFolder();
    // Reads the folder's maps again (now if the pane is shown, else when it
    // is), as when their texts are to be read in another code page.
    void ReadAgain();
    void ShowAndFocus();
    void SetGrid(bool grid);
    bool IsGrid() const;
    bool IsScanning() const;

    CatalogueFilterModel& Rows() const { return *filtered_; }
    QAbstractItemView& CurrentView() const;

    // Tall enough for six rows of thumbnails and a half, as far as two fifths of the
    // screen allow. A dock keeps the height of its first layout, so this is
    // what a first start shows, before the window is maximized or not.
    QSize sizeHint() const override;

signals:
    void openRequested(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeFolderBar(CommandTable& commands);
    QWidget* MakeFilterBar();
    QWidget* MakeViews();
    QWidget* MakeStatusBar();
    void StartScan();
    void OnEntriesRead(const QList<CatalogueEntry>& entries);
    void OnEntriesGone(const QStringList& paths);
    void WatchFolders(const QStringList& folders);
    void UnwatchFolders(const QStringList& folders);
    void RefreshChangedFolders();
    void ApplyFilter();
    void SelectOpenMap();
    void SelectRowOf(const QString& path);
    void ShowProgress(int read, int total);
    void ShowSummary();
    void SaveSettings();

    QSettings& settings_;
    CatalogueModel* model_;
    CatalogueFilterModel* filtered_;
    CatalogueScan* scan_;
    CatalogueThumbnails* thumbnails_;
    QString folder_;
    bool folderChosen_ = false; // by the user, and kept
    bool scanned_ = false;      // the folder has been read since it was set
    QString openMap_;
    QString limitNote_; // the limit the tree met, in words; empty while it met none

    QLabel* folderLabel_ = nullptr;
    QLineEdit* search_ = nullptr;
    QComboBox* sizeFilter_ = nullptr;
    QComboBox* playersFilter_ = nullptr;
    QComboBox* difficultyFilter_ = nullptr;
    QComboBox* victoryFilter_ = nullptr;
    QStackedWidget* views_ = nullptr;
    QTableView* table_ = nullptr;
    QListView* grid_ = nullptr;
    QLabel* progress_ = nullptr;
    QToolButton* cancel_ = nullptr;
    QTimer searchDelay_;

    QFileSystemWatcher watcher_;
    QSet<QString> watched_;
    QSet<QString> changedFolders_;
    QTimer refreshDelay_;
};
