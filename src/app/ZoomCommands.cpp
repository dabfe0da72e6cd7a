/*
 * Binds the zoom commands to the view. Zoom in lowers the level and zoom out raises it, each
 * enabled only within 0..kZoomLevels - 1, so level 0 is the closest. Each level has its own
 * command, checked while it is current. Every command from ZoomIn to ZoomToFit is named after its
 * prompt, and the states are refreshed whenever the view's zoom changes.
 */
#include "app/ZoomCommands.h"

#include "ResourceIds.h"
#include "Resources.h"
#include "framework/CommandTable.h"
#include "map/AtlasGeometry.h"
#include "render/VelmoraView.h"

#include <QAction>

namespace {

// Commands outside the menus take their text from the short name of their
// prompt, as buttons and the command catalogue show it.
void NameAfterPrompt(CommandTable& commands, int command)
{
    // Takes everything after the first line break of the prompt string: "long prompt\nShort name"
    // gives "Short name".
    commands.Action(command)->setText(LoadString(command).section('\n', 1));
}

} // namespace

void BindZoomCommands(CommandTable& commands, CVelmoraView& view)
{
    CVelmoraView* const v = &view;
    commands.SetHandler(
        Command::ZoomIn, [v] { v->SetZoomLevel(v->ZoomLevel() - 1); }, [v] { return v->ZoomLevel() > 0; });
    commands.SetHandler(
        Command::ZoomOut, [v] { v->SetZoomLevel(v->ZoomLevel() + 1); },
        [v] { return v->ZoomLevel() < kZoomLevels - 1; });
    for (int level = 0; level < kZoomLevels; ++level) {
        commands.SetHandler(Command::ZoomFirstLevel + level, [v, level] { v->SetZoomLevel(level); });
        commands.SetChecked(Command::ZoomFirstLevel + level, [v, level] { return v->ZoomLevel() == level; });
    }
    commands.SetHandler(Command::ZoomToFit, [v] { v->ZoomToFit(); });
    // This relies on the command ids from ZoomIn to ZoomToFit being consecutive, the per-level
    // ones included.
    for (int command = Command::ZoomIn; command <= Command::ZoomToFit; ++command)
        NameAfterPrompt(commands, command);
    // Keeps enabled and checked states in step with zoom changes from any source, not only from
    // these commands.
    QObject::connect(&view, &CVelmoraView::zoomLevelChanged, &commands, &CommandTable::UpdateStates);
}
