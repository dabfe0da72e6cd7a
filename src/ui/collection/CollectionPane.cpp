/*
 * The dock pane of the map collection: a folder bar, a filter bar, a table and a grid over one
 * filtered model and one selection model, and a status line. Scan signals feed CatalogueModel
 * through the pane's slots, and CatalogueThumbnails gives the model its pictures. Folder changes
 * reported by the file watcher gather in changedFolders_ and are refreshed together when
 * refreshDelay_ fires. A scan only starts while the pane is visible and the folder is unread
 * (scanned_ false). The open map is selected again whenever rows arrive or the filter changes.
 * Settings keep the chosen folder, the grid mode and the sort.
 */
#include "ui/collection/CollectionPane.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/catalogue/CatalogueLabels.h"
#include "core/platform/FilePaths.h"
#include "core/stats/ObjectLabels.h"
#include "ui/collection/CatalogueFilterModel.h"
#include "ui/collection/CatalogueModel.h"
#include "ui/collection/CatalogueScan.h"
#include "ui/collection/CatalogueThumbnails.h"
#include "ui/commands/CommandTable.h"
#include "ui/window/MainFrame.h"
#include "ui/window/OneLineLabel.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The QSettings keys of the pane's state.
const QString kFolderKey = QStringLiteral("Collection/Folder");
const QString kGridKey = QStringLiteral("Collection/Grid");
const QString kSortColumnKey = QStringLiteral("Collection/SortColumn");
const QString kSortOrderKey = QStringLiteral("Collection/SortOrder");

// Sides in pixels of the thumbnails in the table and in the grid.
constexpr int kTableThumbnail = 48;
constexpr int kGridThumbnail = 128;
// The number of table rows the pane's first size shows.
constexpr int kRowsAtStart = 6;

// Draws a row's thumbnail at `side` pixels: alone in the table's column,
// above the map's name and its file's in the grid. Each picture is fitted
// once and kept in the pixmap cache, not scaled again at every paint.
class ThumbnailDelegate : public QStyledItemDelegate {
public:
    ThumbnailDelegate(int side, bool named, QObject* parent) : QStyledItemDelegate(parent), side_(side), named_(named)
    {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The decoration is forced on even when the data has none, so a row without a picture
        // keeps its empty square and its layout.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(side_, side_);
        // The picture comes from the Thumbnail column whatever column is painted, because the grid
        // shows the Name column.
        option->icon =
            QIcon(Fitted(index.siblingAtColumn(CatalogueModel::Thumbnail).data(Qt::DecorationRole).value<QImage>()));
        // In the grid, the text is the map's name over the file's own name, the last part of its
        // relative path.
        option->text = named_ ? index.siblingAtColumn(CatalogueModel::Name).data().toString() + u'\n'
                                    + index.siblingAtColumn(CatalogueModel::File).data().toString().section(u'/', -1)
                              : QString();
    }

private:
    // The picture centred in a transparent square of `side_` pixels.
    QPixmap Fitted(const QImage& picture) const
    {
        // The key holds the side and the image's cacheKey, so a new image or another size gets its
        // own entry.
        const QString key = QStringLiteral("velmora-thumbnail/%1/%2").arg(side_).arg(picture.cacheKey());
        QPixmap fitted;
        if (QPixmapCache::find(key, &fitted))
            return fitted;
        fitted = QPixmap(side_, side_);
        fitted.fill(Qt::transparent);
        // A null image leaves a transparent square.
        if (!picture.isNull()) {
            QPainter painter(&fitted);
            const QImage scaled = picture.scaled(side_, side_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // The picture is centred. With side 128 and a picture scaled to 128 x 64, it is drawn
            // at (0, 32).
            painter.drawImage((side_ - scaled.width()) / 2, (side_ - scaled.height()) / 2, scaled);
        }
        QPixmapCache::insert(key, fitted);
        return fitted;
    }

    int side_;
    bool named_;
};

QComboBox* FilterBox(const QString& tip, const QList<std::pair<QString, QVariant>>& choices, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setToolTip(tip);
    // A screen reader says the same words as the tooltip.
    box->setAccessibleName(tip);
    for (const auto& [label, value] : choices)
        box->addItem(label, value);
    return box;
}

template <typename T>
std::optional<T> Choice(const QComboBox* box)
{
    const QVariant value = box->currentData();
    if (!value.isValid())
        return std::nullopt;
    // The first "any" item holds an invalid value and gives nullopt. Any other item's int is cast
    // to T.
    return static_cast<T>(value.toInt());
}

} // namespace

