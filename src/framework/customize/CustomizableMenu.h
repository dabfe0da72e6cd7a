#pragma once

#include <QHash>
#include <QMenu>
#include <QSet>
#include <QTimer>

class MenuHost;
class QWidgetAction;

// A menu built, each time it opens, from its bar in the customisation. A
// personalised menu shows its submenus, its lists, and the commands the
// personalisation keeps; the others wait behind an expand item (a double
// chevron) at the bottom, which shows the whole menu with them marked.
class CustomizableMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr int kExpandDelayMs = 2500;

    CustomizableMenu(MenuHost& host, QString key, bool personalized, QWidget* parent);

    const QString& Key() const { return key_; }

    // Fills the menu from its bar as it stands.
    void Rebuild();
    // Shows every item, the ones that were hidden marked.
    void Expand();

    bool HasHiddenItems() const { return hasHiddenItems_; }
    // The items shown only because the menu was expanded.
    const QSet<QAction*>& MarkedItems() const { return marked_; }
    QAction* ExpandItem() const;
    // Which entry of the bar an item of the menu stands for; -1 for none.
    int BarIndexOf(const QAction* action) const { return barIndex_.value(action, -1); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OnAboutToShow();
    CustomizableMenu* Submenu(int index);
    bool ShowsEverything() const;

    MenuHost& host_;
    QString key_;
    bool personalized_;
    bool expanded_ = false;
    bool hasHiddenItems_ = false;
    QSet<QAction*> marked_;
    QHash<const QAction*, int> barIndex_;
    QWidgetAction* expandItem_;
    QTimer expandTimer_;
};
