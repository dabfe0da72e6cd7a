#pragma once

#include <QString>

#include <map>

class QMenu;
class QPoint;

// The popup menus that views show on a right click, registered by number and
// name at start-up.
class ContextMenuManager {
public:
    // Takes `menu`, which must outlive the manager.
    void Register(int menuId, const QString& name, QMenu* menu);
    // Shows the menu at a point on the screen; false for an unknown number.
    bool ShowPopup(int menuId, const QPoint& globalPos) const;

private:
    struct Registered {
        QString name;
        QMenu* menu;
    };
    std::map<int, Registered> menus_;
};
