/*
 * Sets up the windowed program: the document, template, view, main frame, picture saver and
 * overview pane, plus all commands. It routes every way a map arrives through OpenMap: the open
 * dialog, recent files, neighbours, the shell and dropped files. While a picture is being saved,
 * pictureBeingSaved_ refuses new maps and drops and defers reloads until afterwards, because the
 * map is being read on another thread. Settings are written through a debounced timer as state
 * changes, and at once on close.
 */
#include "app/VelmoraApp.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "app/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MapExport.h"
#include "app/OverviewPane.h"
#include "app/PictureSaveCommand.h"
#include "app/ZoomCommands.h"
#include "framework/DocumentPrinter.h"
#include "framework/FilePaths.h"
#include "framework/FolderNeighbours.h"
#include "framework/SingleDocTemplate.h"
#include "framework/Translations.h"
#include "framework/WriteTarget.h"
#include "framework/customize/CustomizableMenu.h"
#include "framework/customize/CustomizationManager.h"
#include "framework/customize/MenuHost.h"
#include "graphics/GameArchives.h"
#include "graphics/GameSearch.h"
#include "graphics/GraphicsImport.h"
#include "map/VelmoraDoc.h"
#include "render/MapPrintout.h"
#include "render/TerrainAtlasSource.h"
#include "render/VelmoraView.h"
#include "stats/TerrainCensus.h"
#include "stats/TerrainInfo.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

namespace {

constexpr int kStatusMessageMilliseconds = 5000;

QString AllFilesFilter() { return QStringLiteral("Все файлы (*)"); }
const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");
// For a restart after a crash or an update; a group of the program's own.
const QString kLastOpenMapKey = QStringLiteral("Session/LastOpenMap");

// The map extensions as patterns the file dialog understands, in both cases'
// spirit: the dialog splits the template's "*.mp2; *.mx2" list at blanks only,
// which would leave the semicolons in the patterns and match nothing.
QStringList MapPatterns()
{
    // Each extension from the template gets a leading '*', so ".mp2" becomes "*.mp2".
    QStringList patterns;
    for (const QString& extension : DocumentTemplateField(DocumentField::FilterExtensions).split(';'))
        patterns += '*' + extension;
    return patterns;
}

// The same patterns for the desktop's own dialogs, which match patterns as
// they are: the portal understands "*.[mM][pP]2" for any case, GTK's own
// dialog only the plain spellings, so both are given.
QString AnyCaseMapFilter()
{
    QStringList patterns;
    for (const QString& pattern : MapPatterns()) {
        QString anyCase;
        // Every letter becomes a bracket of both cases: "*.mp2" gives "*.[mM][pP]2".
        for (const QChar c : pattern)
            anyCase += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper()) : QString(c);
        // One extension thus contributes three patterns, for example "*.mp2 *.MP2 *.[mM][pP]2".
        patterns += {pattern.toLower(), pattern.toUpper(), anyCase};
    }
    // The filter's display name is its text before the first '(', trimmed of blanks.
    const QString name = DocumentTemplateField(DocumentField::FilterName).section(u'(', 0, 0).trimmed();
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(u' '));
}

// Shows maps in any letter case in the file dialog, whichever it is: Qt's own
// dialog under the template's filter text, the desktop's with patterns of its
// own.
void SetMapFilters(QFileDialog& dialog)
{
    // The template's filter is set first; only Qt's own dialog then turns out to hold a
    // QFileSystemModel.
    dialog.setNameFilters({DocumentTemplateField(DocumentField::FilterName), AllFilesFilter()});
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) { // the desktop's dialog
        dialog.setNameFilters({AnyCaseMapFilter(), AllFilesFilter()});
        return;
    }
    // Only when the map filter is chosen are the model's patterns replaced with the split ones;
    // other filters are left to the dialog.
    const auto applyFilter = [model](const QString& filter) {
        if (filter == DocumentTemplateField(DocumentField::FilterName))
            model->setNameFilters(MapPatterns()); // the model matches them in any letter case
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, applyFilter);
    // filterSelected fires only on a change, so the filter selected at the start is applied here.
    applyFilter(dialog.selectedNameFilter());
}

} // namespace

