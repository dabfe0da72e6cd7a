#include "ui/shell/VelmoraApp.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "core/document/SingleDocTemplate.h"
#include "core/document/VelmoraDoc.h"
#include "core/graphics/GameArchives.h"
#include "core/graphics/GameSearch.h"
#include "core/graphics/GraphicsImport.h"
#include "core/image/MapExport.h"
#include "core/platform/FilePaths.h"
#include "core/platform/FolderNeighbours.h"
#include "core/platform/Translations.h"
#include "core/platform/WriteTarget.h"
#include "core/render/MapPrintout.h"
#include "core/render/TerrainAtlasSource.h"
#include "core/stats/ObjectLabels.h"
#include "core/stats/TerrainCensus.h"
#include "ui/collection/CollectionPane.h"
#include "ui/customize/CustomizableMenu.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/MenuHost.h"
#include "ui/print/DocumentPrinter.h"
#include "ui/shell/TextChoiceCommands.h"
#include "ui/window/AboutDlg.h"
#include "ui/window/FocusFrameStyle.h"
#include "ui/window/MainFrame.h"
#include "ui/window/ObjectCommands.h"
#include "ui/window/ObjectListCommands.h"
#include "ui/window/ObjectListPane.h"
#include "ui/window/OverviewPane.h"
#include "ui/window/PaneKeyboardToggle.h"
#include "ui/window/PictureSaveCommand.h"
#include "ui/window/TerrainInfo.h"
#include "ui/window/VelmoraView.h"
#include "ui/window/ZoomCommands.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

#include <optional>
#include <utility>

namespace {

constexpr int kStatusMessageMilliseconds = 5000;
// A path longer than this is shortened in a message box, in its middle: a
// name handed over by another start may be 64 KiB long.
constexpr qsizetype kLongestPathInBox = 200;
// Failures listed in a message box; more go to its details.
constexpr qsizetype kFailuresListed = 10;

QString ShownInBox(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(DisplayPath(path));
    if (shown.size() <= kLongestPathInBox)
        return shown;
    return shown.left(kLongestPathInBox / 2) + QChar(0x2026) + shown.right(kLongestPathInBox / 2);
}

QString AllFilesFilter() { return QCoreApplication::translate("CVelmoraApp", "Все файлы (*)"); }
const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");
// For a restart after a crash or an update; a group of the program's own.
const QString kLastOpenMapKey = QStringLiteral("Session/LastOpenMap");

// The map extensions as patterns the file dialog understands, in both cases'
// spirit: the dialog splits the template's "*.mp2; *.mx2" list at blanks only,
// which would leave the semicolons in the patterns and match nothing.
QStringList MapPatterns()
{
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
        for (const QChar c : pattern)
            anyCase += c.isLetter() ? QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper()) : QString(c);
        patterns += {pattern.toLower(), pattern.toUpper(), anyCase};
    }
    const QString name = DocumentTemplateField(DocumentField::FilterName).section(u'(', 0, 0).trimmed();
    return QStringLiteral("%1 (%2)").arg(name, patterns.join(u' '));
}

// Shows maps in any letter case in the file dialog, whichever it is: Qt's own
// dialog under the template's filter text, the desktop's with patterns of its
// own.
void SetMapFilters(QFileDialog& dialog)
{
    dialog.setNameFilters({DocumentTemplateField(DocumentField::FilterName), AllFilesFilter()});
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model) { // the desktop's dialog
        dialog.setNameFilters({AnyCaseMapFilter(), AllFilesFilter()});
        return;
    }
    const auto applyFilter = [model](const QString& filter) {
        if (filter == DocumentTemplateField(DocumentField::FilterName))
            model->setNameFilters(MapPatterns()); // the model matches them in any letter case
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, applyFilter);
    applyFilter(dialog.selectedNameFilter());
}

} // namespace

CVelmoraApp::CVelmoraApp(AppDelays delays)
    : settingsFile_(SettingsFile::ProfilePath(QStringLiteral("Tarvell"), LoadString(StringId::AppName)),
                    delays.stateSave),
      settings_(settingsFile_.Settings()), recentFiles_(kRecentFileCount), commands_(&LoadString),
      requests_([this] { return QApplication::activeModalWidget() || (pictureSaver_ && pictureSaver_->IsRunning()); },
                delays.requestRetry),
      fileWatcher_(delays.fileSettle, this), objectMark_(delays.objectMark)
{
    stateSaveTimer_.setInterval(delays.stateSave);
    steppedMapDwell_.setSingleShot(true);
    steppedMapDwell_.setInterval(delays.recentWhileStepping);
    connect(&steppedMapDwell_, &QTimer::timeout, this, [this] {
        if (!document_->GetPathName().isEmpty())
            recentFiles_.Add(document_->GetPathName());
    });
    QApplication::instance()->installEventFilter(&dialogTitleWidth_);
    LoadPictures();
}