CollectionPane::CollectionPane(CommandTable& commands, QSettings& settings, QWidget* parent,
                               const CollectionOptions& options)
    : QDockWidget(LoadString(PaneId::Collection).section(u'\n', 1), parent), settings_(settings),
      model_(new CatalogueModel(this)), filtered_(new CatalogueFilterModel(*model_, this)),
      scan_(new CatalogueScan(options.limits, this)), thumbnails_(new CatalogueThumbnails(this)), watcher_(this)
{
    setObjectName(QString::number(PaneId::Collection));
    // Paints take pictures from the thumbnail reader, and each arrival repaints that row's cells.
    model_->SetPictureSource([this](const CatalogueEntry& entry) { return thumbnails_->Picture(entry); });
    connect(thumbnails_, &CatalogueThumbnails::arrived, model_, &CatalogueModel::PictureArrived);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MakeFolderBar(commands));
    layout->addWidget(MakeFilterBar());
    layout->addWidget(MakeViews(), 1);
    layout->addWidget(MakeStatusBar());
    setWidget(body);

    connect(scan_, &CatalogueScan::entriesRead, this, &CollectionPane::OnEntriesRead);
    connect(scan_, &CatalogueScan::entriesGone, this, &CollectionPane::OnEntriesGone);
    connect(scan_, &CatalogueScan::foldersFound, this, &CollectionPane::WatchFolders);
    connect(scan_, &CatalogueScan::foldersGone, this, &CollectionPane::UnwatchFolders);
    // While a scan runs, the note waits for finished, which shows the summary with it.
    connect(scan_, &CatalogueScan::limitReached, this, [this](const QString& text) {
        limitNote_ = text;
        if (!scan_->IsScanning())
            ShowSummary();
    });
    connect(scan_, &CatalogueScan::progressed, this, &CollectionPane::ShowProgress);
    connect(scan_, &CatalogueScan::finished, this, [this](bool cancelled) {
        cancel_->hide();
        ShowSummary();
        if (cancelled) {
            // A cancelled scan keeps the summary and adds the note that reading stopped. No
            // refresh follows.
            progress_->setText(tr("%1; чтение папки прервано").arg(progress_->text()));
            return;
        }
        // What changed while the tree was read, before its folders were
        // watched, is caught by listing them once more.
        changedFolders_.unite(watched_);
        refreshDelay_.start();
    });
    connect(scan_, &CatalogueScan::rootFailed, this, [this](const QString& error) {
        progress_->setText(tr("Папку %1 не прочитать: %2").arg(DisplayPath(folder_), error));
    });

    // Each change restarts the single-shot timer, so a burst of changes ends in one refresh of all
    // the folders gathered.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& folder) {
        changedFolders_.insert(folder);
        refreshDelay_.start();
    });
    refreshDelay_.setSingleShot(true);
    refreshDelay_.setInterval(options.refreshDelay);
    connect(&refreshDelay_, &QTimer::timeout, this, &CollectionPane::RefreshChangedFolders);
    // A folder is read only once the pane is shown, not while it stays hidden.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && !scanned_)
            StartScan();
    });

    // The search timer's interval; it is made single-shot in MakeFilterBar.
    searchDelay_.setInterval(options.searchDelay);

    // A saved folder counts as chosen, so ShowOpenMap does not replace it.
    const QString saved = settings_.value(kFolderKey).toString();
    if (!saved.isEmpty()) {
        folder_ = saved;
        folderChosen_ = true;
    }
    folderLabel_->setText(folder_.isEmpty() ? QString() : DisplayPath(folder_));
    // The saved view mode, table by default.
    SetGrid(settings_.value(kGridKey, false).toBool());
    const int column = settings_.value(kSortColumnKey, CatalogueModel::File).toInt();
    const auto order = settings_.value(kSortOrderKey, 0).toInt() == 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
    // A saved Thumbnail column, or a number outside the columns, is ignored, and the filter
    // model's default order by File stays.
    if (column > CatalogueModel::Thumbnail && column < CatalogueModel::ColumnCount)
        table_->sortByColumn(column, order);
    ShowSummary();
}

