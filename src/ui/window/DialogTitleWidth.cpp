#include "ui/window/DialogTitleWidth.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

// The icon, the three buttons and the margins of a title bar, and how much
// wider a desktop's bold title font runs than the dialog's.
constexpr int kTitleBarAllowance = 160;
constexpr double kTitleFontGrowth = 1.15;

} // namespace

int DialogTitleWidth::WidthFor(const QString& title, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    return static_cast<int>(QFontMetrics(bold).horizontalAdvance(title) * kTitleFontGrowth) + kTitleBarAllowance;
}

bool DialogTitleWidth::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow())
        return false;
    const int needed = std::min(WidthFor(dialog->windowTitle(), dialog->font()), dialog->maximumWidth());
    if (dialog->width() < needed)
        dialog->resize(needed, dialog->height());
    return false;
}
