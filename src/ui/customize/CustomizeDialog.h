#pragma once

#include <QDialog>

class CustomizationManager;
class QTabWidget;

// The customisation dialog: commands, toolbars, keyboard, menus and options,
// one page each. It changes the customisation at once; "Закрыть" ends it.
class CustomizeDialog : public QDialog {
    Q_OBJECT
public:
    CustomizeDialog(CustomizationManager& manager, QWidget* parent);

    QTabWidget& Pages() const { return *pages_; }

private:
    QTabWidget* pages_;
};
