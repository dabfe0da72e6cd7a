#pragma once

#include <QDialog>
#include <QImage>

class PixelCanvas;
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
    void SetColour(const QColor& colour);
    void SetFillTool(bool fill);
    // Puts the picture in `path` in the editor, scaled; false, after telling
    // the user why, when it cannot be read.
    bool Import(const QString& path);

private:
    PixelCanvas* canvas_;
    QRadioButton* fill_;
};
