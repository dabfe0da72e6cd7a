#pragma once

#include <chrono>

class CommandTable;
class CVelmoraView;
class ObjectListPane;

// Makes "Список объектов" (33012, Ctrl+F) show `pane` and give its search
// field the keyboard (pressed there again, it hides the pane), and links the
// pane to `view`: a chosen object is centred at the zoom shown and ringed for
// `markDuration`; while the pane is shown, the pointer over an object selects
// it in the list.
void BindObjectList(CommandTable& commands, ObjectListPane& pane, CVelmoraView& view,
                    std::chrono::milliseconds markDuration);
