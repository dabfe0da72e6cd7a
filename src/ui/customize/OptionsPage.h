#pragma once

#include <QWidget>

class CustomizationManager;

// The options: full or personalised menus, the usage data, text labels,
// menu animations and shadows.
class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(CustomizationManager& manager, QWidget* parent);
};