CollectionPane::~CollectionPane() = default;

QWidget* CollectionPane::MakeFolderBar(CommandTable& commands)
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    folderLabel_ = new OneLineLabel(bar);
    auto* choose = new QToolButton(bar);
    choose->setDefaultAction(commands.Action(Command::CollectionFolder));
    choose->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* grid = new QToolButton(bar);
    grid->setDefaultAction(commands.Action(Command::CollectionGrid));
    grid->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(folderLabel_, 1);
    layout->addWidget(choose);
    layout->addWidget(grid);
    return bar;
}

QWidget* CollectionPane::MakeFilterBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(bar);
    search_->setPlaceholderText(tr("Поиск по названию, описанию и имени файла"));
    search_->setAccessibleName(tr("Поиск"));
    search_->setClearButtonEnabled(true);
    // Qt's clear button is named by its action, which has no text.
    if (auto* clear = search_->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(tr("Очистить поиск"));

    // Each box starts with an "any" item whose value is invalid, which Choice turns into nullopt.
    QList<std::pair<QString, QVariant>> sizes{{tr("Любой размер"), {}}};
    for (const auto size : {MapSizeClass::Small, MapSizeClass::Medium, MapSizeClass::Large, MapSizeClass::ExtraLarge,
                            MapSizeClass::Other})
        sizes.append({SizeClassLabel(size), static_cast<int>(size)});
    sizeFilter_ = FilterBox(tr("Размер карты"), sizes, bar);

    QList<std::pair<QString, QVariant>> players{{tr("Любое число игроков"), {}}};
    // One to six players.
    for (int count = 1; count <= 6; ++count)
        players.append({tr("Игроков: %1").arg(count), count});
    playersFilter_ = FilterBox(tr("Число игроков"), players, bar);

    QList<std::pair<QString, QVariant>> difficulties{{tr("Любая сложность"), {}}};
    // Difficulty levels 0 to 3, labelled as elsewhere in the program.
    for (std::uint8_t level = 0; level <= 3; ++level)
        difficulties.append({DifficultyLabel(level), int{level}});
    difficultyFilter_ = FilterBox(tr("Сложность"), difficulties, bar);

    QList<std::pair<QString, QVariant>> victories{{tr("Любое условие победы"), {}}};
    // Every victory code from kDefeatAll to kAccumulateGold is offered.
    for (std::uint8_t code = VictoryCode::kDefeatAll; code <= VictoryCode::kAccumulateGold; ++code)
        victories.append({VictoryShortLabel(code), int{code}});
    victoryFilter_ = FilterBox(tr("Условие победы"), victories, bar);

    layout->addWidget(search_, 1);
    for (QComboBox* box : {sizeFilter_, playersFilter_, difficultyFilter_, victoryFilter_}) {
        layout->addWidget(box);
        // A box applies its choice at once. Typed text waits for searchDelay_.
        connect(box, &QComboBox::currentIndexChanged, this, &CollectionPane::ApplyFilter);
    }
    // Narrowing ten thousand rows at each key would lag behind the typing.
    searchDelay_.setSingleShot(true);
    connect(&searchDelay_, &QTimer::timeout, this, &CollectionPane::ApplyFilter);
    // Every keystroke restarts the timer, so the filter runs once the typing pauses.
    connect(search_, &QLineEdit::textChanged, this, [this] { searchDelay_.start(); });
    return bar;
}

