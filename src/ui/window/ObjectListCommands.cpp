#include "ui/window/ObjectListCommands.h"

#include "ResourceIds.h"
#include "ui/commands/CommandTable.h"
#include "ui/window/ObjectListPane.h"
#include "ui/window/PaneKeyboardToggle.h"
#include "ui/window/VelmoraView.h"

#include <QAction>

void BindObjectList(CommandTable& commands, ObjectListPane& pane, CVelmoraView& view,
                    std::chrono::milliseconds markDuration)
{
    ObjectListPane* const p = &pane;
    CVelmoraView* const v = &view;
    commands.SetHandler(Command::ObjectList,
                        [p, v] { ShowOrHidePaneWithKeyboard(*p, *v, [p] { p->ShowAndFocusSearch(); }); });
    commands.SetChecked(Command::ObjectList, [p] { return p->isVisible(); });
    // Closed by its own button, the pane unchecks the command too.
    QObject::connect(pane.toggleViewAction(), &QAction::toggled, commands.Action(Command::ObjectList),
                     &QAction::setChecked);

    // In the fitted mode the whole map is in sight already: the view stays
    // as it is and only the ring shows the object.
    QObject::connect(&pane, &ObjectListPane::objectChosen, &view, [v, markDuration](const QPoint& tile) {
        v->CentreOn(QPointF(tile) + QPointF(0.5, 0.5));
        v->MarkTile(tile, markDuration);
    });
    QObject::connect(&view, &CVelmoraView::pointerOverTile, &pane, [p](const QPoint& tile) {
        if (p->isVisible())
            p->SelectObjectAt(tile);
    });
}
