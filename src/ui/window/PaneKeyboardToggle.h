#pragma once

#include <functional>

class QDockWidget;
class QWidget;

// What the command that shows a pane does: shows `pane` and gives it the
// keyboard with `showAndFocus`; chosen while the pane has the keyboard, it
// hides the pane and gives the keyboard back to `view`.
void ShowOrHidePaneWithKeyboard(QDockWidget& pane, QWidget& view, const std::function<void()>& showAndFocus);
