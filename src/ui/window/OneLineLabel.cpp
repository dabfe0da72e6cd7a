/*
 * Paints its text elided at the right to the contents width. It reports one font line of height
 * and zero width, so layouts never grow or shrink it as the text changes.
 */
#include "ui/window/OneLineLabel.h"

#include <QPainter>
#include <QStyle>

OneLineLabel::OneLineLabel(QWidget* parent) : QLabel(parent)
{
    // Ignored width leaves the width entirely to the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QSize OneLineLabel::sizeHint() const { return {0, fontMetrics().height()}; }

QSize OneLineLabel::minimumSizeHint() const { return sizeHint(); }

void OneLineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), shown,
                          foregroundRole());
}
