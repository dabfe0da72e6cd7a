/*
 * Wires the zoom commands of a command table to one view: zoom in and out about the viewport's
 * middle, enabled only while the view can go further, a handler and check state for each level,
 * and the fitted mode. The view's zoomLevelChanged signal refreshes every command's state.
 */
#include "ui/window/ZoomCommands.h"

#include "ResourceIds.h"
#include "core/map/AtlasGeometry.h"
#include "ui/commands/CommandTable.h"
#include "ui/window/VelmoraView.h"

#include <QAction>

void BindZoomCommands(CommandTable& commands, CVelmoraView& view)
{
    CVelmoraView* const v = &view;
    // Evaluated each time a command runs, so it follows the viewport's size at that moment.
    const auto middle = [v] { return v->viewport()->rect().center(); };
    commands.SetHandler(
        Command::ZoomIn, [v, middle] { v->ZoomIn(middle()); }, [v] { return v->CanZoomIn(); });
    commands.SetHandler(
        Command::ZoomOut, [v, middle] { v->ZoomOut(middle()); }, [v] { return v->CanZoomOut(); });
    for (int level = 0; level < kZoomLevels; ++level) {
        commands.SetHandler(Command::ZoomFirstLevel + level, [v, level] { v->SetZoomLevel(level); });
        // Unchecked in the fitted mode, where ZoomLevel gives the level drawn from rather than a
        // level chosen.
        commands.SetChecked(Command::ZoomFirstLevel + level,
                            [v, level] { return !v->IsFitted() && v->ZoomLevel() == level; });
    }
    commands.SetHandler(Command::ZoomToFit, [v] { v->ZoomToFit(); });
    commands.SetChecked(Command::ZoomToFit, [v] { return v->IsFitted(); });
    QObject::connect(&view, &CVelmoraView::zoomLevelChanged, &commands, &CommandTable::UpdateStates);
}
