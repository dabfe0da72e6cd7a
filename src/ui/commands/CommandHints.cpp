#include "ui/commands/CommandHints.h"

#include <QAction>
#include <QBuffer>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QToolTip>

namespace {

// Rich text has no other way to an image that lives only in memory.
QString InlineImage(const QIcon& icon)
{
    const QPixmap pixmap = icon.pixmap(icon.availableSizes().value(0, QSize(16, 16)));
    if (pixmap.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixmap.save(&buffer, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\">").arg(QString::fromLatin1(png.toBase64()));
}

} // namespace

CommandHints::CommandHints(QStatusBar& statusBar, QObject* parent) : QObject(parent), statusBar_(statusBar) {}

QString CommandHints::TooltipText(const QIcon& icon, const QString& name, const QString& description, const QFont& font)
{
    // A command whose prompt has no short name is named by its description:
    // it is said once.
    if (description.isEmpty() || description == name)
        return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td>%1&nbsp;<b>%2</b></td></tr></table>")
            .arg(InlineImage(icon), name.toHtmlEscaped());
    const bool fitsOnOneLine = QFontMetrics(font).horizontalAdvance(description) <= kMaxDescriptionWidth;
    const QString escaped = description.toHtmlEscaped();
    const QString descriptionCell =
        fitsOnOneLine ? QStringLiteral("<td style=\"white-space:nowrap\">%1</td>").arg(escaped)
                      : QStringLiteral("<td width=\"%1\">%2</td>").arg(kMaxDescriptionWidth).arg(escaped);
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"
                          "<tr><td>%1&nbsp;<b>%2</b></td></tr>"
                          "<tr><td><hr></td></tr>"
                          "<tr>%3</tr></table>")
        .arg(InlineImage(icon), name.toHtmlEscaped(), descriptionCell);
}

bool CommandHints::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        return ShowTooltip(watched, event);
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::Hide:
        ShowGreyedPrompt(watched, event);
        break;
    case QEvent::StatusTip:
        // Leaving an enabled item for a greyed one, the menu clears the
        // enabled item's prompt after the greyed one's was shown.
        return prompted_ && static_cast<QStatusTipEvent*>(event)->tip().isEmpty();
    default:
        break;
    }
    return false;
}

bool CommandHints::ShowTooltip(QObject* watched, QEvent* event) const
{
    auto* button = qobject_cast<QToolButton*>(watched);
    QAction* action = button ? button->defaultAction() : nullptr;
    if (!action || action->toolTip().isEmpty() || action->statusTip().isEmpty())
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(),
                       TooltipText(action->icon(), action->toolTip(), action->statusTip(), QToolTip::font()), button);
    return true;
}

// Qt shows an enabled item's prompt itself; this fills in for the greyed ones
// and takes their prompt away again when the pointer leaves them.
void CommandHints::ShowGreyedPrompt(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu)
        return;
    QAction* action = nullptr;
    if (event->type() == QEvent::MouseMove)
        action = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    const bool greyed = action && !action->isEnabled() && !action->isSeparator() && !action->statusTip().isEmpty();
    if (greyed && action != prompted_) {
        statusBar_.showMessage(action->statusTip());
        prompted_ = action;
    } else if (!greyed && prompted_) {
        statusBar_.clearMessage();
        prompted_ = nullptr;
    }
}