// The settings file lives in a profile path built from the organization and the program's name.
// The recent list is sized to kRecentFileCount.
CVelmoraApp::CVelmoraApp()
    : settingsFile_(SettingsFile::ProfilePath(QStringLiteral("Tarvell"), LoadString(StringId::AppName))),
      settings_(settingsFile_.Settings()), recentFiles_(kRecentFileCount), commands_(&LoadString)
{
    LoadPictures();
}

CVelmoraApp::~CVelmoraApp() = default;

// The order matters. Translations come before any widget exists. The frame must exist before the
// picture saver and the menus are built. PreLoadState runs before RestoreWorkspace, and
// KeepStateAsItChanges is connected after it, so changes made while restoring are not caught.
bool CVelmoraApp::InitInstance(const CommandLine& commandLine)
{
    InstallTranslations();
    recentFiles_.Load(settings_);
    SearchForGameOnce(settings_, UsualGameFolders(QDir::homePath()), ImportedTerrainPath());
    previewPages_ = settings_.value(kPreviewPagesKey, 0).toInt();

    document_ = new CVelmoraDoc;
    FailureReporter& reporter = *this;
    template_ = std::make_unique<CSingleDocTemplate>(std::unique_ptr<CDocument>(document_), reporter);
    template_->SetBusyIndicator(this);
    view_ = new CVelmoraView(*document_);
    template_->SetView(view_);
    frame_ = std::make_unique<CMainFrame>(commands_, recentFiles_, view_);
    pictureSaver_ = std::make_unique<PictureSaveCommand>(*frame_, settings_, reporter);
    frame_->setWindowIcon(ProgramIcon());
    PreLoadState();
    connect(view_, &CVelmoraView::contextMenuRequested, this,
            [this](const QPoint& at) { contextMenus_.ShowPopup(MenuId::EditContext, at); });
    connect(frame_.get(), &CMainFrame::filesDropped, this, &CVelmoraApp::OnFilesDropped);
    connect(frame_.get(), &CMainFrame::closing, this, &CVelmoraApp::SaveState);
    connect(&fileWatcher_, &FileChangeWatcher::changed, this,
            [this] { ReloadMap(QStringLiteral("Карта перечитана: изменилась на диске.")); });
    connect(&fileWatcher_, &FileChangeWatcher::removed, this, [this] {
        frame_->statusBar()->showMessage(
            QStringLiteral("Файл карты удалён с диска: показана прочитанная раньше карта."),
            kStatusMessageMilliseconds);
    });
    overview_ = new OverviewPane(commands_, frame_.get());
    frame_->AddDockPane(overview_, Qt::RightDockWidgetArea);
    LinkOverviewToView(*overview_, *view_);
    BindCommands();
    BindZoomCommands(commands_, *view_);
    frame_->RestoreWorkspace(settings_);
    KeepStateAsItChanges();

    // With no file given, an empty document is shown; if the given file cannot be opened, start-up
    // fails and main exits with a failure.
    if (commandLine.files.isEmpty())
        OnFileNew();
    else if (!OpenMap(commandLine.files.first()))
        return false;
    if (!startHidden_)
        frame_->showMaximized();
    // Any problem with the settings file is shown once the window exists.
    if (!settingsFile_.Problem().isEmpty())
        frame_->statusBar()->showMessage(settingsFile_.Problem());
    view_->setFocus(); // the keys scroll the map from the start
    return true;
}

