#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QString;
class QWidget;

// Turns the dialog-template units that the dialogs are laid out in into
// pixels of a given font, so that a dialog grows with its font: a horizontal
// unit is a quarter of the font's average character width, a vertical unit an
// eighth of its character height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseWidth, int baseHeight);

    int BaseWidth() const { return baseWidth_; }
    int BaseHeight() const { return baseHeight_; }

    QRect ToPixels(int x, int y, int width, int height) const;
    QSize ToPixels(QSize size) const;

    // Gives `widget` the geometry of the dialog-unit rectangle.
    void Place(QWidget& widget, int x, int y, int width, int height) const;

private:
    int XToPixels(int x) const;
    int YToPixels(int y) const;

    int baseWidth_;
    int baseHeight_;
};

// The font of a dialog: `family` at `pointSize`, or the application font's
// family at that size when `family` is not installed.
QFont DialogFont(const QString& family, int pointSize);
