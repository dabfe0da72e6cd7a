#pragma once

#include <QHash>
#include <QMenu>
#include <QSet>
#include <QTimer>

class MenuHost;

// A menu built, each time it opens, from its bar in the customisation. A
// personalised menu shows its submenus, its lists, and the commands the
// personalisation keeps; the others wait behind an expand item (a double
// chevron) at the bottom, which shows the whole menu with them marked. The
// expand item answers the mouse, Return and Space; Ctrl+Down expands the menu
// wherever its selection is.
class CustomizableMenu : public QMenu {
    Q_OBJECT
public:
    // A menu built on the declared `key` of `host`, announced to the host's
    // followers; `personalized` menus hide the commands the personalisation
    // leaves out until expanded.
    static CustomizableMenu* Create(MenuHost& host, const QString& key, bool personalized, QWidget* parent);

    CustomizableMenu(MenuHost& host, QString key, bool personalized, QWidget* parent);

    const QString& Key() const { return key_; }

    // Fills the menu from its bar as it stands.
    void Rebuild();
    // Shows every item, the ones that were hidden marked, where they belong
    // among the others; the item selected stays selected.
    void Expand();
    // Expands the menu, as the user asked to, and selects the first item
    // that was hidden.
    void ExpandToHiddenItems();

    bool HasHiddenItems() const { return hasHiddenItems_; }
    // The items shown only because the menu was expanded.
    const QSet<QAction*>& MarkedItems() const { return marked_; }
    QAction* ExpandItem() const { return expandItem_; }
    // Which entry of the bar an item of the menu stands for; -1 for none.
    int BarIndexOf(const QAction* action) const { return barIndex_.value(action, -1); }
    // The item that stands for entry `index` of the bar; none if it is not shown.
    QAction* ItemForBarIndex(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void OnAboutToShow();
    CustomizableMenu* Submenu(int index);
    bool ShowsEverything() const;
    QAction* FirstMarkedItem() const;
    // Puts `shown` in the menu in this order, leaving in place the items
    // that were there already.
    void ShowItems(const QList<QAction*>& shown);
    // The menu's own separator item `number`, made the first time it is needed.
    QAction* SeparatorItem(int number);

    MenuHost& host_;
    QString key_;
    bool personalized_;
    bool expanded_ = false;
    bool hasHiddenItems_ = false;
    QSet<QAction*> marked_;
    QHash<const QAction*, int> barIndex_;
    QAction* expandItem_;
    QList<QAction*> separators_;
    QTimer expandTimer_;
};
