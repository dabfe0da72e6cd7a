/*
 * Builds the keyboard page of the customisation dialog, where a command's keys are seen, given,
 * removed and reset. The category combo fills the command list, and the selected command fills the
 * list of its keys and its description. The key editor reports whether the typed chord is free or
 * which command holds it. Control runs by signals: a new category calls ShowCommands, whose row
 * selection runs ShowKeys, which in turn calls ShowTypedKeys so the Assign button and the warning
 * stay in step. The buttons edit the manager's ShortcutMap, and its changed signal runs ShowKeys
 * again rather than each button refreshing the lists itself.
 */
#include "ui/customize/KeyboardPage.h"

#include "ui/customize/ControlLabel.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/CustomizeStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Item data role under which each command list item keeps its command number; SelectedCommand
// reads it back.
constexpr int kCommandRole = Qt::UserRole;

} // namespace

KeyboardPage::KeyboardPage(CustomizationManager& manager, QWidget* parent)
    : QWidget(parent), manager_(manager), categories_(new QComboBox(this)), commands_(new QListWidget(this)),
      keys_(new QListWidget(this)), newKeys_(new QKeySequenceEdit(this)), takenBy_(new QLabel(this)),
      description_(new QLabel(this)), assign_(new QPushButton(CustomizeStrings::Assign(), this)),
      remove_(new QPushButton(CustomizeStrings::Remove(), this))
{
    // Reset All is only wired up here, so it stays a local pointer, owned by the page through its
    // parent.
    auto* resetAll = new QPushButton(CustomizeStrings::ResetAll(), this);
    description_->setWordWrap(true);
    // The combo's indexes follow the catalogue's category order, which ShowCommands relies on when
    // it indexes Categories() with the combo's index.
    for (const CommandCategory& category : manager_.Catalogue().Categories())
        categories_->addItem(category.name);

    // The button lambdas below capture this map by reference, so it has to live as long as the
    // page.
    ShortcutMap& shortcuts = manager_.Model().Shortcuts();
    connect(categories_, &QComboBox::currentIndexChanged, this, &KeyboardPage::ShowCommands);
    connect(commands_, &QListWidget::currentRowChanged, this, &KeyboardPage::ShowKeys);
    connect(keys_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
    connect(newKeys_, &QKeySequenceEdit::keySequenceChanged, this, &KeyboardPage::ShowTypedKeys);
    // Any change to the map, from this page or elsewhere, rebuilds the key list of the selected
    // command.
    connect(&shortcuts, &ShortcutMap::changed, this, &KeyboardPage::ShowKeys);
    connect(assign_, &QPushButton::clicked, this, [this, &shortcuts] {
        // Assign takes the chord from whatever command held it; clearing the editor afterwards
        // fires keySequenceChanged and so ShowTypedKeys.
        shortcuts.Assign(SelectedCommand(), TypedKeys());
        newKeys_->clear();
    });
    connect(remove_, &QPushButton::clicked, this, [this, &shortcuts] {
        // The key list shows keys as native text, so the chosen entry is parsed back with the same
        // format to match the stored sequence.
        if (const QListWidgetItem* item = keys_->currentItem())
            shortcuts.Remove(SelectedCommand(), QKeySequence(item->text(), QKeySequence::NativeText));
    });
    connect(resetAll, &QPushButton::clicked, this, [this, &shortcuts] {
        if (QMessageBox::question(this, CustomizeStrings::KeyboardPage(), CustomizeStrings::ConfirmResetKeys())
            == QMessageBox::Yes)
            shortcuts.ResetAll();
    });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {assign_, remove_, resetAll})
        buttons->addWidget(button);
    buttons->addStretch();
    // The shortcut editor's own line takes the focus and is what a screen
    // reader meets.
    auto* typed = newKeys_->findChild<QLineEdit*>();
    // Each column stacks its labels on their controls, so that no row of
    // one column opens a gap in the other.
    auto* commandColumn = new QVBoxLayout;
    commandColumn->addWidget(ControlLabel(CustomizeStrings::Category(), categories_, this));
    commandColumn->addWidget(categories_);
    commandColumn->addWidget(ControlLabel(CustomizeStrings::Commands(), commands_, this));
    commandColumn->addWidget(commands_, 1);
    auto* keyColumn = new QVBoxLayout;
    keyColumn->addWidget(ControlLabel(CustomizeStrings::CurrentKeys(), keys_, this));
    keyColumn->addWidget(keys_, 1);
    keyColumn->addWidget(ControlLabel(CustomizeStrings::NewKeys(), newKeys_, this));
    // The editor's inner line edit gets the accessible name of newKeys_, read after ControlLabel
    // has been given the editor on the line before; with no such child nothing is set.
    if (typed)
        typed->setAccessibleName(newKeys_->accessibleName());
    keyColumn->addWidget(newKeys_);
    keyColumn->addWidget(takenBy_);
    auto* layout = new QGridLayout(this);
    layout->addLayout(commandColumn, 0, 0);
    layout->addLayout(keyColumn, 0, 1);
    layout->addLayout(buttons, 0, 2);
    // The description heading and its text span all three columns below the lists.
    layout->addWidget(new QLabel(CustomizeStrings::Description(), this), 1, 0, 1, 3);
    layout->addWidget(description_, 2, 0, 1, 3);
    // The combo got its first item before the connection was made, so no signal has filled the
    // command list yet.
    ShowCommands(0);
}

