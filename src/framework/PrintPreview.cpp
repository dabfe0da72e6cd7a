/*
 * A print preview dialog: a toolbar over a QPrintPreviewWidget. The widget's paintRequested is
 * passed on as the dialog's own signal, so the owner draws the pages. The toolbar switches the
 * view mode and the zoom, and callers may append their own actions to it.
 */
#include "framework/PrintPreview.h"

#include <QAction>
#include <QActionGroup>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

PrintPreview::PrintPreview(QPrinter& printer, QWidget* parent)
    : QDialog(parent), pages_(new QPrintPreviewWidget(&printer, this)), toolBar_(new QToolBar(this))
{
    setWindowTitle(QStringLiteral("Предварительный просмотр"));
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, &PrintPreview::paintRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar_);
    layout->addWidget(pages_, 1);

    // The exclusive group keeps exactly one of the two view modes checked. Single page is checked
    // first, which matches the widget's starting mode.
    auto* mode = new QActionGroup(this);
    singlePage_ =
        toolBar_->addAction(QStringLiteral("Одна страница"), pages_, &QPrintPreviewWidget::setSinglePageViewMode);
    facingPages_ =
        toolBar_->addAction(QStringLiteral("Две страницы"), pages_, &QPrintPreviewWidget::setFacingPagesViewMode);
    for (QAction* action : {singlePage_, facingPages_}) {
        action->setCheckable(true);
        mode->addAction(action);
    }
    singlePage_->setChecked(true);
    toolBar_->addSeparator();
    // Lambdas call zoomIn and zoomOut without an argument, so their default factor is used and
    // nothing is taken from the action's signal.
    toolBar_->addAction(QStringLiteral("Увеличить"), pages_, [this] { pages_->zoomIn(); });
    toolBar_->addAction(QStringLiteral("Уменьшить"), pages_, [this] { pages_->zoomOut(); });
    toolBar_->addAction(QStringLiteral("Страница целиком"), pages_, &QPrintPreviewWidget::fitInView);

    if (parent && parent->screen())
        resize(parent->screen()->availableGeometry().size() * 3 / 4);
}

int PrintPreview::PagesSideBySide() const { return facingPages_->isChecked() ? 2 : 1; }

// Triggering the action, rather than only checking it, also switches the widget's mode. Any value
// other than 2 means one page.
void PrintPreview::SetPagesSideBySide(int pages) { (pages == 2 ? facingPages_ : singlePage_)->trigger(); }

void PrintPreview::AddToolbarActions(const QList<QAction*>& actions)
{
    toolBar_->addSeparator();
    toolBar_->addActions(actions);
}
