/*
 * Builds the modeless customisation dialog: five pages, each given the manager, in a tab widget
 * above a button box with a single close button. The pages change the customisation directly, so
 * there is nothing to apply or cancel.
 */
#include "ui/customize/CustomizeDialog.h"

#include "ui/customize/CommandsPage.h"
#include "ui/customize/CustomizeStrings.h"
#include "ui/customize/KeyboardPage.h"
#include "ui/customize/MenuPage.h"
#include "ui/customize/OptionsPage.h"
#include "ui/customize/ToolbarsPage.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CustomizeDialog::CustomizeDialog(CustomizationManager& manager, QWidget* parent)
    : QDialog(parent), pages_(new QTabWidget(this))
{
    setWindowTitle(CustomizeStrings::DialogCaption());
    // Deleting on close emits destroyed, which the manager uses to end edit mode.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    pages_->addTab(new CommandsPage(manager, this), CustomizeStrings::CommandsTab());
    pages_->addTab(new ToolbarsPage(manager, this), CustomizeStrings::ToolbarsTab());
    pages_->addTab(new KeyboardPage(manager, this), CustomizeStrings::KeyboardTab());
    pages_->addTab(new MenuPage(manager, this), CustomizeStrings::MenuTab());
    pages_->addTab(new OptionsPage(manager, this), CustomizeStrings::OptionsTab());

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(CustomizeStrings::Close(), QDialogButtonBox::RejectRole);
    // Clicking the button calls close, which with WA_DeleteOnClose frees the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(560, 440);
}