CVelmoraApp::~CVelmoraApp() = default;

bool CVelmoraApp::InitInstance(const QString& startMap, const TextChoices& forThisRun)
{
    InstallTexts(forThisRun);
    FocusFrameStyle::Install();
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
    connect(pictureSaver_.get(), &PictureSaveCommand::finished, this, &CVelmoraApp::OnPictureSaved);
    frame_->setWindowIcon(ProgramIcon());
    PreLoadState();
    connect(view_, &CVelmoraView::contextMenuRequested, this,
            [this](const QPoint& at) { contextMenus_.ShowPopup(MenuId::EditContext, at); });
    connect(frame_.get(), &CMainFrame::filesDropped, this, &CVelmoraApp::OnFilesDropped);
    connect(frame_.get(), &CMainFrame::closing, this, &CVelmoraApp::SaveState);
    connect(&fileWatcher_, &FileChangeWatcher::changed, this, &CVelmoraApp::OnFileChangedOnDisk);
    connect(&fileWatcher_, &FileChangeWatcher::removed, this,
            [this] { ShowStatus(tr("Файл карты удалён с диска: показана прочитанная раньше карта.")); });
    overview_ = new OverviewPane(commands_, frame_.get());
    frame_->AddDockPane(overview_, Qt::RightDockWidgetArea);
    LinkOverviewToView(*overview_, *view_);
    BindCommands();
    BindCollection();
    BindZoomCommands(commands_, *view_);
    BindObjectCommands(
        commands_, *view_, settings_, [this] { return document_->ShownMap(); }, frame_.get());
    objectList_ = new ObjectListPane(frame_.get());
    frame_->AddDockPane(objectList_, Qt::RightDockWidgetArea);
    objectList_->hide(); // until asked for
    BindObjectList(commands_, *objectList_, *view_, objectMark_);
    frame_->RestoreWorkspace(settings_);
    KeepStateAsItChanges();

    if (startMap.isEmpty())
        OnFileNew();
    else if (!OpenMap(startMap))
        return false;
    if (!startHidden_)
        frame_->showMaximized();
    QStringList problems{settingsFile_.Problem(), languageProblem_};
    problems.removeAll(QString());
    if (!problems.isEmpty())
        frame_->statusBar()->showMessage(problems.join(u' '));
    view_->setFocus(); // the keys scroll the map from the start
    return true;
}

// Before the saved workspace is read: the edit menu, customisable like the
// window's own menus, under its name.
void CVelmoraApp::PreLoadState()
{
    const QString key = QString::number(MenuId::EditContext);
    MenuEntry resource = EditContextMenu();
    resource.text = LoadString(StringId::EditMenuName);
    MenuHost& menus = frame_->Customization().Menus();
    menus.DeclareMenu(key, resource);
    editPopup_.reset(CustomizableMenu::Create(menus, key, false, nullptr));
    contextMenus_.Register(MenuId::EditContext, resource.text, editPopup_.get());
}

void CVelmoraApp::InstallTexts(const TextChoices& forThisRun)
{
    const Language language = forThisRun.language.value_or(SavedLanguage(settings_));
    languageProblem_ = language_.Install(language);
    shownLanguage_ = languageProblem_.isEmpty() ? language : Language::Russian;
    ChooseMapTextEncoding(forThisRun.mapTexts.value_or(SavedMapTexts(settings_)));
}

// What was read in the old code page is read again: the open map and the
// collection's names.
void CVelmoraApp::OnMapTextsChanged()
{
    const QString report =
        tr("Тексты карт читаются в кодировке %1.").arg(MapTextEncodingName(ChosenMapTextEncoding()).toUpper());
    collection_->ReadAgain();
    if (document_->GetPathName().isEmpty())
        ShowStatus(report);
    else
        ReloadMap(report);
}