QWidget* CollectionPane::MakeViews()
{
    views_ = new QStackedWidget(this);
    table_ = new QTableView(views_);
    table_->setModel(filtered_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setIconSize(QSize(kTableThumbnail, kTableThumbnail));
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed rows tall enough for the 48-pixel thumbnail and a 4-pixel margin.
    table_->verticalHeader()->setDefaultSectionSize(kTableThumbnail + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->horizontalHeader()->setStretchLastSection(true);
    // The thumbnail column gets at least the picture plus 8 pixels, or the header's own width if
    // that is wider.
    table_->setColumnWidth(
        CatalogueModel::Thumbnail,
        std::max(kTableThumbnail + 8, table_->horizontalHeader()->sectionSizeHint(CatalogueModel::Thumbnail)));
    table_->setColumnWidth(CatalogueModel::Name, 160);
    table_->setColumnWidth(CatalogueModel::File, 180);
    table_->setColumnWidth(CatalogueModel::Players, 200);
    table_->setColumnWidth(CatalogueModel::Victory, 140);
    table_->setColumnWidth(CatalogueModel::Loss, 120);
    // In the table, only the Thumbnail column draws through the delegate.
    table_->setItemDelegateForColumn(CatalogueModel::Thumbnail, new ThumbnailDelegate(kTableThumbnail, false, table_));
    table_->setAccessibleName(tr("Карты коллекции"));
    // Tab steps through the window, not through the table's many cells;
    // the arrows move inside it.
    table_->setTabKeyNavigation(false);

    grid_ = new QListView(views_);
    grid_->setModel(filtered_);
    // The grid shows the Name column, and its delegate takes the picture and the file from the
    // sibling columns.
    grid_->setModelColumn(CatalogueModel::Name);
    grid_->setViewMode(QListView::IconMode);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setMovement(QListView::Static);
    grid_->setUniformItemSizes(true);
    grid_->setWordWrap(true);
    grid_->setIconSize(QSize(kGridThumbnail, kGridThumbnail));
    grid_->setGridSize(QSize(kGridThumbnail + 24, kGridThumbnail + 60));
    grid_->setItemDelegate(new ThumbnailDelegate(kGridThumbnail, true, grid_));
    // Both views share the table's selection model, so the selection survives switching between
    // them.
    grid_->setSelectionModel(table_->selectionModel());
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setAccessibleName(tr("Карты коллекции"));

    views_->addWidget(table_);
    views_->addWidget(grid_);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(table_), static_cast<QAbstractItemView*>(grid_)}) {
        view->setProperty(CMainFrame::kStepsMapsProperty, true);
        // Both views pass their keys through eventFilter below, for Home and End.
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
            // Activation opens a readable map only. An unreadable row does nothing.
            const QModelIndex source = filtered_->mapToSource(index);
            if (source.isValid() && model_->Entry(source.row()).Readable())
                emit openRequested(model_->Entry(source.row()).path);
        });
    }
    // A change of sort is saved at once.
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, &CollectionPane::SaveSettings);
    return views_;
}

QWidget* CollectionPane::MakeStatusBar()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    progress_ = new OneLineLabel(bar);
    progress_->setAccessibleName(tr("Состояние коллекции"));
    cancel_ = new QToolButton(bar);
    cancel_->setText(tr("&Прервать"));
    cancel_->setToolTip(tr("Прервать чтение папки"));
    cancel_->hide();
    // The button cancels the scan directly. The scan's finished then updates the status line.
    connect(cancel_, &QToolButton::clicked, scan_, &CatalogueScan::Cancel);
    layout->addWidget(progress_, 1);
    layout->addWidget(cancel_);
    return bar;
}

