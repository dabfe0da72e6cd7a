/*
 * Saves the map as a picture. Start asks for a path in a dialog loop, then runs ExportMapPicture
 * on a worker through QtConcurrent. The worker's row callback stores rowsDone_ and reads stop_; a
 * timer copies that count into a progress dialog, and both cancelling and the destructor set
 * stop_. When the future finishes, OnWritten reports a failure or remembers the folder. Finish
 * then clears running_ and emits finished with the written path, or empty. running_ refuses a
 * second Start while one save runs.
 */
#include "ui/window/PictureSaveCommand.h"

#include "core/document/FailureReporter.h"
#include "core/image/MapExport.h"
#include "core/map/H2Map.h"
#include "core/platform/FilePaths.h"
#include "core/platform/WriteTarget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// A group of its own, beside the program's standard settings.
const QString kLastFolderKey = QStringLiteral("Pictures/LastFolder");
// The GUI thread polls the worker's row count, so the worker never touches the dialog.
constexpr int kProgressPollMilliseconds = 50;

} // namespace

PictureSaveCommand::PictureSaveCommand(QWidget& window, QSettings& settings, FailureReporter& reporter)
    : window_(window), settings_(settings), reporter_(reporter)
{
    connect(&writing_, &QFutureWatcher<QString>::finished, this, &PictureSaveCommand::OnWritten);
    poll_.setInterval(kProgressPollMilliseconds);
    // Once cancelled, the dialog is no longer updated.
    connect(&poll_, &QTimer::timeout, this, [this] {
        if (progress_ && !progress_->wasCanceled())
            progress_->setValue(rowsDone_);
    });
}

PictureSaveCommand::~PictureSaveCommand()
{
    // The worker's callback uses this object, so the destructor asks it to stop and blocks until
    // it returns.
    stop_ = true;
    writing_.waitForFinished();
}

// Only the last path part is checked, so dots in folders don't count. "a.b/map" gives
// "a.b/map.png", "map." gives "map.png", and "map.bmp" stays.
QString PictureSaveCommand::WithPictureExtension(const QString& typed)
{
    if (!QFileInfo(typed.section(u'/', -1)).suffix().isEmpty())
        return typed;
    return typed + (typed.endsWith(u'.') ? QStringLiteral("png") : QStringLiteral(".png"));
}

void PictureSaveCommand::Start(std::shared_ptr<const CH2Map> map, const QImage& atlas, const QString& mapPath,
                               bool markObjects)
{
    // A second call while saving, or a call with no map, does nothing and emits nothing.
    if (running_ || !map)
        return;
    running_ = true;
    const QString path = AskPath(mapPath);
    // A cancelled dialog still ends through Finish with an empty path, so listeners always see the
    // end.
    if (path.isEmpty())
        Finish({});
    else
        StartWriting(std::move(map), atlas, path, markObjects);
}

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
    dialog.setNameFilter(tr("Изображения PNG (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(StartFolder());
    // The proposed name is the map file's base name with ".png".
    QString name = DisplayPath(QFileInfo(mapPath).completeBaseName()) + QStringLiteral(".png");
    // The dialog repeats until an accepted path or a cancel. After a refusal is reported, it
    // reopens with the refused file name.
    for (;;) {
        dialog.selectFile(name);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // The extension is added after the chosen path is resolved, so the path checked is the one
        // written.
        const QString path = WithPictureExtension(ResolveLossyPath(dialog.selectedFiles().first()));
        const QString refusal = CheckWriteTarget(path, WriteRule::UserChoice).refusal;
        if (refusal.isEmpty())
            return path;
        reporter_.ReportFailure(path, refusal);
        name = path.section(u'/', -1);
    }
}

void PictureSaveCommand::StartWriting(std::shared_ptr<const CH2Map> map, const QImage& atlas, const QString& path,
                                      bool markObjects)
{
    path_ = path;
    rowsDone_ = 0;
    stop_ = false;
    // Progress runs in map rows, from 0 to the map's height.
    progress_ = new QProgressDialog(tr("Сохранение картинки карты..."), tr("Отмена"), 0, map->height, &window_);
    progress_->setWindowTitle(window_.windowTitle());
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setMinimumDuration(kProgressDelayMilliseconds);
    connect(progress_, &QProgressDialog::canceled, this, [this] { stop_ = true; });
    poll_.start();
    // The lambda holds the shared map, so the map lives until the worker ends. The atlas and path
    // are captured by value.
    writing_.setFuture(QtConcurrent::run([this, map = std::move(map), atlas, path, markObjects] {
        return ExportMapPicture(
            *map, atlas, path, kTileSize,
            [this](int done, int) {
                rowsDone_ = done;
                return !stop_;
            },
            markObjects ? map->objects.get() : nullptr);
    }));
}

void PictureSaveCommand::OnWritten()
{
    poll_.stop();
    // The dialog may be inside its own setValue, which lets events through.
    progress_->deleteLater();
    progress_ = nullptr;
    const QString failure = writing_.result();
    // A cancelled export is not reported as a failure.
    if (failure == ExportCancelledText()) {
        Finish({});
    } else if (!failure.isEmpty()) {
        reporter_.ReportFailure(path_, failure);
        Finish({});
    } else {
        // Only the folder is kept: "C:/maps/out/a.png" stores "C:/maps/out".
        settings_.setValue(kLastFolderKey, path_.section(u'/', 0, -2));
        Finish(path_);
    }
}

void PictureSaveCommand::Finish(const QString& written)
{
    // running_ is cleared before the signal, so a handler of finished may Start again.
    running_ = false;
    emit finished(written);
}