// Before the saved workspace is read: the edit menu, customisable like the
// window's own menus, under its name.
void CVelmoraApp::PreLoadState()
{
    // The menu's customisation key is the number of its menu id.
    const QString key = QString::number(MenuId::EditContext);
    MenuEntry resource = EditContextMenu();
    resource.text = LoadString(StringId::EditMenuName);
    MenuHost& menus = frame_->Customization().Menus();
    menus.DeclareMenu(key, resource);
    // editPopup_ owns the created menu, and contextMenus_ shows it for the view's context-menu
    // requests.
    editPopup_.reset(menus.CreateMenu(key, false, nullptr));
    contextMenus_.Register(MenuId::EditContext, resource.text, editPopup_.get());
}

void CVelmoraApp::InstallTranslations() { InstallRussianTranslations(qtTranslator_); }

void CVelmoraApp::BindCommands()
{
    // Save As is enabled only while a map is drawn, which is what OnFileSaveAs also requires.
    const auto mapShown = [this] { return document_->readyToDraw; };
    commands_.SetHandler(Command::FileNew, [this] { OnFileNew(); });
    commands_.SetHandler(Command::FileOpen, [this] { OnFileOpen(); });
    commands_.SetHandler(
        Command::FileSaveAs, [this] { OnFileSaveAs(); }, mapShown);
    BindPrintCommands();
    commands_.SetHandler(Command::AppExit, [this] { frame_->close(); });
    commands_.SetHandler(Command::AppAbout, [this] { OnAppAbout(); });
    commands_.SetHandler(Command::TerrainInfo, [this] { document_->OnTerrainInfo(*this); });
    commands_.SetHandler(Command::ViewStatusBar, [this] { frame_->ToggleStatusBar(); });
    commands_.SetChecked(Command::ViewStatusBar, [this] { return frame_->IsStatusBarShown(); });
    // Each recent-file slot is enabled only while the list has an entry at that index.
    for (int i = 0; i < kRecentFileCount; ++i) {
        commands_.SetHandler(
            Command::FirstRecentFile + i, [this, i] { OnOpenRecentFile(i); },
            [this, i] { return i < recentFiles_.Entries().size(); });
    }
    // Reload, next and previous need a file on disk; a new document has an empty path.
    const auto mapFileOpen = [this] { return !document_->GetPathName().isEmpty(); };
    commands_.SetHandler(
        Command::ReloadMap, [this] { ReloadMap(QStringLiteral("Карта перечитана.")); }, mapFileOpen);
    commands_.SetHandler(
        Command::NextMap, [this] { OpenNeighbourMap(1); }, mapFileOpen);
    commands_.SetHandler(
        Command::PreviousMap, [this] { OpenNeighbourMap(-1); }, mapFileOpen);
    commands_.SetHandler(Command::Customize, [this] { frame_->Customization().OpenDialog(); });
    // Run once after all handlers are set, so the menus start with the right states.
    commands_.UpdateStates();
}

// With no map shown the page stays blank, as an empty document prints.
void CVelmoraApp::BindPrintCommands()
{
    printer_ = std::make_unique<DocumentPrinter>([this](QPainter& painter, const QRect& printable) {
        // With no map drawn, the printable area is left blank.
        if (document_->readyToDraw)
            DrawMapFitted(painter, printable, *document_->map, view_->Atlas());
    });
    commands_.SetHandler(Command::FilePrint, [this] { printer_->Print(frame_.get()); });
    commands_.SetHandler(Command::FilePrintDirect, [this] { printer_->PrintDirect(); });
    commands_.SetHandler(Command::FilePrintPreview, [this] { OnFilePrintPreview(); });
    commands_.SetHandler(Command::FilePrintSetup, [this] { printer_->PageSetup(frame_.get()); });
    commands_.SetHandler(Command::PreviewClose, [this] { printer_->ClosePreview(); });
}

void CVelmoraApp::OnFilePrintPreview()
{
    printer_->Preview(frame_.get(), previewPages_,
                      {commands_.Action(Command::FilePrint), commands_.Action(Command::PreviewClose)});
    // Stores previewPages_ as it stands after Preview returns.
    settingsFile_.Save([this](QSettings& settings) { settings.setValue(kPreviewPagesKey, previewPages_); });
}