void CollectionPane::ShowOpenMap(const QString& path)
{
    openMap_ = path;
    // Only while no folder was chosen does the open map set the folder. The map's folder becomes
    // the root when it lies outside the current one.
    if (!folderChosen_ && !path.isEmpty()) {
        const QString folder = QFileInfo(path).absolutePath();
        const QString root = folder_.endsWith(u'/') ? folder_ : folder_ + u'/';
        // The root ends in a slash. With folder_ "/maps", a map in "/maps/x" keeps the root, and a
        // map in "/maps2" or "/other" sets a new one.
        if (folder_.isEmpty() || !(folder + u'/').startsWith(root)) {
            folder_ = folder;
            folderLabel_->setText(DisplayPath(folder_));
            // The new folder is read now if the pane is visible, else when it is next shown.
            scanned_ = false;
            if (isVisible())
                StartScan();
        }
    }
    SelectOpenMap();
}

void CollectionPane::SetFolder(const QString& folder)
{
    // The folder is stored absolute, marked as chosen and saved before it is read.
    folder_ = AbsolutePath(folder);
    folderChosen_ = true;
    folderLabel_->setText(DisplayPath(folder_));
    SaveSettings();
    ReadAgain();
}

void CollectionPane::ReadAgain()
{
    scanned_ = false;
    if (isVisible())
        StartScan();
}

void CollectionPane::ChooseFolder()
{
    ShowAndFocus();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Папка коллекции карт"), folder_);
    // A cancelled dialog returns an empty string and changes nothing.
    if (!chosen.isEmpty())
        SetFolder(ResolveLossyPath(chosen));
}

QSize CollectionPane::sizeHint() const
{
    QSize hint = QDockWidget::sizeHint();
    // Half a row more shows that the list goes on.
    const int rows = table_->horizontalHeader()->sizeHint().height()
                     + (2 * kRowsAtStart + 1) * table_->verticalHeader()->defaultSectionSize() / 2
                     + 2 * table_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
    // The table's header, 6.5 rows, its frames and a scroll bar, put in place of the views' own
    // height. With 52-pixel rows, the rows take 13 * 52 / 2 = 338 pixels.
    const int wanted = hint.height() - views_->sizeHint().height() + rows;
    // Capped at two fifths of the screen's free height, or not capped when there is no screen. The
    // result never goes below the dock's own hint.
    const int room = screen() ? screen()->availableGeometry().height() * 2 / 5 : wanted;
    hint.setHeight(std::max(hint.height(), std::min(wanted, room)));
    return hint;
}

void CollectionPane::ShowAndFocus()
{
    show();
    raise();
    CurrentView().setFocus();
}

void CollectionPane::SetGrid(bool grid)
{
    views_->setCurrentWidget(grid ? static_cast<QWidget*>(grid_) : table_);
    // The view mode is saved at once.
    settings_.setValue(kGridKey, grid);
}

bool CollectionPane::IsGrid() const { return views_->currentWidget() == grid_; }

bool CollectionPane::IsScanning() const { return scan_->IsScanning(); }

QAbstractItemView& CollectionPane::CurrentView() const
{
    if (IsGrid())
        return *grid_;
    return *table_;
}

void CollectionPane::StartScan()
{
    scanned_ = true;
    // Every watched folder is dropped before the new scan, and the scan's foldersFound watches the
    // tree anew.
    if (const QStringList paths = watcher_.directories(); !paths.isEmpty())
        watcher_.removePaths(paths);
    watched_.clear();
    changedFolders_.clear();
    limitNote_.clear();
    // Pictures and requests in flight for the old rows are dropped along with the rows.
    thumbnails_->Clear();
    model_->Reset(folder_);
    // With no folder nothing is read, and the status line asks for a map or a folder.
    if (folder_.isEmpty()) {
        ShowSummary();
        return;
    }
    cancel_->show();
    progress_->setText(tr("Ищутся карты в папке %1…").arg(DisplayPath(folder_)));
    scan_->Start(folder_);
}

void CollectionPane::OnEntriesRead(const QList<CatalogueEntry>& entries)
{
    // A re-read map may have a new thumbnail, so its cached picture is forgotten first.
    for (const CatalogueEntry& entry : entries)
        thumbnails_->Forget(entry.path);
    model_->Put(entries);
    if (!scan_->IsScanning())
        ShowSummary();
    // The open map is selected only when nothing is current, so the user's own choice stays.
    if (!CurrentView().currentIndex().isValid())
        SelectOpenMap();
}

