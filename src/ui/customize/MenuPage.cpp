/*
 * Lists the declared top-level menus in a combo, each item keeping its bar key as data, and offers
 * to show the chosen menu for editing or reset it. Reset asks first, then resets the menu's bar
 * together with every submenu bar whose key begins with the menu key and a slash.
 */
#include "ui/customize/MenuPage.h"

#include "ui/customize/ControlLabel.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/CustomizeStrings.h"
#include "ui/customize/MenuHost.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

MenuPage::MenuPage(CustomizationManager& manager, QWidget* parent) : QWidget(parent)
{
    auto* menus = new QComboBox(this);
    const CommandBarSet& bars = manager.Model().Bars();
    for (const QString& key : manager.Menus().Menus())
        menus->addItem(QString(bars.Bar(key).Title()).remove('&'), key);
    auto* show = new QPushButton(CustomizeStrings::ShowMenu(), this);
    auto* reset = new QPushButton(CustomizeStrings::Reset(), this);
    auto* hint = new QLabel(CustomizeStrings::MenuHint(), this);
    hint->setWordWrap(true);
    connect(show, &QPushButton::clicked, this, [menus, show, &manager] {
        // The menu opens in screen coordinates 8 pixels past the right edge of the Show button,
        // level with its top.
        manager.ShowMenuForEditing(menus->currentData().toString(), show->mapToGlobal(QPoint(show->width() + 8, 0)));
    });
    connect(reset, &QPushButton::clicked, this, [this, menus, &manager] {
        const QString key = menus->currentData().toString();
        if (QMessageBox::question(this, CustomizeStrings::MenuPage(),
                                  CustomizeStrings::ConfirmResetMenu(menus->currentText()))
            != QMessageBox::Yes)
            return;
        // The submenus go back to their resources with their menu.
        CommandBarSet& edited = manager.Model().Bars();
        for (const QString& barKey : edited.Keys()) {
            // Matching key + '/' rather than the bare prefix keeps resetting "file" from touching
            // an unrelated "file2".
            if (barKey == key || barKey.startsWith(key + '/'))
                edited.Edit(barKey, [](CommandBar& bar) { bar.Reset(); });
        }
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(ControlLabel(CustomizeStrings::Menus(), menus, this), 0, 0);
    layout->addWidget(menus, 1, 0);
    layout->addWidget(show, 1, 1);
    layout->addWidget(reset, 1, 2);
    layout->addWidget(hint, 2, 0, 1, 3);
    // The empty fourth row takes the spare height so the controls stay at the top.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
}
