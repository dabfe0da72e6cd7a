/*
 * Builds a menu from the bar stored under its key whenever the menu is about to show, edit mode
 * changes, or that bar changes. Rebuild walks the bar's entries. Separators wait until a later
 * item is added. Submenus are taken from the menu's children or made by the host. A command either
 * expands into the host's list of actions, appears, or is hidden behind the expand item. Expand
 * runs from the expand button or from a timer started on showing; it rebuilds with everything
 * shown and marks the revealed commands so that paintEvent can veil them.
 */
#include "framework/customize/CustomizableMenu.h"

#include "framework/CommandTable.h"
#include "framework/customize/Customization.h"
#include "framework/customize/MenuHost.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWidgetAction>

namespace {

// Two chevrons pointing down, the sign that a menu holds more.
QIcon DoubleChevron(const QColor& colour)
{
    // Draws both chevrons on a transparent 16 pixel square in the window text colour, with tops at
    // 3 and 8; each spans x 4 to 12 and drops 4 pixels to its point.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.6));
    for (const int top : {3, 8}) {
        QPainterPath chevron;
        chevron.moveTo(4, top);
        chevron.lineTo(8, top + 4);
        chevron.lineTo(12, top);
        painter.drawPath(chevron);
    }
    return QIcon(pixmap);
}

} // namespace

CustomizableMenu::CustomizableMenu(MenuHost& host, QString key, bool personalized, QWidget* parent)
    : QMenu(parent), host_(host), key_(std::move(key)), personalized_(personalized),
      expandItem_(new QWidgetAction(this))
{
    setTitle(host_.Model().Bars().Bar(key_).Title());
    auto* button = new QToolButton(this);
    button->setIcon(DoubleChevron(palette().color(QPalette::WindowText)));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Expanding rebuilds the menu, which must not happen inside the button's own click.
    connect(button, &QToolButton::clicked, this, [this] { QTimer::singleShot(0, this, &CustomizableMenu::Expand); });
    expandItem_->setDefaultWidget(button);

    expandTimer_.setSingleShot(true);
    expandTimer_.setInterval(kExpandDelayMs);
    // The condition is checked again at timeout because the menu may have been rebuilt in the
    // meantime.
    connect(&expandTimer_, &QTimer::timeout, this, [this] {
        if (isVisible() && hasHiddenItems_)
            Expand();
    });
    connect(this, &QMenu::aboutToShow, this, &CustomizableMenu::OnAboutToShow);
    connect(this, &QMenu::aboutToHide, &expandTimer_, &QTimer::stop);
    connect(&host_, &MenuHost::editModeChanged, this, &CustomizableMenu::Rebuild);
    connect(&host_.Model().Bars(), &CommandBarSet::barChanged, this, [this](const QString& changed) {
        if (changed == key_)
            Rebuild();
    });
    Rebuild();
}

QAction* CustomizableMenu::ExpandItem() const { return expandItem_; }

bool CustomizableMenu::ShowsEverything() const
{
    // Personalisation is bypassed when the menu is not personalised, has been expanded, or is
    // being edited, when full menus are always wanted, or when personalisation is off.
    return !personalized_ || expanded_ || host_.EditMode() || host_.Model().Options().alwaysFullMenus
           || !host_.Personalization().IsOn();
}

void CustomizableMenu::OnAboutToShow()
{
    // Each opening starts collapsed, so an expansion lasts only while the menu stays open.
    expanded_ = false;
    setWindowFlag(Qt::NoDropShadowWindowHint, !host_.Model().Options().menuShadows);
    Rebuild();
    if (hasHiddenItems_ && host_.Model().Options().fullMenusAfterDelay)
        expandTimer_.start();
}

void CustomizableMenu::Expand()
{
    expanded_ = true;
    Rebuild();
}

void CustomizableMenu::Rebuild()
{
    // The expand item is the menu's own and would go with clear().
    removeAction(expandItem_);
    clear();
    marked_.clear();
    barIndex_.clear();
    hasHiddenItems_ = false;
    const bool everything = ShowsEverything();
    bool separatorDue = false;
    int index = 0;
    // Every bar item goes through add, which first emits any pending separator and then records
    // the bar index. The expand item is added directly, so it has no bar index.
    const auto add = [&](QAction* action) {
        if (separatorDue)
            addSeparator();
        separatorDue = false;
        addAction(action);
        barIndex_[action] = index;
    };
    const std::vector<BarItem>& items = host_.Model().Bars().Bar(key_).Items();
    for (; index < static_cast<int>(items.size()); ++index) {
        const BarItem& item = items[index];
        switch (item.kind) {
        case BarItem::Kind::Separator:
            // A separator becomes pending only after some action exists. Leading separators are
            // therefore dropped, repeated ones collapse into one, and a trailing one is never
            // emitted.
            separatorDue = !actions().isEmpty();
            break;
        case BarItem::Kind::Submenu:
            if (CustomizableMenu* submenu = Submenu(item.id))
                add(submenu->menuAction());
            break;
        case BarItem::Kind::Command:
            // An expansion replaces the command with the actions it returns at this moment, all
            // mapped to this bar entry, and personalisation never hides them.
            if (const MenuHost::Expansion* expansion = host_.ExpansionOf(item.id)) {
                for (QAction* action : (*expansion)())
                    add(action);
                break;
            }
            QAction* action = host_.Commands().Action(item.id);
            const bool kept = host_.Personalization().ShowsCommand(item.id) || !personalized_;
            if (!kept && !everything) {
                hasHiddenItems_ = true;
                break;
            }
            add(action);
            // Only commands that personalisation would hide are marked, and only after an explicit
            // Expand, not when everything shows for another reason.
            if (!kept && expanded_)
                marked_.insert(action);
            break;
        }
    }
    if (hasHiddenItems_)
        addAction(expandItem_);
    if (isVisible())
        adjustSize();
}

CustomizableMenu* CustomizableMenu::Submenu(int index)
{
    // A submenu's key is its parent's key, a '/' and the entry's index; for example, entry 2 of
    // bar "3" is "3/2". A child menu with that key is reused before the host is asked to create
    // one.
    const QString key = key_ + '/' + QString::number(index);
    if (!host_.Model().Bars().Contains(key))
        return nullptr;
    for (QObject* child : children()) {
        auto* submenu = qobject_cast<CustomizableMenu*>(child);
        if (submenu && submenu->Key() == key)
            return submenu;
    }
    return host_.CreateMenu(key, personalized_, this);
}

// The marked items lie under a veil of the menu's base colour, so the items
// the user chose before stand out.
void CustomizableMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);
    if (marked_.isEmpty())
        return;
    QPainter painter(this);
    QColor veil = palette().color(QPalette::Base);
    veil.setAlpha(110);
    for (QAction* action : marked_)
        painter.fillRect(actionGeometry(action), veil);
}