bool CVelmoraApp::OpenMap(const QString& path)
{
    if (pictureBeingSaved_)
        return false; // the map is still being drawn from
    // Only a successful open enters the recent list, under the path the document recorded.
    const bool opened = template_->OpenDocumentFile(path);
    if (opened)
        recentFiles_.Add(document_->GetPathName());
    // Runs whether or not the open succeeded, so the title, file watcher, overview and command
    // states match what the document now holds.
    OnDocumentChanged();
    return opened;
}

// The map read again keeps its place on the screen as far as it reaches.
void CVelmoraApp::ReloadMap(const QString& report)
{
    if (pictureBeingSaved_) {
        // Only the latest report is kept; OnFileSaveAs replays it once the picture is done.
        deferredReload_ = report;
        return;
    }
    // The scroll position is restored only when the reload succeeded.
    const QPoint scroll = view_->ScrollPosition();
    const bool reloaded = template_->ReloadDocument();
    if (reloaded)
        view_->ScrollTo(scroll);
    OnDocumentChanged();
    if (reloaded)
        frame_->statusBar()->showMessage(report, kStatusMessageMilliseconds);
}

void CVelmoraApp::OpenNeighbourMap(int step)
{
    // A step of 1 or -1 picks the next or previous map file in the same folder. An empty result
    // means there is none, and nothing happens.
    const QString neighbour = NeighbourFile(document_->GetPathName(), step, MapFileExtensions());
    if (!neighbour.isEmpty())
        OpenMap(neighbour);
}

void CVelmoraApp::OpenFromShell(const QString& path)
{
    // A hidden window is shown maximized. A minimized one only loses its minimized bit, so a
    // maximized state survives.
    if (frame_->isHidden())
        frame_->showMaximized();
    else if (frame_->isMinimized())
        frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
    frame_->raise();
    frame_->activateWindow();
    OpenMap(path);
}

void CVelmoraApp::OnFileNew()
{
    if (pictureBeingSaved_)
        return;
    template_->NewDocument();
    OnDocumentChanged();
}

void CVelmoraApp::OnFileOpen()
{
    QFileDialog dialog(frame_.get());
    dialog.setFileMode(QFileDialog::ExistingFile);
    SetMapFilters(dialog);
    // The chosen name is resolved the same way as in AskPath before it is opened.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenMap(ResolveLossyPath(dialog.selectedFiles().first()));
}

// Maps are never written: Save As saves the picture of the whole map. The
// map stays as it is until the picture is written; a change of its file
// meanwhile is read after.
void CVelmoraApp::OnFileSaveAs()
{
    if (!document_->readyToDraw)
        return;
    // Run spins its own event loop, so drops, file changes and commands arriving meanwhile see
    // this flag and are refused or deferred.
    pictureBeingSaved_ = true;
    const QString written = pictureSaver_->Run(*document_->map, view_->Atlas(), document_->GetPathName());
    pictureBeingSaved_ = false;
    if (!written.isEmpty()) {
        frame_->statusBar()->showMessage(QStringLiteral("Картинка карты сохранена: %1").arg(DisplayPath(written)),
                                         kStatusMessageMilliseconds);
    }
    // std::exchange clears the deferred report before reloading, so it runs only once.
    if (const std::optional<QString> report = std::exchange(deferredReload_, std::nullopt))
        ReloadMap(*report);
}

// An entry that cannot be opened any more leaves the list.
void CVelmoraApp::OnOpenRecentFile(int index)
{
    // value() returns an empty string for an index out of range, and that path fails to open.
    const QString path = recentFiles_.Entries().value(index);
    if (!OpenMap(path))
        recentFiles_.Remove(index);
}

