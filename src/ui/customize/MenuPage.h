#pragma once

#include <QWidget>

class CustomizationManager;

// The menus of the menu bar and the context menus: shown for arranging,
// and reset to their resources.
class MenuPage : public QWidget {
    Q_OBJECT
public:
    MenuPage(CustomizationManager& manager, QWidget* parent);
};
