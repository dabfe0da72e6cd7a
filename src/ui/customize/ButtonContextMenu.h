#pragma once

#include <QString>

class CommandCatalogue;
class Customization;
class QPoint;
class QWidget;

// The menu of a toolbar button while the window is customised: reset,
// delete, its name, picture, text or both, and whether it begins a group.
void ShowButtonContextMenu(Customization& customization, const CommandCatalogue& catalogue, const QString& key,
                           int index, const QPoint& globalPos, QWidget* parent);
