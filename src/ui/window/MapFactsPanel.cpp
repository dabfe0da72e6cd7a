/*
 * Sets this label up to show a map's fact lines as selectable, word-wrapped plain text, one fact
 * per line, and clears it when given no map.
 */
#include "ui/window/MapFactsPanel.h"

#include "core/map/H2Map.h"
#include "core/stats/ObjectLabels.h"

MapFactsPanel::MapFactsPanel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setTextFormat(Qt::PlainText);
}

void MapFactsPanel::ShowMap(const CH2Map* map) { setText(map ? MapFactsLines(*map).join('\n') : QString()); }
