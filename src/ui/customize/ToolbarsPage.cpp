/*
 * Lists every pane of the window with a check box and edits the customisation's bars from that
 * list. Each row comes from the manager's pane list. A row whose toggle action belongs to one of
 * the host's toolbars also stores that toolbar's bar key. Ticking a row triggers the pane's
 * action. That action's toggled signal, and each signal of the bar set, rebuild the list and then
 * set which buttons apply to the selected row. Create, rename, delete, reset and the label box all
 * change bars through the bar set, not the list.
 */
#include "ui/customize/ToolbarsPage.h"

#include "ui/customize/ControlLabel.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/CustomizeStrings.h"
#include "ui/customize/ToolbarHost.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Item data role that holds the bar key. Rows for panes that are not customisable toolbars carry
// none, so SelectedToolbar gives an empty key for them.
constexpr int kToolbarKeyRole = Qt::UserRole;

} // namespace

ToolbarsPage::ToolbarsPage(CustomizationManager& manager, QWidget* parent)
    : QWidget(parent), manager_(manager), panes_(new QListWidget(this)),
      rename_(new QPushButton(CustomizeStrings::Rename(), this)),
      delete_(new QPushButton(CustomizeStrings::Delete(), this)),
      reset_(new QPushButton(CustomizeStrings::Reset(), this)),
      labels_(new QCheckBox(CustomizeStrings::ShowLabels(), this))
{
    auto* create = new QPushButton(CustomizeStrings::Create(), this);
    connect(create, &QPushButton::clicked, this, &ToolbarsPage::Create);
    connect(rename_, &QPushButton::clicked, this, &ToolbarsPage::Rename);
    connect(delete_, &QPushButton::clicked, this, &ToolbarsPage::Delete);
    connect(reset_, &QPushButton::clicked, this, &ToolbarsPage::Reset);
    // UpdateButtons enables the box only on toolbar rows, so the key passed to Edit belongs to a
    // bar.
    connect(labels_, &QCheckBox::clicked, this, [this](bool shown) {
        manager_.Model().Bars().Edit(SelectedToolbar(), [&](CommandBar& bar) { bar.SetTextLabels(shown); });
    });
    connect(panes_, &QListWidget::currentRowChanged, this, &ToolbarsPage::UpdateButtons);
    // The action is triggered only when the tick really differs from the pane's state. Its toggled
    // signal calls Refresh, which rebuilds the items under a signal blocker, so this handler does
    // not run again for them.
    connect(panes_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        QAction* toggle = manager_.PaneList().value(panes_->row(item));
        if (toggle && toggle->isChecked() != (item->checkState() == Qt::Checked))
            toggle->trigger();
    });
    const CommandBarSet& bars = manager_.Model().Bars();
    // Any addition, removal or change of a bar rebuilds the list, so titles and button states
    // follow edits made here or elsewhere.
    for (const auto signal : {&CommandBarSet::barAdded, &CommandBarSet::barRemoved, &CommandBarSet::barChanged})
        connect(&bars, signal, this, &ToolbarsPage::Refresh);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {create, rename_, delete_, reset_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(ControlLabel(CustomizeStrings::Toolbars(), panes_, this), 0, 0);
    layout->addWidget(panes_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(labels_, 2, 0, 1, 2);
    // The list is filled before a row is chosen; Refresh alone keeps the row at -1 when none was
    // current.
    Refresh();
    panes_->setCurrentRow(0);
}

// The list follows the panes: their check marks, and toolbars that come and go.
void ToolbarsPage::Refresh()
{
    // Signals are blocked while the items are replaced, so clearing and re-adding them neither
    // toggles panes through itemChanged nor calls UpdateButtons for each row.
    const int row = panes_->currentRow();
    const QSignalBlocker blocker(panes_);
    panes_->clear();
    for (QAction* toggle : manager_.PaneList()) {
        auto* item = new QListWidgetItem(QString(toggle->text()).remove('&'), panes_);
        // A pane that cannot be hidden (the menu bar) shows a ticked box
        // that cannot be changed.
        item->setFlags(toggle->isEnabled() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                                           : Qt::ItemIsSelectable);
        item->setCheckState(toggle->isChecked() || !toggle->isEnabled() ? Qt::Checked : Qt::Unchecked);
        for (QToolBar* toolbar : manager_.Toolbars().Toolbars()) {
            if (toolbar->toggleViewAction() == toggle)
                item->setData(kToolbarKeyRole, manager_.Toolbars().KeyOf(toolbar));
        }
        // Refresh runs again on each toggle, so UniqueConnection keeps one connection per action
        // instead of adding another on every rebuild.
        connect(toggle, &QAction::toggled, this, &ToolbarsPage::Refresh, Qt::UniqueConnection);
    }
    // The old row is kept when it still exists, otherwise the last row is chosen: with 5 rows
    // before and 3 after, row 4 becomes row 2. A row of -1 stays -1. The blocker still stops
    // currentRowChanged here, so UpdateButtons is called directly.
    panes_->setCurrentRow(std::min(row, panes_->count() - 1));
    UpdateButtons();
}

void ToolbarsPage::UpdateButtons()
{
    const QString key = SelectedToolbar();
    const CommandBarSet& bars = manager_.Model().Bars();
    // Rename and delete apply only to the user's own bars, and reset only to the resource's. A row
    // that is no customisable toolbar disables all four and shows the label box unticked.
    const bool toolbar = bars.Contains(key);
    const bool user = toolbar && bars.Bar(key).IsUser();
    rename_->setEnabled(user);
    delete_->setEnabled(user);
    reset_->setEnabled(toolbar && !user);
    labels_->setEnabled(toolbar);
    labels_->setChecked(toolbar && bars.Bar(key).TextLabels());
}

QString ToolbarsPage::SelectedToolbar() const
{
    const QListWidgetItem* item = panes_->currentItem();
    return item ? item->data(kToolbarKeyRole).toString() : QString();
}

void ToolbarsPage::Create()
{
    const CommandBarSet& bars = manager_.Model().Bars();
    QStringList titles;
    for (const QString& key : bars.Keys())
        titles += bars.Bar(key).Title();
    // The proposed name is the first numbered default that is not already a bar title: with
    // numbers 1 and 3 taken, 2 is offered.
    int number = 1;
    while (titles.contains(CustomizeStrings::NewToolbarName(number)))
        ++number;
    bool ok = false;
    const QString name = QInputDialog::getText(this, CustomizeStrings::ToolbarsPage(), CustomizeStrings::ToolbarName(),
                                               QLineEdit::Normal, CustomizeStrings::NewToolbarName(number), &ok)
                             .trimmed();
    // Cancel, or a name that is blank after trimming, creates no toolbar.
    if (!ok || name.isEmpty())
        return;
    // The new toolbar's row, found by the bar key QString::number(id), becomes current if the list
    // already holds it.
    if (const std::optional<int> id = manager_.CreateUserToolbar(name, this)) {
        for (int row = 0; row < panes_->count(); ++row) {
            if (panes_->item(row)->data(kToolbarKeyRole).toString() == QString::number(*id))
                panes_->setCurrentRow(row);
        }
    }
}

void ToolbarsPage::Rename()
{
    const QString key = SelectedToolbar();
    bool ok = false;
    const QString name = QInputDialog::getText(this, CustomizeStrings::ToolbarsPage(), CustomizeStrings::ToolbarName(),
                                               QLineEdit::Normal, manager_.Model().Bars().Bar(key).Title(), &ok)
                             .trimmed();
    // A cancelled or blank name leaves the title as it was.
    if (ok && !name.isEmpty())
        manager_.Model().Bars().Edit(key, [&](CommandBar& bar) { bar.SetTitle(name); });
}

void ToolbarsPage::Delete()
{
    const QString key = SelectedToolbar();
    const QString question = CustomizeStrings::ConfirmDeleteToolbar(manager_.Model().Bars().Bar(key).Title());
    // The bar is removed only after the user answers Yes.
    if (QMessageBox::question(this, CustomizeStrings::ToolbarsPage(), question) == QMessageBox::Yes)
        manager_.Model().Bars().RemoveBar(key);
}

void ToolbarsPage::Reset()
{
    const QString key = SelectedToolbar();
    const QString question = CustomizeStrings::ConfirmResetToolbar(manager_.Model().Bars().Bar(key).Title());
    if (QMessageBox::question(this, CustomizeStrings::ToolbarsPage(), question) == QMessageBox::Yes)
        manager_.Model().Bars().Edit(key, [](CommandBar& bar) { bar.Reset(); });
}
