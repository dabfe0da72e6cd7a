/*
 * Carries out Save As for the map picture. Run asks for a path, and AskPath keeps asking until
 * CheckWriteTarget accepts one. Export then runs the export on a worker thread and spins an event
 * loop with a progress dialog until the worker is done. A failure is passed to FailureReporter.
 * The folder is remembered in settings only after a picture has been written, so cancelled or
 * failed saves leave the start folder unchanged.
 */
#include "app/PictureSaveCommand.h"

#include "app/MapExport.h"
#include "framework/FailureReporter.h"
#include "framework/FilePaths.h"
#include "framework/WriteTarget.h"
#include "map/H2Map.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

namespace {

// A group of its own, beside the program's standard settings.
const QString kLastFolderKey = QStringLiteral("Pictures/LastFolder");
// Wakes the WaitForMoreEvents loop in Export at least this often, so progress and the worker's end
// are noticed even when no other event arrives.
constexpr int kProgressPollMilliseconds = 50;

} // namespace

PictureSaveCommand::PictureSaveCommand(QWidget& window, QSettings& settings, FailureReporter& reporter)
    : window_(window), settings_(settings), reporter_(reporter)
{}

// Only the last path component is checked for a suffix, so a dot in a folder name does not count.
// "/maps/v1.0/castle" becomes "/maps/v1.0/castle.png", "castle." becomes "castle.png", and
// "castle.jpg" is left as it is.
QString PictureSaveCommand::WithPictureExtension(const QString& typed)
{
    if (!QFileInfo(typed.section(u'/', -1)).suffix().isEmpty())
        return typed;
    return typed + (typed.endsWith(u'.') ? QStringLiteral("png") : QStringLiteral(".png"));
}

// A cancel in the dialog, a cancel during the export and a failure all return empty; only a
// failure is reported to the user.
QString PictureSaveCommand::Run(const CH2Map& map, const QImage& atlas, const QString& mapPath)
{
    const QString path = AskPath(mapPath);
    if (path.isEmpty())
        return {};
    bool cancelled = false;
    const QString failure = Export(map, atlas, path, cancelled);
    if (cancelled)
        return {};
    if (!failure.isEmpty()) {
        reporter_.ReportFailure(path, failure);
        return {};
    }
    // Everything before the last '/': "/home/u/Pictures/a.png" stores "/home/u/Pictures".
    settings_.setValue(kLastFolderKey, path.section(u'/', 0, -2));
    return path;
}

// Tries the remembered folder if it is still a directory, then the writable pictures location,
// then the home folder.
QString PictureSaveCommand::StartFolder() const
{
    const QString last = settings_.value(kLastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString PictureSaveCommand::AskPath(const QString& mapPath)
{
    QFileDialog dialog(&window_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Изображения PNG (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(StartFolder());
    // The map file's name without its last extension, plus ".png"; with no map file the name is
    // just ".png".
    QString name = DisplayPath(QFileInfo(mapPath).completeBaseName()) + QStringLiteral(".png");
    for (;;) {
        dialog.selectFile(name);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // The lossy name is resolved and the extension added before the check, so CheckWriteTarget
        // judges the exact name that will be written.
        const QString path = WithPictureExtension(ResolveLossyPath(dialog.selectedFiles().first()));
        const QString refusal = CheckWriteTarget(path, WriteRule::UserChoice).refusal;
        if (refusal.isEmpty())
            return path;
        reporter_.ReportFailure(path, refusal);
        // The refused name is offered again next time round, so the user can edit it rather than
        // retype it.
        name = path.section(u'/', -1);
    }
}

QString PictureSaveCommand::Export(const CH2Map& map, const QImage& atlas, const QString& path, bool& cancelled)
{
    // These atomics are shared between the worker, which writes rowsDone and reads stop, and this
    // thread, which does the reverse. Capturing them by reference holds up because the loop below
    // does not return before the worker has finished.
    std::atomic<int> rowsDone{0};
    std::atomic<bool> stop{false};
    // Runs on the worker thread after each band; the total is ignored because the dialog's range
    // already holds it.
    const ExportProgress progress = [&](int done, int) {
        rowsDone = done;
        return !stop;
    };
    QFutureWatcher<QString> watcher;
    // The atlas and path are copied into the task, while the map is referenced, so the map must
    // stay unchanged until the worker ends.
    watcher.setFuture(QtConcurrent::run(
        [&map, atlas, path, &progress] { return ExportMapPicture(map, atlas, path, kTileSize, progress); }));

    // The range 0..map.height matches the row counts that the progress callback reports.
    QProgressDialog dialog(QStringLiteral("Сохранение картинки карты..."), QStringLiteral("Отмена"), 0, map.height,
                           &window_);
    dialog.setWindowTitle(window_.windowTitle());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(kProgressDelayMilliseconds);
    QTimer poll;
    poll.start(kProgressPollMilliseconds);
    while (!watcher.isFinished()) {
        // Until the dialog shows, nothing the user does may reach the window,
        // whose map the picture is being drawn from.
        const auto events = dialog.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents;
        QCoreApplication::processEvents(events | QEventLoop::WaitForMoreEvents);
        // After a cancel the bar is no longer moved, so it stays where it was when the user
        // stopped.
        if (!stop && !dialog.wasCanceled())
            dialog.setValue(rowsDone);
        // Once set, stop stays set; the worker sees it at its next band and returns the
        // cancellation text.
        stop = stop || dialog.wasCanceled();
    }
    cancelled = stop;
    return watcher.result();
}