void CollectionPane::OnEntriesGone(const QStringList& paths)
{
    // A map removed from under the selection hands it on to its neighbour
    // in the order shown: the next that stays, else the one before.
    const QSet<QString> gone(paths.cbegin(), paths.cend());
    QString neighbour;
    // A neighbour is looked for only when the current row is among the gone paths. It is searched
    // first below the current row and then above it, in the proxy's order.
    if (const QModelIndex current = CurrentView().currentIndex();
        current.isValid() && gone.contains(filtered_->PathAt(current.row()))) {
        const int count = filtered_->rowCount();
        for (int row = current.row() + 1; row < count && neighbour.isEmpty(); ++row) {
            if (!gone.contains(filtered_->PathAt(row)))
                neighbour = filtered_->PathAt(row);
        }
        for (int row = current.row() - 1; row >= 0 && neighbour.isEmpty(); --row) {
            if (!gone.contains(filtered_->PathAt(row)))
                neighbour = filtered_->PathAt(row);
        }
    }
    for (const QString& path : paths)
        thumbnails_->Forget(path);
    // Rows are removed only after the neighbour is found, since the proxy still lists the gone
    // rows until now.
    model_->Remove(paths);
    if (!neighbour.isEmpty())
        SelectRowOf(neighbour);
    if (!scan_->IsScanning())
        ShowSummary();
}

void CollectionPane::WatchFolders(const QStringList& folders)
{
    QStringList added;
    for (const QString& folder : folders) {
        // watched_ mirrors the watcher's folders, so a folder is never added twice.
        if (!watched_.contains(folder)) {
            watched_.insert(folder);
            added += folder;
        }
    }
    if (added.isEmpty())
        return;
    watcher_.addPaths(added);
    // A folder found by a refresh may have been filled since it was read.
    if (!scan_->IsScanning()) {
        changedFolders_.unite(QSet<QString>(added.begin(), added.end()));
        refreshDelay_.start();
    }
}

void CollectionPane::UnwatchFolders(const QStringList& folders)
{
    QStringList removed;
    for (const QString& folder : folders) {
        if (watched_.remove(folder))
            removed += folder;
        // A folder that is gone is no longer queued for a refresh.
        changedFolders_.remove(folder);
    }
    if (!removed.isEmpty())
        watcher_.removePaths(removed);
}

// The folders that changed are listed again; only the files added, removed
// or replaced in them are read.
void CollectionPane::RefreshChangedFolders()
{
    // std::exchange hands the gathered set over and leaves it empty for changes that come during
    // the refresh.
    if (!changedFolders_.isEmpty())
        scan_->Refresh(std::exchange(changedFolders_, {}));
}

void CollectionPane::ApplyFilter()
{
    // A pending search timer is stopped, so the text is not applied a second time.
    searchDelay_.stop();
    CatalogueFilter filter;
    filter.search = search_->text();
    filter.size = Choice<MapSizeClass>(sizeFilter_);
    filter.players = Choice<int>(playersFilter_);
    filter.difficulty = Choice<std::uint8_t>(difficultyFilter_);
    filter.victory = Choice<std::uint8_t>(victoryFilter_);
    filtered_->SetFilter(filter);
    SelectOpenMap();
    if (!scan_->IsScanning())
        ShowSummary();
}

void CollectionPane::SelectOpenMap() { SelectRowOf(openMap_); }

