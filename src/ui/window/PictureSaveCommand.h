#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class CH2Map;
class FailureReporter;
class QProgressDialog;
class QSettings;
class QWidget;

// Файл > Сохранить как: asks where to save the picture of the whole map and
// writes it there. The dialog starts in the folder of the last picture saved
// (else the user's pictures folder) with the map's name; a refused name is
// explained and asked again. The picture is written off the user-interface
// thread from the map it was asked for, whatever the window shows meanwhile,
// with a progress dialog and its cancel button once it takes longer than half
// a second; a cancelled picture leaves nothing behind.
class PictureSaveCommand : public QObject {
    Q_OBJECT
public:
    static constexpr int kProgressDelayMilliseconds = 500;

    PictureSaveCommand(QWidget& window, QSettings& settings, FailureReporter& reporter);
    // A picture still being written is stopped, and nothing is left of it.
    ~PictureSaveCommand() override;

    // Asks for the file and starts writing the picture of `map` there; the
    // save goes on from the event loop and ends with `finished`. Does
    // nothing while a save runs. With `markObjects` the map's objects are
    // marked over the ground, as the view shows them.
    void Start(std::shared_ptr<const CH2Map> map, const QImage& atlas, const QString& mapPath, bool markObjects);

    // From Start until `finished`: the dialog, then the writing.
    bool IsRunning() const { return running_; }

    // The name as typed, with ".png" added when it has no extension.
    static QString WithPictureExtension(const QString& typed);

signals:
    // The save has ended: `written` is the file written, or empty when the
    // user cancelled or the picture could not be written (the user has been
    // told why).
    void finished(const QString& written);

private:
    QString AskPath(const QString& mapPath);
    QString StartFolder() const;
    void StartWriting(std::shared_ptr<const CH2Map> map, const QImage& atlas, const QString& path, bool markObjects);
    void OnWritten();
    void Finish(const QString& written);

    QWidget& window_;
    QSettings& settings_;
    FailureReporter& reporter_;
    bool running_ = false;
    QString path_;
    QFutureWatcher<QString> writing_;
    std::atomic<int> rowsDone_{0};
    std::atomic<bool> stop_{false};
    QProgressDialog* progress_ = nullptr;
    QTimer poll_;
};
