#pragma once

#include <QByteArray>
#include <QImage>

// Sixteen: only the sixteen standard colours, hard edges, for palette
// displays. Full: any colour, antialiased.
enum class Colours { Sixteen, Full };

// Nine 16 x 15 toolbar buttons side by side on grey 192, which the toolbar
// takes as transparent: new, open, save, cut, copy, paste, print, about,
// information.
QImage ToolbarStrip(Colours colours);

// The program's icon: an island in the sea, as a map shows it.
QImage AppIcon(int size, Colours colours);
// The same, to scale, as an SVG document.
QByteArray AppIconSvg();

// The icon of a map file: a sheet carrying the island.
QImage MapFileIcon(int size, Colours colours);
