/*
 * Hides the pane only when it is visible and holds the focus, then refocuses the view; otherwise
 * it calls showAndFocus.
 */
#include "ui/window/PaneKeyboardToggle.h"

#include <QApplication>
#include <QDockWidget>

void ShowOrHidePaneWithKeyboard(QDockWidget& pane, QWidget& view, const std::function<void()>& showAndFocus)
{
    if (pane.isVisible() && pane.isAncestorOf(QApplication::focusWidget())) {
        pane.hide();
        view.setFocus();
    } else {
        showAndFocus();
    }
}
