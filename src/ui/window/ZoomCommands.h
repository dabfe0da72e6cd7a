#pragma once

class CommandTable;
class CVelmoraView;

// Makes the zoom commands act on `view`: zoom in and out, each level with a
// check mark on the current one, and the whole map. (Their shortcuts are the
// viewer's accelerators, which the window carries.)
void BindZoomCommands(CommandTable& commands, CVelmoraView& view);
