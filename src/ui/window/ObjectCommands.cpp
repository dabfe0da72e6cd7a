/*
 * Binds the object commands to the view. The shown-markers choice is read from settings, and each
 * toggle flips it and stores it again. The map info command opens a dialog on the shown map.
 * Pointer moves over the view become object tooltips. shownMap is called each time a handler runs,
 * so every handler sees the map shown at that moment. The handlers keep a pointer to the view and
 * a reference to settings, so both must outlive the table's handlers.
 */
#include "ui/window/ObjectCommands.h"

#include "ResourceIds.h"
#include "core/map/H2Map.h"
#include "core/stats/ObjectLabels.h"
#include "ui/commands/CommandTable.h"
#include "ui/window/MapInfoDialog.h"
#include "ui/window/VelmoraView.h"

#include <QAction>
#include <QCursor>
#include <QSettings>
#include <QToolTip>

namespace {

const QString kShownKey = QStringLiteral("Objects/Shown");

} // namespace

void BindObjectCommands(CommandTable& commands, CVelmoraView& view, QSettings& settings,
                        std::function<std::shared_ptr<const CH2Map>()> shownMap, QWidget* dialogParent)
{
    CVelmoraView* const v = &view;
    // The stored choice is applied before the command is first checked; true is used when nothing
    // is stored yet.
    view.SetObjectsShown(settings.value(kShownKey, true).toBool());
    commands.SetHandler(Command::ShowObjects, [v, &settings] {
        v->SetObjectsShown(!v->ObjectsShown());
        settings.setValue(kShownKey, v->ObjectsShown());
    });
    commands.SetChecked(Command::ShowObjects, [v] { return v->ObjectsShown(); });
    commands.SetHandler(
        Command::MapInfo,
        [shownMap, dialogParent] {
            // With no map shown nothing opens; the enabling predicate below uses the same test.
            if (auto map = shownMap()) {
                auto* dialog = new MapInfoDialog(std::move(map), dialogParent);
                // The dialog deletes itself when closed and is shown without blocking, so several
                // can be open at once.
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->show();
            }
        },
        [shownMap] { return shownMap() != nullptr; });

    // The view is the context object, so the connection goes away with the view.
    QObject::connect(&view, &CVelmoraView::pointerOverTile, &view, [v, shownMap](const QPoint& tile) {
        const auto map = shownMap();
        // The label is empty when there is no map, when the markers are hidden, or when nothing is
        // named at the tile, and an empty label hides the tooltip.
        const QString label =
            map && v->ObjectsShown() ? ObjectLabelAt(map->objects.get(), tile.x(), tile.y()) : QString();
        if (label.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), label, v->viewport());
    });
    QObject::connect(&view, &CVelmoraView::pointerLeftMap, &view, [] { QToolTip::hideText(); });
}
