#pragma once

#include "core/document/BusyIndicator.h"
#include "core/document/FailureReporter.h"
#include "core/document/TerrainInfoDisplay.h"
#include "core/platform/Translations.h"
#include "ui/commands/CommandTable.h"
#include "ui/commands/ContextMenuManager.h"
#include "ui/print/DocumentPrinter.h"
#include "ui/shell/FileChangeWatcher.h"
#include "ui/shell/HandOverQueue.h"
#include "ui/shell/PendingRequests.h"
#include "ui/shell/SettingsFile.h"
#include "ui/window/DialogTitleWidth.h"
#include "ui/window/RecentFileList.h"

#include <QObject>
#include <QSettings>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CMainFrame;
class CollectionPane;
class PictureSaveCommand;
class ObjectListPane;
class OverviewPane;
class QMenu;
class CSingleDocTemplate;
class CVelmoraDoc;
class CVelmoraView;

// What the window waits for before it acts: the program waits these; tests
// pass short ones instead of sleeping on them.
struct AppDelays {
    // A map changed on disk is read again once it has stayed unchanged this long.
    std::chrono::milliseconds fileSettle = FileChangeWatcher::kSettleTime;
    // The recent files, the workspace and the settings are written this long
    // after a burst of changes begins.
    std::chrono::milliseconds stateSave = SettingsFile::kWriteDelay;
    // Requests waiting for a busy window ask this often whether it is free.
    std::chrono::milliseconds requestRetry = PendingRequests::kRetryDelay;
    // An object chosen in the list of objects stays ringed on the map this long.
    std::chrono::milliseconds objectMark{1500};
    // A map stepped to enters the recent files once it has stayed shown this
    // long, so that the maps passed on the way do not push the others out.
    std::chrono::milliseconds recentWhileStepping = std::chrono::seconds(3);
};

// The application: it binds the document, the view and the main window
// together, answers the application's commands and keeps the settings that
// outlive a run (the recent files and the window's workspace).
class CVelmoraApp : public QObject, private FailureReporter, private BusyIndicator, private TerrainInfoDisplay {
    Q_OBJECT
public:
    explicit CVelmoraApp(AppDelays delays = {});
    ~CVelmoraApp() override;

    // Start-up: the language and the maps' code page (those chosen for this
    // run, else those saved), the profile, the window, then `startMap`, the
    // map named on the command line, or a new empty document. False when
    // `startMap` could not be opened (the user has been told why): the
    // program then ends.
    bool InitInstance(const QString& startMap = {}, const TextChoices& forThisRun = {});

    // Keeps the window hidden at start, for a start that waits for the
    // desktop to hand it maps. Called before InitInstance.
    void StartHidden() { startHidden_ = true; }

    // The map that was open when the program last ended; empty if none was.
    QString LastOpenMap() const;

    CMainFrame& MainFrame() const { return *frame_; }
    CVelmoraDoc& Document() const { return *document_; }
    CommandTable& Commands() { return commands_; }

    // Opens a map as File > Open does, without the dialog.
    bool OpenMap(const QString& path);

    // Opens a map the desktop handed over, in the window brought to the
    // front, from the event loop once the window is free (see
    // PendingRequests).
    void OpenFromShell(const QString& path);

private:
    void InstallTexts(const TextChoices& forThisRun);
    void OnMapTextsChanged();
    void PreLoadState();
    void BindCommands();
    void ReloadMap(const QString& report);
    void OnFileChangedOnDisk(const QString& path);
    void OpenNeighbourMap(int step);
    void BindCollection();
    void ShowStatus(const QString& message);
    void OnFileNew();
    void OnFileOpen();
    void OnFileSaveAs();
    void OnPictureSaved(const QString& written);
    void OnOpenRecentFile(int index);
    void OnFilesDropped(const QStringList& paths);
    void OpenHandedOver(const QStringList& paths);
    void ImportDroppedGraphics(const QString& path);
    void OnAppAbout();
    void BindPrintCommands();
    DocumentPrinter::PageRenderer ShownPage() const;
    void OnFilePrintPreview();
    // After every change of the document; `asRead` is the state of its file
    // taken before the file was read.
    void OnDocumentChanged(std::optional<FileChangeWatcher::FileState> asRead = std::nullopt);
    void SaveState();
    void KeepStateAsItChanges();

    void ReportFailure(const QString& path, const QString& message) override;
    // Runs `work`, which may fail on several files, and tells their failures
    // in one box once it is done rather than a box each.
    void TellFailuresTogether(const std::function<void()>& work);
    void ShowFailureBox(const QString& text, const QString& informative, const QString& details = {});
    void BeginWait() override;
    void EndWait() override;
    void ShowTerrainInfo(const TerrainCensus& census, std::int32_t total) override;

    ProgramLanguage language_;
    Language shownLanguage_ = Language::Russian;
    QString languageProblem_;
    SettingsFile settingsFile_;
    QSettings& settings_;
    // The recent files and the workspace are kept as they change, a burst
    // of changes at once, so that a crash loses nothing the user did.
    QTimer stateSaveTimer_;
    QTimer steppedMapDwell_; // until a map stepped to counts as a recent file
    RecentFileList recentFiles_;
    CommandTable commands_;
    std::unique_ptr<QMenu> editPopup_;
    ContextMenuManager contextMenus_;
    CVelmoraDoc* document_ = nullptr;
    std::unique_ptr<CSingleDocTemplate> template_;
    CVelmoraView* view_ = nullptr;
    std::unique_ptr<CMainFrame> frame_;
    std::unique_ptr<PictureSaveCommand> pictureSaver_;
    PendingRequests requests_;
    HandOverQueue handOvers_;
    QString reloadWaiting_; // the file whose change on disk waits among the requests
    struct FileFailure {
        QString path;
        QString message;
    };
    // While TellFailuresTogether runs: the failures met so far.
    std::optional<std::vector<FileFailure>> gatheredFailures_;
    FileChangeWatcher fileWatcher_;
    DialogTitleWidth dialogTitleWidth_;
    OverviewPane* overview_ = nullptr;     // owned by the frame
    CollectionPane* collection_ = nullptr; // owned by the frame
    ObjectListPane* objectList_ = nullptr; // owned by the frame
    std::chrono::milliseconds objectMark_;
    std::unique_ptr<DocumentPrinter> printer_;
    bool startHidden_ = false;
    int previewPages_ = 0; // pages side by side in the print preview; 0: the preview's choice
};
