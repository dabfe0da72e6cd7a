#pragma once

#include <QWidget>

class CustomizationManager;
class QCheckBox;
class QListWidget;
class QPushButton;

// Every pane with a check box that shows or hides it; the user's own
// toolbars made, renamed and deleted; a toolbar's buttons reset; text
// labels under a toolbar's images.
class ToolbarsPage : public QWidget {
    Q_OBJECT
public:
    ToolbarsPage(CustomizationManager& manager, QWidget* parent);

private:
    void Refresh();
    void UpdateButtons();
    // The bar key of the selected pane, if it is a customisable toolbar.
    QString SelectedToolbar() const;
    void Create();
    void Rename();
    void Delete();
    void Reset();

    CustomizationManager& manager_;
    QListWidget* panes_;
    QPushButton* rename_;
    QPushButton* delete_;
    QPushButton* reset_;
    QCheckBox* labels_;
};
