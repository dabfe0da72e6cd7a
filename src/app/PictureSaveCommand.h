#pragma once

#include <QString>

class CH2Map;
class FailureReporter;
class QImage;
class QSettings;
class QWidget;

// Файл > Сохранить как: asks where to save the picture of the whole map and
// writes it there. The dialog starts in the folder of the last picture saved
// (else the user's pictures folder) with the map's name; a refused name is
// explained and asked again. The picture is written off the user-interface
// thread, with a progress dialog and its cancel button once it takes longer
// than half a second; a cancelled picture leaves nothing behind.
class PictureSaveCommand {
public:
    static constexpr int kProgressDelayMilliseconds = 500;

    PictureSaveCommand(QWidget& window, QSettings& settings, FailureReporter& reporter);

    // The file written, or empty when the user cancelled or the picture could
    // not be written (the user has been told why).
    QString Run(const CH2Map& map, const QImage& atlas, const QString& mapPath);

    // The name as typed, with ".png" added when it has no extension.
    static QString WithPictureExtension(const QString& typed);

private:
    QString AskPath(const QString& mapPath);
    QString StartFolder() const;
    // What went wrong, empty when the picture is written; cancelled is true
    // when the user stopped it.
    QString Export(const CH2Map& map, const QImage& atlas, const QString& path, bool& cancelled);

    QWidget& window_;
    QSettings& settings_;
    FailureReporter& reporter_;
};