void CVelmoraApp::BindCommands()
{
    commands_.SetHandler(Command::FileNew, [this] { OnFileNew(); });
    commands_.SetHandler(Command::FileOpen, [this] { OnFileOpen(); });
    commands_.SetHandler(
        Command::FileSaveAs, [this] { OnFileSaveAs(); },
        [this] { return document_->readyToDraw && !pictureSaver_->IsRunning(); });
    BindPrintCommands();
    commands_.SetHandler(Command::AppExit, [this] { frame_->close(); });
    commands_.SetHandler(Command::AppAbout, [this] { OnAppAbout(); });
    commands_.SetHandler(Command::TerrainInfo, [this] { document_->OnTerrainInfo(*this); });
    commands_.SetHandler(Command::ViewStatusBar, [this] { frame_->ToggleStatusBar(); });
    commands_.SetChecked(Command::ViewStatusBar, [this] { return frame_->IsStatusBarShown(); });
    for (int i = 0; i < kRecentFileCount; ++i) {
        commands_.SetHandler(
            Command::FirstRecentFile + i, [this, i] { OnOpenRecentFile(i); },
            [this, i] { return i < recentFiles_.Entries().size(); });
    }
    const auto mapFileOpen = [this] { return !document_->GetPathName().isEmpty(); };
    commands_.SetHandler(
        Command::ReloadMap, [this] { ReloadMap(tr("Карта перечитана.")); }, mapFileOpen);
    commands_.SetHandler(
        Command::NextMap, [this] { OpenNeighbourMap(1); }, mapFileOpen);
    commands_.SetHandler(
        Command::PreviousMap, [this] { OpenNeighbourMap(-1); }, mapFileOpen);
    commands_.SetHandler(Command::Customize, [this] { frame_->Customization().OpenDialog(); });
    BindTextChoiceCommands(
        commands_, settings_, shownLanguage_, [this](const QString& notice) { ShowStatus(notice); },
        [this] { OnMapTextsChanged(); });
    commands_.UpdateStates();
}

// Each print draws the map shown when it began, whatever is read meanwhile,
// with the objects' markers while the view shows them, under the map's name,
// which also names the document (a PDF's title); with no map shown the page
// stays blank, as an empty document prints.
DocumentPrinter::PageRenderer CVelmoraApp::ShownPage() const
{
    std::shared_ptr<const CH2Map> map = document_->ShownMap();
    const QString title = map ? MapPageTitle(*map, document_->GetPathName()) : QString();
    printer_->Printer().setDocName(title);
    return [map, atlas = view_->Atlas(), marked = view_->ObjectsShown(), title](QPainter& painter,
                                                                                const QRect& printable) {
        if (map)
            DrawMapPage(painter, printable, *map, atlas, marked ? map->objects.get() : nullptr, title);
    };
}

void CVelmoraApp::BindPrintCommands()
{
    printer_ = std::make_unique<DocumentPrinter>();
    commands_.SetHandler(Command::FilePrint, [this] { printer_->Print(frame_.get(), ShownPage()); });
    commands_.SetHandler(Command::FilePrintDirect, [this] { printer_->PrintDirect(ShownPage()); });
    commands_.SetHandler(Command::FilePrintPreview, [this] { OnFilePrintPreview(); });
    commands_.SetHandler(Command::FilePrintSetup, [this] { printer_->PageSetup(frame_.get()); });
    commands_.SetHandler(Command::PreviewClose, [this] { printer_->ClosePreview(); });
    // The preview's close button; its tooltip comes from its prompt.
    commands_.Action(Command::PreviewClose)->setText(tr("&Закрыть"));
}

void CVelmoraApp::OnFilePrintPreview()
{
    printer_->Preview(frame_.get(), previewPages_,
                      {commands_.Action(Command::FilePrint), commands_.Action(Command::PreviewClose)}, ShownPage());
    settingsFile_.Save([this](QSettings& settings) { settings.setValue(kPreviewPagesKey, previewPages_); });
}

bool CVelmoraApp::OpenMap(const QString& path)
{
    const auto asRead = FileChangeWatcher::StateOf(path);
    const bool opened = template_->OpenDocumentFile(path);
    if (opened) {
        steppedMapDwell_.stop();
        recentFiles_.Add(document_->GetPathName());
    }
    OnDocumentChanged(asRead);
    return opened;
}

// The map read again keeps its place on the screen as far as it reaches. A
// file that cannot be read now (half written, say) leaves the shown map as
// it is; the next change is read again.
void CVelmoraApp::ReloadMap(const QString& report)
{
    const QPoint scroll = view_->ScrollPosition();
    QString failure;
    if (!template_->ReloadDocument(failure)) {
        if (!failure.isEmpty())
            ShowStatus(tr("Карта не перечитана: %1 Показана прочитанная раньше карта.").arg(failure));
        return;
    }
    view_->ScrollTo(scroll);
    OnDocumentChanged();
    ShowStatus(report);
}

