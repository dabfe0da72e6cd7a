/*
 * Shows a button's customisation menu and applies the chosen change to the bars. The function
 * checks that the entry still exists, copies it, builds the menu with the current look checked,
 * and waits for a choice. Each choice then edits the bar: replacing the entry with a changed copy,
 * removing it, or setting whether it begins a group. Renaming and picking a picture go through a
 * dialog first, and cancelling it changes nothing.
 */
#include "ui/customize/ButtonContextMenu.h"

#include "ui/customize/ButtonImageDialog.h"
#include "ui/customize/CommandCatalogue.h"
#include "ui/customize/Customization.h"
#include "ui/customize/CustomizeStrings.h"

#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>

void ShowButtonContextMenu(Customization& customization, const CommandCatalogue& catalogue, const QString& key,
                           int index, const QPoint& globalPos, QWidget* parent)
{
    CommandBarSet& bars = customization.Bars();
    // An entry that has gone, or an index out of range, shows no menu.
    if (!bars.Contains(key) || index < 0 || index >= static_cast<int>(bars.Bar(key).Items().size()))
        return;
    // A copy: each change below starts from the entry as it was when the menu opened.
    const BarItem item = bars.Bar(key).Items()[index];
    const auto replace = [&](const BarItem& changed) {
        bars.Edit(key, [&](CommandBar& bar) { bar.Replace(index, changed); });
    };

    QMenu menu(parent);
    QAction* reset = menu.addAction(CustomizeStrings::ResetButton());
    // Reset is offered only when the entry has its own look, name or picture.
    reset->setEnabled(item.HasOwnLook());
    QAction* remove = menu.addAction(CustomizeStrings::DeleteButton());
    QAction* name = menu.addAction(CustomizeStrings::ButtonName());
    menu.addSeparator();
    // The group, owned by the menu, makes the three looks exclusive; an entry with the default
    // look has none checked.
    auto* looks = new QActionGroup(&menu);
    const std::pair<BarItem::Look, QString> lookChoices[] = {
        {BarItem::Look::Image, CustomizeStrings::ImageOnly()},
        {BarItem::Look::Text, CustomizeStrings::TextOnly()},
        {BarItem::Look::ImageAndText, CustomizeStrings::ImageAndText()},
    };
    for (const auto& [look, text] : lookChoices) {
        QAction* choice = menu.addAction(text);
        choice->setCheckable(true);
        choice->setChecked(item.look == look);
        // The look is read back from the action's data once chosen.
        choice->setData(static_cast<int>(look));
        looks->addAction(choice);
    }
    QAction* image = menu.addAction(CustomizeStrings::ChangeImage());
    menu.addSeparator();
    QAction* group = menu.addAction(CustomizeStrings::BeginGroup());
    group->setCheckable(true);
    group->setChecked(bars.Bar(key).BeginsGroup(index));
    // The first entry cannot begin a group.
    group->setEnabled(index > 0);

    // Waits for a choice; dismissing the menu gives null and leaves the bar as it was.
    QAction* chosen = menu.exec(globalPos);
    if (!chosen)
        return;
    BarItem changed = item;
    if (chosen == reset) {
        replace(item.WithDefaultLook());
    } else if (chosen == remove) {
        bars.Edit(key, [&](CommandBar& bar) { bar.Remove(index); });
    } else if (chosen == name) {
        bool ok = false;
        const QString defaultName = catalogue.Name(item.id);
        const QString text = QInputDialog::getText(
            parent, CustomizeStrings::ButtonName().remove(QStringLiteral("...")).remove('&'),
            CustomizeStrings::ButtonText(), QLineEdit::Normal, item.text.isEmpty() ? defaultName : item.text, &ok);
        if (!ok)
            return;
        // Typing the command's own name, trimmed, stores no text, so the entry follows the
        // command's name again: " Open " for a command named "Open" clears the text.
        changed.text = text.trimmed() == defaultName ? QString() : text.trimmed();
        replace(changed);
    } else if (chosen == image) {
        // The dialog opens with the entry's current picture selected and returns a user image
        // index or the command's picture.
        ButtonImageDialog dialog(catalogue.Icon(item.id), customization, item.userImage, parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        changed.userImage = dialog.Chosen();
        replace(changed);
    } else if (chosen == group) {
        // The click has already toggled the checkable action, so its state is the new one.
        bars.Edit(key, [&](CommandBar& bar) { bar.SetBeginsGroup(index, group->isChecked()); });
    } else if (looks->actions().contains(chosen)) {
        changed.look = static_cast<BarItem::Look>(chosen->data().toInt());
        replace(changed);
    }
}
