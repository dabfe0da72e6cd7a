/*
 * Lays out the About box from fixed rectangles in dialog units. DialogUnits measures them on the
 * box's own font, so the box and every child scale with that font.
 */
#include "ui/window/AboutDlg.h"

#include "Resources.h"
#include "ui/window/DialogUnits.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// The box is laid out in dialog units of its font.
constexpr QSize kSize(118, 87);

QLabel* SunkenLine(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(tr("О проекте Velmora"));
    setFont(DialogFont(QStringLiteral("Lucida Sans Unicode"), 10));
    // Measured only after setFont; measured earlier, the units would follow the application font
    // instead.
    const DialogUnits units(font());
    setFixedSize(units.ToPixels(kSize));

    // The icon shows at the standard icon size, whatever its box.
    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_LargeIconSize);
    icon->setPixmap(ProgramIcon().pixmap(iconSize));
    const QRect iconBox = units.ToPixels(51, 3, 16, 16);
    // Only the corner comes from dialog units; the size stays the style's icon size so the pixmap
    // is never scaled.
    icon->setGeometry(QRect(iconBox.topLeft(), QSize(iconSize, iconSize)));

    units.Place(*SunkenLine(tr("Velmora, версия %1").arg(QStringLiteral(VELMORA_VERSION)), this), 3, 25, 112, 25);
    units.Place(*SunkenLine(QStringLiteral("© Tarvell, 2026"), this), 3, 52, 112, 13);

    auto* ok = new QPushButton(tr("ОК"), this);
    ok->setDefault(true);
    // Without focus the button shows no focus frame, yet as default it still answers Enter.
    ok->setFocusPolicy(Qt::NoFocus);
    units.Place(*ok, 35, 69, 48, 15);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