// The reload waits among the requests bound to the file that changed: a map
// opened meanwhile is not read in its place (its own changes are watched).
void CVelmoraApp::OnFileChangedOnDisk(const QString& path)
{
    if (reloadWaiting_ == path)
        return;
    reloadWaiting_ = path;
    requests_.Post([this, path] {
        if (reloadWaiting_ == path)
            reloadWaiting_.clear();
        if (document_->GetPathName() == path)
            ReloadMap(tr("Карта перечитана: изменилась на диске."));
    });
}

// A neighbour that cannot be read is passed over for the next one, and the
// map shown stays until one is read.
void CVelmoraApp::OpenNeighbourMap(int step)
{
    const QString current = document_->GetPathName();
    QStringList skipped;
    // In the collection's order when the map is listed there, else in its
    // folder's, which is then listed and sorted.
    std::optional<QStringList> listed = collection_->NeighbourFiles(current, step);
    const QStringList neighbours = listed ? std::move(*listed) : NeighbourFiles(current, step, MapFileExtensions());
    for (const QString& neighbour : neighbours) {
        const auto asRead = FileChangeWatcher::StateOf(neighbour);
        QString failure;
        if (template_->ReplaceDocumentFile(neighbour, failure)) {
            steppedMapDwell_.start();
            OnDocumentChanged(asRead);
            if (!skipped.isEmpty())
                ShowStatus(skipped.join(QStringLiteral("; ")));
            return;
        }
        skipped += tr("Пропущена карта %1: %2").arg(DisplayPath(neighbour.section(u'/', -1)), failure);
    }
    skipped += tr("В папке нет другой карты, которую можно прочитать.");
    ShowStatus(skipped.join(QStringLiteral("; ")));
}

void CVelmoraApp::BindCollection()
{
    collection_ = new CollectionPane(commands_, settings_, frame_.get());
    frame_->AddDockPane(collection_, Qt::BottomDockWidgetArea);
    connect(collection_, &CollectionPane::openRequested, this, &CVelmoraApp::OpenMap);
    // Ctrl+L brings the list the keyboard; pressed there again, it hides the pane.
    commands_.SetHandler(Command::ShowCollection, [this] {
        ShowOrHidePaneWithKeyboard(*collection_, *view_, [this] { collection_->ShowAndFocus(); });
    });
    commands_.SetChecked(Command::ShowCollection, [this] { return collection_->isVisible(); });
    commands_.SetHandler(Command::CollectionFolder, [this] { collection_->ChooseFolder(); });
    commands_.SetHandler(Command::CollectionGrid, [this] { collection_->SetGrid(!collection_->IsGrid()); });
    commands_.SetChecked(Command::CollectionGrid, [this] { return collection_->IsGrid(); });
    // Closed by its own button, the pane unchecks the command too.
    connect(collection_->toggleViewAction(), &QAction::toggled, commands_.Action(Command::ShowCollection),
            &QAction::setChecked);
}

// What is handed over while the window is busy waits in a bounded queue, and
// is opened in one go once the window is free.
void CVelmoraApp::OpenFromShell(const QString& path)
{
    const bool runPosted = !handOvers_.IsEmpty();
    handOvers_.Add(path);
    if (!runPosted)
        requests_.Post([this] { OpenHandedOver(handOvers_.TakeAll()); });
}

void CVelmoraApp::OpenHandedOver(const QStringList& paths)
{
    if (frame_->isHidden())
        frame_->showMaximized();
    else if (frame_->isMinimized())
        frame_->setWindowState(frame_->windowState() & ~Qt::WindowMinimized);
    frame_->raise();
    frame_->activateWindow();
    TellFailuresTogether([&] {
        for (const QString& path : paths) {
            if (path.isEmpty())
                ShowStatus(tr("Другой запуск программы передал пустое имя файла: открывать нечего."));
            else
                OpenMap(path);
        }
    });
}

void CVelmoraApp::ShowStatus(const QString& message)
{
    frame_->statusBar()->showMessage(message, kStatusMessageMilliseconds);
}

void CVelmoraApp::OnFileNew()
{
    template_->NewDocument();
    OnDocumentChanged();
}

