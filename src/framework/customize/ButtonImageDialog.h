#pragma once

#include <QDialog>

class QListWidget;
class UserImages;

// Chooses a button's picture: the command's own, or one of the user images.
class ButtonImageDialog : public QDialog {
    Q_OBJECT
public:
    ButtonImageDialog(const QIcon& commandPicture, const UserImages& images, int chosen, QWidget* parent);

    // The chosen user image's index, or BarItem::kCommandPicture.
    int Chosen() const;

private:
    QListWidget* list_;
};
