#pragma once

#include <QWidget>

class CustomizationManager;

// The commands by category, each with its picture and name, to be dragged
// onto any toolbar or menu.
class CommandsPage : public QWidget {
    Q_OBJECT
public:
    CommandsPage(CustomizationManager& manager, QWidget* parent);
};