void CollectionPane::SelectRowOf(const QString& path)
{
    const int row = model_->RowOf(path);
    if (row < 0)
        return;
    // The Name column is used because the grid shows it. The table selects the whole row either
    // way.
    const QModelIndex shown = filtered_->mapFromSource(model_->index(row, CatalogueModel::Name));
    // A map the filter hides is not selected.
    if (!shown.isValid())
        return;
    // Selecting through the table's model selects in the grid as well, since they share it.
    table_->selectionModel()->setCurrentIndex(shown, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    CurrentView().scrollTo(shown);
}

std::optional<QStringList> CollectionPane::NeighbourFiles(const QString& current, int step) const
{
    const int row = model_->RowOf(current);
    // nullopt while the pane is hidden or when the map is not in the collection.
    if (!isVisible() || row < 0)
        return std::nullopt;
    // A map the filter leaves out steps into the list as it is shown: to its
    // first map forwards, to its last backwards.
    const QModelIndex shown = filtered_->mapFromSource(model_->index(row, 0));
    const int count = filtered_->rowCount();
    // A hidden current map starts from -1 forwards, giving row 0 first, or from count backwards,
    // giving count - 1 first.
    const int from = shown.isValid() ? shown.row() : (step < 0 ? count : -1);
    QStringList files;
    for (int i = 1; i <= count; ++i) {
        // Rows wrap around both ends. With count 5, from 3 and step +1, the order is 4, 0, 1, 2,
        // 3. Adding count before the second modulo keeps negative sums in range: from 0 and step
        // -1 gives (-1 % 5 + 5) % 5 = 4.
        const int at = ((from + (step < 0 ? -i : i)) % count + count) % count;
        // The current map itself is left out. A hidden current map lets all count rows through.
        if (at != shown.row() || !shown.isValid())
            files += filtered_->PathAt(at);
    }
    // Empty when the filter shows no rows.
    return files;
}

// Home and End open the first and the last map of the list as shown, the
// keys a player steps through the list with, like Space and Backspace.
bool CollectionPane::eventFilter(QObject* watched, QEvent* event)
{
    // Other events, and events of other objects, go to the base class.
    if (event->type() != QEvent::KeyPress || (watched != table_ && watched != grid_))
        return QDockWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only Home and End without modifiers are taken. With modifiers the view handles them.
    if (key->modifiers() != Qt::NoModifier || (key->key() != Qt::Key_Home && key->key() != Qt::Key_End))
        return QDockWidget::eventFilter(watched, event);
    const int count = filtered_->rowCount();
    // The first readable map from the top for Home, from the bottom for End. Unreadable rows are
    // skipped.
    for (int i = 0; i < count; ++i) {
        const int row = key->key() == Qt::Key_Home ? i : count - 1 - i;
        const QModelIndex source = filtered_->mapToSource(filtered_->index(row, CatalogueModel::Name));
        if (model_->Entry(source.row()).Readable()) {
            emit openRequested(model_->Entry(source.row()).path);
            break;
        }
    }
    // The key is consumed even when no map opens, so the view's current row does not move.
    return true;
}

void CollectionPane::ShowProgress(int read, int total)
{
    // Progress shows only during a whole scan. Refresh jobs also report progress, and it is not
    // shown.
    if (!scan_->IsScanning())
        return;
    progress_->setText(tr("Читаются карты: %1 из %2").arg(read).arg(total));
}

void CollectionPane::ShowSummary()
{
    if (folder_.isEmpty()) {
        progress_->setText(tr("Откройте карту или выберите папку с картами."));
        return;
    }
    const int failed = model_->FailedCount();
    // The unreadable count is mentioned only when there is one.
    QString summary = failed > 0 ? tr("Карт: %1, показано: %2, не прочитано: %3")
                                       .arg(model_->rowCount())
                                       .arg(filtered_->rowCount())
                                       .arg(failed)
                                 : tr("Карт: %1, показано: %2").arg(model_->rowCount()).arg(filtered_->rowCount());
    if (!limitNote_.isEmpty())
        summary += QStringLiteral(". ") + limitNote_;
    progress_->setText(summary);
}

void CollectionPane::SaveSettings()
{
    // The folder is saved only when it was chosen, not when it was taken from the open map.
    if (folderChosen_)
        settings_.setValue(kFolderKey, folder_);
    settings_.setValue(kSortColumnKey, table_->horizontalHeader()->sortIndicatorSection());
    // 0 for ascending and 1 for descending, as the constructor reads them back.
    settings_.setValue(kSortOrderKey, table_->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder ? 0 : 1);
}
