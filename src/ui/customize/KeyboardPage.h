#pragma once

#include <QWidget>

class CustomizationManager;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QListWidget;
class QPushButton;

// A command's keys: seen, given (with a warning naming the command that has
// them now), removed, and all reset.
class KeyboardPage : public QWidget {
    Q_OBJECT
public:
    KeyboardPage(CustomizationManager& manager, QWidget* parent);

private:
    int SelectedCommand() const;
    // The first chord of what was typed: one key with its modifiers.
    QKeySequence TypedKeys() const;
    void ShowCommands(int category);
    void ShowKeys();
    void ShowTypedKeys();

    CustomizationManager& manager_;
    QComboBox* categories_;
    QListWidget* commands_;
    QListWidget* keys_;
    QKeySequenceEdit* newKeys_;
    QLabel* takenBy_;
    QLabel* description_;
    QPushButton* assign_;
    QPushButton* remove_;
};
