#include "app/VelmoraApp.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "app/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MapExport.h"
#include "framework/MenuBuilder.h"
#include "framework/SingleDocTemplate.h"
#include "framework/Translations.h"
#include "map/VelmoraDoc.h"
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

namespace {

QString AllFilesFilter() { return QStringLiteral("Все файлы (*)"); }
QString PngFilter() { return QStringLiteral("Изображения PNG (*.png)"); }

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

} // namespace

CVelmoraApp::CVelmoraApp()
    : settings_(QStringLiteral("Tarvell"), LoadString(StringId::AppName)), recentFiles_(kRecentFileCount),
      commands_(&LoadString)
{
    LoadPictures();
}

CVelmoraApp::~CVelmoraApp() = default;

bool CVelmoraApp::InitInstance(const CommandLine& commandLine)
{
    InstallTranslations();
    recentFiles_.Load(settings_);

    editPopup_.reset(BuildMenu(EditContextMenu(), commands_, nullptr));
    contextMenus_.Register(MenuId::EditContext, LoadString(StringId::EditMenuName), editPopup_.get());

    document_ = new CVelmoraDoc;
    FailureReporter& reporter = *this;
    template_ = std::make_unique<CSingleDocTemplate>(std::unique_ptr<CDocument>(document_), reporter);
    template_->SetBusyIndicator(this);
    view_ = new CVelmoraView(*document_);
    template_->SetView(view_);
    frame_ = std::make_unique<CMainFrame>(commands_, recentFiles_, view_);
    frame_->setWindowIcon(QIcon(ProgramIconPath()));
    connect(view_, &CVelmoraView::contextMenuRequested, this,
            [this](const QPoint& at) { contextMenus_.ShowPopup(MenuId::EditContext, at); });
    connect(frame_.get(), &CMainFrame::filesDropped, this, [this](const QStringList& paths) {
        for (const QString& path : paths)
            OpenMap(path);
    });
    connect(frame_.get(), &CMainFrame::closing, this, &CVelmoraApp::SaveState);
    BindCommands();
    frame_->RestoreWorkspace(settings_);

    if (commandLine.files.isEmpty())
        OnFileNew();
    else if (!OpenMap(commandLine.files.first()))
        return false;
    frame_->showMaximized();
    view_->setFocus(); // the keys scroll the map from the start
    return true;
}

void CVelmoraApp::InstallTranslations() { InstallRussianTranslations(qtTranslator_); }

void CVelmoraApp::BindCommands()
{
    const auto mapShown = [this] { return document_->readyToDraw; };
    commands_.SetHandler(Command::FileNew, [this] { OnFileNew(); });
    commands_.SetHandler(Command::FileOpen, [this] { OnFileOpen(); });
    commands_.SetHandler(
        Command::FileSaveAs, [this] { OnFileSaveAs(); }, mapShown);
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
    for (const Accelerator& accelerator : MainAccelerators()) {
        commands_.AddShortcut(accelerator.command, accelerator.keys);
        // The window itself carries the shortcuts, so they work even with
        // the menu bar hidden.
        frame_->addAction(commands_.Action(accelerator.command));
    }
    commands_.UpdateStates();
}

bool CVelmoraApp::OpenMap(const QString& path)
{
    const bool opened = template_->OpenDocumentFile(path);
    if (opened)
        recentFiles_.Add(document_->GetPathName());
    OnDocumentChanged();
    return opened;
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
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({DocumentTemplateField(DocumentField::FilterName), AllFilesFilter()});
    auto* model = dialog.findChild<QFileSystemModel*>();
    const auto applyFilter = [model](const QString& filter) {
        if (model && filter == DocumentTemplateField(DocumentField::FilterName))
            model->setNameFilters(MapPatterns()); // the model matches them in any letter case
    };
    connect(&dialog, &QFileDialog::filterSelected, &dialog, applyFilter);
    applyFilter(dialog.selectedNameFilter());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenMap(dialog.selectedFiles().first());
}

// Maps are never written: Save As saves the picture of the whole map.
void CVelmoraApp::OnFileSaveAs()
{
    if (!document_->readyToDraw)
        return;
    const QString suggested = QFileInfo(document_->GetPathName()).completeBaseName() + QStringLiteral(".png");
    const QString path = QFileDialog::getSaveFileName(frame_.get(), QString(), suggested, PngFilter(), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    BeginWait();
    const QString failure = ExportMapPicture(*document_->map, view_->Atlas(), path);
    EndWait();
    if (!failure.isEmpty())
        ReportFailure(path, failure);
}

// An entry that cannot be opened any more leaves the list.
void CVelmoraApp::OnOpenRecentFile(int index)
{
    const QString path = recentFiles_.Entries().value(index);
    if (!OpenMap(path))
        recentFiles_.Remove(index);
}

void CVelmoraApp::OnAppAbout()
{
    CAboutDlg dialog(frame_.get());
    dialog.exec();
}

void CVelmoraApp::OnDocumentChanged()
{
    frame_->SetDocumentTitle(document_->GetTitle());
    commands_.UpdateStates();
}

void CVelmoraApp::SaveState()
{
    frame_->SaveWorkspace(settings_);
    recentFiles_.Save(settings_);
    settings_.sync();
}

void CVelmoraApp::ReportFailure(const QString& path, const QString& message)
{
    QMessageBox box(QMessageBox::Warning, LoadString(StringId::AppName), message, QMessageBox::Ok,
                    frame_ && frame_->isVisible() ? frame_.get() : nullptr);
    box.setInformativeText(QDir::toNativeSeparators(path));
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
