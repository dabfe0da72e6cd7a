/*
 * A QMenu that shows one bar of the bar set and rebuilds its actions whenever that bar, edit mode
 * or its own showing changes. Rebuild turns the bar's entries into actions. In a personalized menu
 * it hides the commands that personalization does not show and adds an expand item in their place.
 * Expanding, by timer, by click, by Enter or Space on the expand item, or by Ctrl+Down, shows
 * everything and marks the newly shown items, which paintEvent draws with a band. Submenus are
 * created on demand as child menus keyed by this key, '/' and the entry's index. In edit mode a
 * shared proxy style lets disabled items become active.
 */
#include "ui/customize/CustomizableMenu.h"

#include "ui/commands/CommandTable.h"
#include "ui/customize/Customization.h"
#include "ui/customize/MenuHost.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Two chevrons pointing down, the sign that a menu holds more.
QIcon DoubleChevron(const QColor& colour)
{
    // Two strokes, each 4 pixels tall and starting at y = 3 and y = 8, drawn into a transparent 16
    // by 16 pixmap.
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

// While menus are arranged, the keys select greyed items too, as the mouse
// does, so that they can be moved and deleted by key.
class ArrangingStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* Arranging()
{
    // One style serves every menu. Its parent is the application, so it lives as long as the
    // application, and the QPointer empties if it is ever deleted, so that a new one is made.
    static QPointer<ArrangingStyle> style;
    if (!style) {
        style = new ArrangingStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

// The band's share of the text colour: a shade between background and text
// shows on light and dark menus alike, where a lightened grey turns white.
constexpr int kBandInkPercent = 15;

QColor BandColour(const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Window);
    const QColor ink = palette.color(QPalette::WindowText);
    // Example: a white background (255) and black text (0) give 255 + (0 - 255) * 15 / 100 = 217
    // per channel, and a background of 30 with text of 230 gives 60.
    const auto towardInk = [](int from, int to) { return from + (to - from) * kBandInkPercent / 100; };
    return QColor(towardInk(background.red(), ink.red()), towardInk(background.green(), ink.green()),
                  towardInk(background.blue(), ink.blue()));
}

} // namespace

CustomizableMenu* CustomizableMenu::Create(MenuHost& host, const QString& key, bool personalized, QWidget* parent)
{
    // Announces the menu to the host only after the constructor, and with it the first Rebuild,
    // has run.
    auto* menu = new CustomizableMenu(host, key, personalized, parent);
    host.Announce(menu);
    return menu;
}

CustomizableMenu::CustomizableMenu(MenuHost& host, QString key, bool personalized, QWidget* parent)
    : QMenu(parent), host_(host), key_(std::move(key)), personalized_(personalized), expandItem_(new QAction(this))
{
    // Bar() uses map::at, so a bar must already exist under `key_`.
    setTitle(host_.Model().Bars().Bar(key_).Title());
    expandItem_->setIcon(DoubleChevron(palette().color(QPalette::WindowText)));
    // Its text names it to screen readers, which read a menu item by its text alone.
    expandItem_->setText(tr("Развернуть меню"));
    expandItem_->setToolTip(expandItem_->text());

    expandTimer_.setSingleShot(true);
    // The timer has effect only while the menu is still open and hides something, and aboutToHide
    // stops it.
    connect(&expandTimer_, &QTimer::timeout, this, [this] {
        if (isVisible() && hasHiddenItems_)
            Expand();
    });
    connect(this, &QMenu::aboutToShow, this, &CustomizableMenu::OnAboutToShow);
    connect(this, &QMenu::aboutToHide, &expandTimer_, &QTimer::stop);
    connect(&host_, &MenuHost::editModeChanged, this, &CustomizableMenu::Rebuild);
    // Each menu rebuilds only for its own key; submenus listen for their own keys.
    connect(&host_.Model().Bars(), &CommandBarSet::barChanged, this, [this](const QString& changed) {
        if (changed == key_)
            Rebuild();
    });
    Rebuild();
}

QAction* CustomizableMenu::ItemForBarIndex(int index) const
{
    // A linear search. Separator items are never in barIndex_, and all the actions of one
    // expansion share one bar index, so the first one found is returned.
    for (auto it = barIndex_.begin(); it != barIndex_.end(); ++it) {
        if (it.value() == index)
            return const_cast<QAction*>(it.key());
    }
    return nullptr;
}

bool CustomizableMenu::ShowsEverything() const
{
    // A menu shows everything when it is not personalized, was expanded, is being arranged, is set
    // by the user to always show full menus, or when personalization is off.
    return !personalized_ || expanded_ || host_.EditMode() || host_.Model().Options().alwaysFullMenus
           || !host_.Personalization().IsOn();
}

void CustomizableMenu::OnAboutToShow()
{
    // Each opening starts collapsed again. The shadow flag and the delayed expansion follow the
    // current options.
    expanded_ = false;
    setWindowFlag(Qt::NoDropShadowWindowHint, !host_.Model().Options().menuShadows);
    Rebuild();
    if (hasHiddenItems_ && host_.Model().Options().fullMenusAfterDelay)
        expandTimer_.start(host_.ExpandDelay());
}

void CustomizableMenu::Expand()
{
    expanded_ = true;
    Rebuild();
}

void CustomizableMenu::ExpandToHiddenItems()
{
    Expand();
    // The first item that expanding revealed becomes active, so the keyboard lands on what was
    // hidden.
    if (QAction* first = FirstMarkedItem(); first && isVisible())
        setActiveAction(first);
}

QAction* CustomizableMenu::FirstMarkedItem() const
{
    for (QAction* action : actions()) {
        if (marked_.contains(action))
            return action;
    }
    return nullptr;
}

void CustomizableMenu::keyPressEvent(QKeyEvent* event)
{
    // The expand item counts only while it is really in the menu, since it remains
    // activeAction()'s possible value after being removed.
    const bool onExpandItem = activeAction() == expandItem_ && actions().contains(expandItem_);
    const bool choose =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    const bool expandAtOnce = event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::ControlModifier);
    if (hasHiddenItems_ && ((onExpandItem && choose) || expandAtOnce)) {
        ExpandToHiddenItems();
        event->accept();
        return;
    }
    QMenu::keyPressEvent(event);
}

