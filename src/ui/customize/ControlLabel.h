#pragma once

class QLabel;
class QString;
class QWidget;

// A label that names `control` twice: on screen, where its underlined letter
// takes the focus there, and to screen readers, which would otherwise read
// a list or a combo box by its contents.
QLabel* ControlLabel(const QString& text, QWidget* control, QWidget* parent);
