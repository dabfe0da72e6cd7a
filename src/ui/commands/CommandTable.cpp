/*
 * Keeps one QAction per command number in an ordered map, made the first time any method names the
 * command. EntryFor makes each action disabled, with texts from the string loader; SetHandler and
 * SetChecked attach conditions, and UpdateState turns them into the action's enabled and checked
 * state.
 */
#include "ui/commands/CommandTable.h"

#include <QAction>

namespace {

// A prompt is the description shown in the status bar, then, after a line
// break, the command's short name.
QString PromptDescription(const QString& prompt) { return prompt.section('\n', 0, 0); }
QString PromptName(const QString& prompt)
{
    // For "Open a map\nOpen" this gives "Open"; a prompt with no line break falls back to its
    // first line, "Open a map".
    const QString name = prompt.section('\n', 1).trimmed();
    return name.isEmpty() ? PromptDescription(prompt) : name;
}

} // namespace

CommandTable::CommandTable(StringLoader strings, QObject* parent) : QObject(parent), strings_(std::move(strings)) {}

QAction* CommandTable::Action(int command) { return EntryFor(command).action; }

std::vector<int> CommandTable::Commands() const
{
    std::vector<int> commands;
    for (const auto& [command, entry] : entries_)
        commands.push_back(command);
    return commands;
}

void CommandTable::SetHandler(int command, Handler handler, Condition enabled)
{
    Entry& entry = EntryFor(command);
    entry.handler = std::move(handler);
    entry.enabled = std::move(enabled);
    UpdateState(entry);
}

void CommandTable::SetChecked(int command, Condition checked)
{
    Entry& entry = EntryFor(command);
    entry.checked = std::move(checked);
    entry.action->setCheckable(true);
    UpdateState(entry);
}

void CommandTable::UpdateStates()
{
    for (auto& [command, entry] : entries_)
        UpdateState(entry);
}

void CommandTable::UpdateState(Entry& entry)
{
    entry.action->setEnabled(entry.handler && (!entry.enabled || entry.enabled()));
    if (entry.checked)
        entry.action->setChecked(entry.checked());
}

CommandTable::Entry& CommandTable::EntryFor(int command)
{
    // operator[] inserts an empty entry for a new number, so even Action alone makes the command.
    Entry& entry = entries_[command];
    if (entry.action)
        return entry;
    entry.action = new QAction(this);
    entry.action->setObjectName(QString::number(command));
    entry.action->setData(command);
    entry.action->setEnabled(false);
    const QString prompt = strings_(command);
    entry.action->setStatusTip(PromptDescription(prompt));
    entry.action->setToolTip(PromptName(prompt));
    // The entry is looked up again when triggered, so a handler set later still runs; executed is
    // emitted before the handler.
    connect(entry.action, &QAction::triggered, this, [this, command] {
        const Entry& e = entries_[command];
        if (!e.handler)
            return;
        emit executed(command);
        e.handler();
    });
    return entry;
}
