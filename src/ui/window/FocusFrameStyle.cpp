/*
 * Redraws only the focused focus-rectangle primitive through DrawFrame and hands every other
 * element to the wrapped style.
 */
#include "ui/window/FocusFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

void FocusFrameStyle::DrawFrame(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette.color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The 2-pixel pen is centred on the path, so the float rectangle inset by one keeps the stroke
    // on the outer two pixels of rect.
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(palette.color(QPalette::Base), 1));
    // The 1-pixel line falls on the third pixel from each edge, just inside the highlight,
    // matching kWidth.
    painter.drawRect(rect.adjusted(2, 2, -3, -3));
    painter.restore();
}

void FocusFrameStyle::Install()
{
    // The check stops a second call from wrapping the style again.
    if (!qobject_cast<FocusFrameStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusFrameStyle);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == PE_FrameFocusRect && option->state.testFlag(State_HasFocus)) {
        // A tool button's frame goes round the whole button, clear of its picture.
        const bool toolButton = qobject_cast<const QToolButton*>(widget);
        DrawFrame(*painter, toolButton ? widget->rect() : option->rect, option->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
