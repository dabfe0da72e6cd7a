#pragma once

#include <functional>

class Customization;
class QSettings;

// Keeps a window's customisations between runs, in the profile's "Workspace"
// group: every toolbar and menu, the keys, the usage counts and the options
// each in a value of its own, so that a damaged value costs only its own
// piece, which then keeps the resource's defaults.
namespace WorkspaceStore {

void Save(QSettings& settings, const Customization& customization);

// Reads what Save kept into a customisation whose resources are declared.
// Toolbars of the user's come back under their ids; commands for which
// `exists` says no are dropped.
void Load(QSettings& settings, Customization& customization, const std::function<bool(int command)>& exists);

} // namespace WorkspaceStore
