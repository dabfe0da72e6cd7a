/*
 * Makes a label whose buddy is `control` and gives the control the label's text as its accessible
 * name, without '&' and without a trailing colon, so that "&Categories:" becomes "Categories".
 */
#include "ui/customize/ControlLabel.h"

#include <QLabel>

QLabel* ControlLabel(const QString& text, QWidget* control, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    QString name = QString(text).remove('&');
    if (name.endsWith(':'))
        name.chop(1);
    control->setAccessibleName(name);
    return label;
}
