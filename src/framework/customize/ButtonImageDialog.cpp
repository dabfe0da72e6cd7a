/*
 * Shows the command's own picture first, then every user image, as a grid of icons. Each item
 * carries in its user role the value Chosen returns: BarItem::kCommandPicture for the first item
 * and the image's index for the rest.
 */
#include "framework/customize/ButtonImageDialog.h"

#include "framework/customize/BarItem.h"
#include "framework/customize/CustomizeStrings.h"
#include "framework/customize/UserImages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

ButtonImageDialog::ButtonImageDialog(const QIcon& commandPicture, const UserImages& images, int chosen, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this))
{
    setWindowTitle(CustomizeStrings::ButtonImageCaption());
    list_->setViewMode(QListView::IconMode);
    list_->setMovement(QListView::Static);
    // Icons are drawn at twice the image size and placed on a grid three times the image size, so
    // neighbouring icons keep a margin of half an icon.
    list_->setIconSize(QSize(UserImages::kWidth * 2, UserImages::kHeight * 2));
    list_->setGridSize(QSize(UserImages::kWidth * 3, UserImages::kHeight * 3));
    auto* own = new QListWidgetItem(commandPicture, QString(), list_);
    own->setToolTip(CustomizeStrings::CommandImage());
    own->setData(Qt::UserRole, BarItem::kCommandPicture);
    for (int index = 0; index < images.Count(); ++index) {
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(images.Image(index))), QString(), list_);
        item->setData(Qt::UserRole, index);
        // A `chosen` that matches no index, such as kCommandPicture or an index past the end,
        // leaves no current item, so the command's own picture is selected below.
        if (index == chosen)
            list_->setCurrentItem(item);
    }
    if (!list_->currentItem())
        list_->setCurrentItem(own);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click selects the item and then accepts, so Chosen reads the clicked picture.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(images.Count() > 0 ? CustomizeStrings::UserImagesLabel() : CustomizeStrings::NoUserImages(), this));
    layout->addWidget(list_);
    layout->addWidget(buttons);
}

int ButtonImageDialog::Chosen() const
{
    return list_->currentItem() ? list_->currentItem()->data(Qt::UserRole).toInt() : BarItem::kCommandPicture;
}
