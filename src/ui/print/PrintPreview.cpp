#include "ui/print/PrintPreview.h"

#include <QAction>
#include <QActionGroup>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

PrintPreview::PrintPreview(QPrinter& printer, QWidget* parent)
    : QDialog(parent), pages_(new QPrintPreviewWidget(&printer, this)), toolBar_(new QToolBar(this))
{
    setWindowTitle(tr("Предварительный просмотр"));
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, &PrintPreview::paintRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(pages_, 1);

    // Buttons with text, so that their underlined letters show.
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* mode = new QActionGroup(this);
    singlePage_ = toolBar_->addAction(tr("&Одна страница"), pages_, &QPrintPreviewWidget::setSinglePageViewMode);
    facingPages_ = toolBar_->addAction(tr("&Две страницы"), pages_, &QPrintPreviewWidget::setFacingPagesViewMode);
    for (QAction* action : {singlePage_, facingPages_}) {
        action->setCheckable(true);
        mode->addAction(action);
    }
    singlePage_->setChecked(true);
    toolBar_->addSeparator();
    toolBar_->addAction(tr("У&величить"), pages_, [this] { pages_->zoomIn(); });
    toolBar_->addAction(tr("У&меньшить"), pages_, [this] { pages_->zoomOut(); });
    toolBar_->addAction(tr("Страница &целиком"), pages_, &QPrintPreviewWidget::fitInView);
    MakeReachableByKeyboard();

    if (parent && parent->screen())
        resize(parent->screen()->availableGeometry().size() * 3 / 4);
}

int PrintPreview::PagesSideBySide() const { return facingPages_->isChecked() ? 2 : 1; }

void PrintPreview::SetPagesSideBySide(int pages) { (pages == 2 ? facingPages_ : singlePage_)->trigger(); }

// The caller's commands are shared with the main window; the preview's
// buttons stand in for them, with the preview's own keys.
void PrintPreview::AddToolbarActions(const QList<QAction*>& actions)
{
    toolBar_->addSeparator();
    for (QAction* command : actions) {
        auto* button = toolBar_->addAction(command->icon(), command->text());
        button->setToolTip(command->toolTip());
        button->setStatusTip(command->statusTip());
        const auto follow = [button, command] { button->setEnabled(command->isEnabled()); };
        follow();
        connect(command, &QAction::changed, button, follow);
        connect(button, &QAction::triggered, command, &QAction::trigger);
    }
    MakeReachableByKeyboard();
}

// Every button takes the focus, in order, before the pages, and shows and
// answers its underlined letter: a button labelled from its action's text
// would drop the letter's mark.
void PrintPreview::MakeReachableByKeyboard()
{
    QWidget* previous = nullptr;
    for (QAction* action : toolBar_->actions()) {
        QWidget* button = toolBar_->widgetForAction(action);
        if (action->isSeparator() || !button)
            continue;
        button->setFocusPolicy(Qt::StrongFocus);
        action->setIconText(action->text().section('\t', 0, 0));
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }
    if (previous)
        setTabOrder(previous, pages_);
}