// A game archive among the files brings the game's tiles in; maps open as ever.
void CVelmoraApp::OnFilesDropped(const QStringList& paths)
{
    if (pictureBeingSaved_)
        return;
    // Files are handled in the order dropped; of several maps, the last one opened stays shown.
    for (const QString& path : paths) {
        if (IsGameArchiveName(path))
            ImportDroppedGraphics(path);
        else
            OpenMap(path);
    }
}

void CVelmoraApp::ImportDroppedGraphics(const QString& path)
{
    // The wait cursor covers only the import and is restored before any message box appears.
    BeginWait();
    const GraphicsImportOutcome outcome = ImportGameGraphics(path, ImportedTerrainPath());
    EndWait();
    if (!outcome.imported) {
        ReportFailure(path, outcome.text);
        return;
    }
    view_->ReloadAtlas(ImportedTerrainPath());
    OnDocumentChanged(); // the overview redraws with the new tiles
    frame_->statusBar()->showMessage(outcome.text);
}

void CVelmoraApp::OnAppAbout()
{
    CAboutDlg dialog(frame_.get());
    dialog.exec();
}

void CVelmoraApp::OnDocumentChanged()
{
    frame_->SetDocumentTitle(DisplayPath(document_->GetTitle()));
    fileWatcher_.Watch(document_->GetPathName());
    // The overview gets a function rather than a pointer, so it always reads the current map; it
    // gets null while no map is drawn.
    overview_->ShowMap([this] { return document_->readyToDraw ? document_->map.get() : nullptr; }, &view_->Atlases());
    commands_.UpdateStates();
}

QString CVelmoraApp::LastOpenMap() const { return settings_.value(kLastOpenMapKey).toString(); }

void CVelmoraApp::KeepStateAsItChanges()
{
    // The timer is single-shot and saveSoon does not restart a running one. A write therefore
    // follows kWriteDelay after the first change of a burst, not after the last.
    stateSaveTimer_.setSingleShot(true);
    stateSaveTimer_.setInterval(SettingsFile::kWriteDelay);
    connect(&stateSaveTimer_, &QTimer::timeout, this, &CVelmoraApp::SaveState);
    const auto saveSoon = [this] {
        if (!stateSaveTimer_.isActive())
            stateSaveTimer_.start();
    };
    connect(&recentFiles_, &RecentFileList::changed, this, saveSoon);
    connect(&frame_->Customization(), &CustomizationManager::changed, this, saveSoon);
    connect(&settingsFile_, &SettingsFile::problemFound, this,
            [this](const QString& problem) { frame_->statusBar()->showMessage(problem); });
}

void CVelmoraApp::SaveState()
{
    // Stopping the timer keeps a pending delayed write from repeating an immediate save, for
    // example on close.
    stateSaveTimer_.stop();
    settingsFile_.Save([this](QSettings& settings) {
        frame_->SaveWorkspace(settings);
        recentFiles_.Save(settings);
        // The last open map is remembered only while a map is shown; otherwise any older entry is
        // removed.
        if (document_->readyToDraw)
            settings.setValue(kLastOpenMapKey, document_->GetPathName());
        else
            settings.remove(kLastOpenMapKey);
    });
}

void CVelmoraApp::ReportFailure(const QString& path, const QString& message)
{
    // Without a visible frame, such as during start-up, the box has no parent.
    QMessageBox box(QMessageBox::Warning, LoadString(StringId::AppName), message, QMessageBox::Ok,
                    frame_ && frame_->isVisible() ? frame_.get() : nullptr);
    box.setInformativeText(QDir::toNativeSeparators(DisplayPath(path)));
    box.exec();
}

void CVelmoraApp::BeginWait() { QApplication::setOverrideCursor(Qt::WaitCursor); }

void CVelmoraApp::EndWait() { QApplication::restoreOverrideCursor(); }

void CVelmoraApp::ShowTerrainInfo(const TerrainCensus& census, std::int32_t total)
{
    CTerrainInfo dialog(frame_.get());
    dialog.counts = census.counts;
    dialog.total = total;
    dialog.exec();
}
