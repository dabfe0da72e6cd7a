/*
 * Lets the user pick a button picture: the list holds the command's own picture first, then every
 * user image, and the current item's data is the choice Chosen returns. Draw and Edit open the
 * image editor, store the result through the customisation and refill the list with the stored
 * image selected. A label above the list shows a problem with the user images when there is one.
 */
#include "ui/customize/ButtonImageDialog.h"

#include "ui/customize/BarItem.h"
#include "ui/customize/Customization.h"
#include "ui/customize/CustomizeStrings.h"
#include "ui/customize/UserImageEditor.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

ButtonImageDialog::ButtonImageDialog(const QIcon& commandPicture, Customization& customization, int chosen,
                                     QWidget* parent)
    : QDialog(parent), customization_(customization), list_(new QListWidget(this)), label_(new QLabel(this)),
      commandPicture_(commandPicture)
{
    setWindowTitle(CustomizeStrings::ButtonImageCaption());
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText); // a file name is no markup
    list_->setViewMode(QListView::IconMode);
    list_->setMovement(QListView::Static);
    // Icons show at twice the size of a user image, on a grid of three times that size.
    list_->setIconSize(QSize(UserImages::kWidth * 2, UserImages::kHeight * 2));
    list_->setGridSize(QSize(UserImages::kWidth * 3, UserImages::kHeight * 3));
    list_->setAccessibleName(CustomizeStrings::ButtonImageCaption());
    Fill(commandPicture, chosen);

    auto* draw = new QPushButton(CustomizeStrings::DrawImage(), this);
    auto* edit = new QPushButton(CustomizeStrings::EditImage(), this);
    // Draw starts a new image with -1; Edit works on the selected user image.
    connect(draw, &QPushButton::clicked, this, [this] { Draw(-1); });
    connect(edit, &QPushButton::clicked, this, [this] { Draw(Chosen()); });
    // The command's own picture cannot be edited, so Edit is off while it is selected; the call
    // below sets the state for the initial selection.
    const auto updateEdit = [this, edit] { edit->setEnabled(Chosen() != BarItem::kCommandPicture); };
    connect(list_, &QListWidget::currentItemChanged, edit, updateEdit);
    updateEdit();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(draw, QDialogButtonBox::ActionRole);
    buttons->addButton(edit, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click takes that picture at once.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

void ButtonImageDialog::Fill(const QIcon& commandPicture, int chosen)
{
    const UserImages& images = customization_.Images();
    // The list is built afresh each time, so a refill shows images added or changed since.
    list_->clear();
    auto* own = new QListWidgetItem(commandPicture, QString(), list_);
    own->setToolTip(CustomizeStrings::CommandImage());
    own->setData(Qt::AccessibleTextRole, CustomizeStrings::CommandImage());
    own->setData(Qt::UserRole, BarItem::kCommandPicture);
    // The command's picture is current unless a user image matches `chosen`; an index past the
    // images leaves it selected.
    list_->setCurrentItem(own);
    for (int index = 0; index < images.Count(); ++index) {
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(images.Image(index))), QString(), list_);
        item->setData(Qt::UserRole, index);
        // Accessible names number the images from 1, so index 0 is image 1.
        item->setData(Qt::AccessibleTextRole, CustomizeStrings::UserImageName(index + 1));
        if (index == chosen)
            list_->setCurrentItem(item);
    }
    // A problem with the user images takes the label's place over the usual text.
    if (!customization_.ImagesProblem().isEmpty())
        label_->setText(customization_.ImagesProblem());
    else
        label_->setText(images.Count() > 0 ? CustomizeStrings::UserImagesLabel() : CustomizeStrings::NoUserImages());
}

void ButtonImageDialog::Draw(int index)
{
    // The editor starts from the image at `index`; the Draw button passes -1.
    UserImageEditor editor(customization_.Images().Image(index), this);
    if (editor.exec() != QDialog::Accepted)
        return;
    QString error;
    // StoreImage gives the index the image now has, or nothing with the reason in `error`; on
    // failure the list stays as it was.
    const std::optional<int> stored = customization_.StoreImage(index, editor.Image(), error);
    if (!stored) {
        QMessageBox::warning(this, windowTitle(), error);
        return;
    }
    // Refilling selects the image just stored.
    Fill(commandPicture_, *stored);
}

int ButtonImageDialog::Chosen() const
{
    // With nothing selected the choice is the command's own picture.
    return list_->currentItem() ? list_->currentItem()->data(Qt::UserRole).toInt() : BarItem::kCommandPicture;
}
