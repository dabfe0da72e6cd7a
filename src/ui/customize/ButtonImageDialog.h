#pragma once

#include <QDialog>

class Customization;
class QLabel;
class QListWidget;

// Chooses a button's picture: the command's own, or one of the user images,
// which the user can also draw, change or import here.
class ButtonImageDialog : public QDialog {
    Q_OBJECT
public:
    ButtonImageDialog(const QIcon& commandPicture, Customization& customization, int chosen, QWidget* parent);

    // The chosen user image's index, or BarItem::kCommandPicture.
    int Chosen() const;

private:
    void Fill(const QIcon& commandPicture, int chosen);
    // Draws a new user image (`index` < 0) or changes one, then keeps it.
    void Draw(int index);

    Customization& customization_;
    QListWidget* list_;
    QLabel* label_;
    QIcon commandPicture_;
};
