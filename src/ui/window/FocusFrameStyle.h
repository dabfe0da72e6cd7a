#pragma once

#include <QProxyStyle>

class QPainter;
class QPalette;
class QRect;

// The desktop's style with a focus frame a user can see: two pixels in the
// highlight colour around a line in the base colour, so that it stands out
// on a grey toolbar and on a map alike. The style's own frame is a faint
// tint that vanishes on both.
class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Draws the frame just inside `rect`.
    static void DrawFrame(QPainter& painter, const QRect& rect, const QPalette& palette);
    // How far the frame reaches into the rectangle it is drawn in.
    static constexpr int kWidth = 3;

    // Wraps the application's style in this one, once.
    static void Install();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