// A click on the expand item opens the menu out rather than closing it.
void CustomizableMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // Without this, QMenu would trigger the expand item and close the menu.
    if (hasHiddenItems_ && event->button() == Qt::LeftButton && actionAt(event->position().toPoint()) == expandItem_) {
        ExpandToHiddenItems();
        event->accept();
        return;
    }
    QMenu::mouseReleaseEvent(event);
}

// The items that stay are left in place, so that the one under the pointer
// or the keyboard keeps its highlight and its prompt while others come or go.
void CustomizableMenu::Rebuild()
{
    // The style is swapped only when it disagrees with edit mode. A null style gives the menu back
    // the application's style.
    if ((style() == Arranging()) != host_.EditMode())
        setStyle(host_.EditMode() ? Arranging() : nullptr);
    marked_.clear();
    barIndex_.clear();
    hasHiddenItems_ = false;
    const bool everything = ShowsEverything();
    QList<QAction*> shown;
    int separators = 0;
    // Separators are only noted as due and emitted by the next added action. Leading ones are thus
    // dropped, runs collapse to one, and trailing ones never appear. Separator actions are taken
    // from the pool by number.
    bool separatorDue = false;
    int index = 0;
    const auto add = [&](QAction* action) {
        if (separatorDue)
            shown += SeparatorItem(separators++);
        separatorDue = false;
        shown += action;
        // Maps each shown action to its entry's index in the bar. The actions of one expansion all
        // share the same index.
        barIndex_[action] = index;
    };
    const std::vector<BarItem>& items = host_.Model().Bars().Bar(key_).Items();
    for (; index < static_cast<int>(items.size()); ++index) {
        const BarItem& item = items[index];
        switch (item.kind) {
        case BarItem::Kind::Separator:
            separatorDue = !shown.isEmpty();
            break;
        case BarItem::Kind::Submenu:
            // A submenu whose bar is not in the set is left out.
            if (CustomizableMenu* submenu = Submenu(item.id))
                add(submenu->menuAction());
            break;
        case BarItem::Kind::Command:
            // A command with an expansion stands for a list of actions, which are added whatever
            // personalization says.
            if (const MenuHost::Expansion* expansion = host_.ExpansionOf(item.id)) {
                for (QAction* action : (*expansion)())
                    add(action);
                break;
            }
            QAction* action = host_.Commands().Action(item.id);
            // In a menu that is not personalized, every command counts as kept.
            const bool kept = host_.Personalization().ShowsCommand(item.id) || !personalized_;
            if (!kept && !everything) {
                hasHiddenItems_ = true;
                break;
            }
            add(action);
            // Marked only when shown because of expanding: in edit mode or with full menus, hidden
            // commands appear unmarked.
            if (!kept && expanded_)
                marked_.insert(action);
            break;
        }
    }
    // The expand item always goes last.
    if (hasHiddenItems_)
        shown += expandItem_;
    ShowItems(shown);
    if (isVisible())
        adjustSize();
}