int KeyboardPage::SelectedCommand() const
{
    const QListWidgetItem* item = commands_->currentItem();
    // 0 stands for no command: the page then shows no description and keeps Assign disabled.
    return item ? item->data(kCommandRole).toInt() : 0;
}

QKeySequence KeyboardPage::TypedKeys() const
{
    const QKeySequence typed = newKeys_->keySequence();
    // Only the first chord is kept: typing Ctrl+K, Ctrl+D yields Ctrl+K alone, so a shortcut here
    // is a single key with its modifiers.
    return typed.isEmpty() ? QKeySequence() : QKeySequence(typed[0]);
}

void KeyboardPage::ShowCommands(int category)
{
    const CommandCatalogue& catalogue = manager_.Catalogue();
    // The list is emptied before the range check, so an index of -1 from an emptied combo leaves
    // no commands shown.
    commands_->clear();
    const std::vector<CommandCategory> categories = catalogue.Categories();
    if (category < 0 || category >= static_cast<int>(categories.size()))
        return;
    for (const int command : categories[category].commands) {
        auto* item = new QListWidgetItem(catalogue.ListIcon(command), catalogue.Name(command), commands_);
        item->setData(kCommandRole, command);
    }
    // Selecting the first row fires currentRowChanged and so ShowKeys; an empty category leaves
    // the row at -1.
    commands_->setCurrentRow(0);
}

void KeyboardPage::ShowKeys()
{
    const int command = SelectedCommand();
    keys_->clear();
    for (const QKeySequence& keys : manager_.Model().Shortcuts().Keys(command))
        keys_->addItem(keys.toString(QKeySequence::NativeText));
    description_->setText(command ? manager_.Catalogue().Description(command) : QString());
    // The key list has just been rebuilt with no row chosen, so Remove waits for a new selection.
    remove_->setEnabled(false);
    // The typed chord is checked again against the newly selected command.
    ShowTypedKeys();
}

void KeyboardPage::ShowTypedKeys()
{
    const QKeySequence typed = TypedKeys();
    const int owner = manager_.Model().Shortcuts().CommandFor(typed);
    // Example: Ctrl+S held by command 5 while command 5 is selected gives owner equal to the
    // selection, so Assign stays off; with command 7 selected it turns on and the label names
    // command 5.
    assign_->setEnabled(!typed.isEmpty() && SelectedCommand() != 0 && owner != SelectedCommand());
    if (typed.isEmpty())
        takenBy_->clear();
    else
        takenBy_->setText(owner ? CustomizeStrings::KeysTakenBy(manager_.Catalogue().Name(owner))
                                : CustomizeStrings::KeysFree());
}
