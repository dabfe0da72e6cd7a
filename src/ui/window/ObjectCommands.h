#pragma once

#include <functional>
#include <memory>

class CH2Map;
class CommandTable;
class CVelmoraView;
class QSettings;
class QWidget;

// The commands about what stands on the map: "Объекты" (33010, Ctrl+J) shows
// or hides the markers on `view`, a choice kept in `settings` under
// "Objects/Shown", on by default; "Сведения о карте" (33011) opens the dialog
// on the shown map. While the markers are shown, the pointer over an object
// names it in a tooltip.
void BindObjectCommands(CommandTable& commands, CVelmoraView& view, QSettings& settings,
                        std::function<std::shared_ptr<const CH2Map>()> shownMap, QWidget* dialogParent);