void CustomizableMenu::ShowItems(const QList<QAction*>& shown)
{
    // First removes the unwanted actions. The loop below then puts any action that is not in its
    // place before the action standing there, or at the end once place runs past the list. Actions
    // already in order are left untouched. Example: [A,C] with shown [A,B,C] only inserts B before
    // C.
    for (QAction* action : actions()) {
        if (!shown.contains(action))
            removeAction(action);
    }
    for (int place = 0; place < shown.size(); ++place) {
        const QList<QAction*> present = actions();
        if (present.value(place) != shown[place])
            insertAction(present.value(place), shown[place]);
    }
}

QAction* CustomizableMenu::SeparatorItem(int number)
{
    // Separator actions are created on demand, owned by the menu and reused by number. Rebuilds
    // therefore produce the same objects, which ShowItems can leave in place.
    while (separators_.size() <= number) {
        auto* separator = new QAction(this);
        separator->setSeparator(true);
        separators_ += separator;
    }
    return separators_[number];
}

CustomizableMenu* CustomizableMenu::Submenu(int index)
{
    const QString key = key_ + '/' + QString::number(index);
    if (!host_.Model().Bars().Contains(key))
        return nullptr;
    // A child menu already made for this key is reused. Otherwise a new one is created as a child
    // of this menu, with the same personalization.
    for (QObject* child : children()) {
        auto* submenu = qobject_cast<CustomizableMenu*>(child);
        if (submenu && submenu->Key() == key)
            return submenu;
    }
    return Create(host_, key, personalized_, this);
}

// The items shown only because the menu was expanded carry a band beside
// their icons; their text stays as readable as any other item's.
void CustomizableMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);
    if (marked_.isEmpty())
        return;
    QPainter painter(this);
    const QColor band = BandColour(palette());
    for (QAction* action : marked_) {
        // The band is drawn after QMenu's painting, over each marked item but the active one.
        if (action == activeAction())
            continue; // the highlight marks it enough
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        option.rect = actionGeometry(action);
        // The band covers the icon column: the wider of the widest icon and the small icon size,
        // plus 8, so 24 pixels for 16-pixel icons.
        const int iconColumn =
            std::max(option.maxIconWidth, style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this)) + 8;
        const QRect bandRect(option.rect.topLeft(), QSize(iconColumn, option.rect.height()));
        painter.save();
        painter.fillRect(bandRect, band);
        // The icon or check mark goes back over the band.
        painter.setClipRect(bandRect);
        style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
        painter.restore();
    }
}