void CVelmoraApp::OnFileOpen()
{
    QFileDialog dialog(frame_.get());
    dialog.setFileMode(QFileDialog::ExistingFile);
    SetMapFilters(dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenMap(ResolveLossyPath(dialog.selectedFiles().first()));
}

// Maps are never written: Save As saves the picture of the whole map shown
// when it was asked for. Maps handed over and changes on disk meanwhile wait
// for it to end.
void CVelmoraApp::OnFileSaveAs()
{
    pictureSaver_->Start(document_->ShownMap(), view_->Atlas(), document_->GetPathName(), view_->ObjectsShown());
    commands_.UpdateStates();
}

void CVelmoraApp::OnPictureSaved(const QString& written)
{
    if (!written.isEmpty())
        ShowStatus(tr("Картинка карты сохранена: %1").arg(DisplayPath(written)));
    commands_.UpdateStates();
    requests_.RunWaiting();
}

// An entry that cannot be opened any more leaves the list.
void CVelmoraApp::OnOpenRecentFile(int index)
{
    const QString path = recentFiles_.Entries().value(index);
    if (!OpenMap(path))
        recentFiles_.Remove(index);
}

// A game archive among the files brings the game's tiles in; maps open as ever.
void CVelmoraApp::OnFilesDropped(const QStringList& paths)
{
    TellFailuresTogether([&] {
        for (const QString& path : paths) {
            if (IsGameArchiveName(path))
                ImportDroppedGraphics(path);
            else
                OpenMap(path);
        }
    });
}

void CVelmoraApp::ImportDroppedGraphics(const QString& path)
{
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

void CVelmoraApp::OnDocumentChanged(std::optional<FileChangeWatcher::FileState> asRead)
{
    frame_->SetDocumentTitle(DisplayPath(document_->GetTitle()));
    fileWatcher_.Watch(document_->GetPathName(), asRead);
    overview_->ShowMap(document_->ShownMap(), &view_->Atlases());
    collection_->ShowOpenMap(document_->GetPathName());
    objectList_->ShowMap(document_->ShownMap());
    commands_.UpdateStates();
    if (const auto map = document_->ShownMap(); map && !map->objects)
        ShowStatus(ObjectsFailureLabel(map->objectsFailure));
}

QString CVelmoraApp::LastOpenMap() const { return settings_.value(kLastOpenMapKey).toString(); }

void CVelmoraApp::KeepStateAsItChanges()
{
    stateSaveTimer_.setSingleShot(true);
    connect(&stateSaveTimer_, &QTimer::timeout, this, &CVelmoraApp::SaveState);
    const auto saveSoon = [this] {
        if (!stateSaveTimer_.isActive())
            stateSaveTimer_.start();
    };
    connect(&recentFiles_, &RecentFileList::changed, this, saveSoon);
    connect(&frame_->Customization(), &CustomizationManager::changed, this, saveSoon);
    // The settings are written once more as the application ends, after the
    // window has gone: what they find then has no one to be told to.
    connect(&settingsFile_, &SettingsFile::problemFound, frame_.get(),
            [frame = frame_.get()](const QString& problem) { frame->statusBar()->showMessage(problem); });
}

void CVelmoraApp::SaveState()
{
    stateSaveTimer_.stop();
    settingsFile_.Save([this](QSettings& settings) {
        frame_->SaveWorkspace(settings);
        recentFiles_.Save(settings);
        if (document_->readyToDraw)
            settings.setValue(kLastOpenMapKey, document_->GetPathName());
        else
            settings.remove(kLastOpenMapKey);
    });
}

void CVelmoraApp::ReportFailure(const QString& path, const QString& message)
{
    if (gatheredFailures_)
        gatheredFailures_->push_back({path, message});
    else
        ShowFailureBox(message, ShownInBox(path));
}

// The box lists the first failures; the rest are in its details, so that it
// stays on the screen.
void CVelmoraApp::TellFailuresTogether(const std::function<void()>& work)
{
    gatheredFailures_.emplace();
    work();
    const std::vector<FileFailure> failures = std::move(*gatheredFailures_);
    gatheredFailures_.reset();
    if (failures.size() == 1) {
        ShowFailureBox(failures.front().message, ShownInBox(failures.front().path));
        return;
    }
    if (failures.empty())
        return;
    QStringList lines;
    for (const FileFailure& failure : failures)
        lines += QStringLiteral("%1: %2").arg(ShownInBox(failure.path), failure.message);
    const QString text = tr("Не удалось открыть файлы (%1):").arg(failures.size());
    if (lines.size() <= kFailuresListed) {
        ShowFailureBox(text, lines.join(u'\n'));
        return;
    }
    const QString more = tr("…и ещё %1 (все — в подробностях).").arg(lines.size() - kFailuresListed);
    ShowFailureBox(text, (lines.mid(0, kFailuresListed) << more).join(u'\n'), lines.join(u'\n'));
}

void CVelmoraApp::ShowFailureBox(const QString& text, const QString& informative, const QString& details)
{
    QMessageBox box(QMessageBox::Warning, LoadString(StringId::AppName), text, QMessageBox::Ok,
                    frame_ && frame_->isVisible() ? frame_.get() : nullptr);
    box.setInformativeText(informative);
    box.setDetailedText(details);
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
