#pragma once

#include <QDialog>
#include <QImage>
#include <QList>

class PixelCanvas;
class QPushButton;
class QRadioButton;

// Draws a 16 x 15 button picture pixel by pixel: a pencil, a fill, the 16
// standard colours and one of the user's choosing, clearing, and importing
// an image file scaled to the size. With the keyboard, the arrows move the
// cursor on the picture and Space draws or fills there.
class UserImageEditor : public QDialog {
    Q_OBJECT
public:
    UserImageEditor(const QImage& start, QWidget* parent = nullptr);

    QImage Image() const;
    // The colour the picture is drawn in, marked on the palette when it is
    // one of its own.
    void SetColour(const QColor& colour);
    void SetFillTool(bool fill);
    // Puts the picture in `path` in the editor, scaled; false, after telling
    // the user why, when it cannot be read.
    bool Import(const QString& path);

private:
    void MarkColour(const QColor& colour);

    PixelCanvas* canvas_;
    QRadioButton* fill_;
    QList<QPushButton*> swatches_;
};
