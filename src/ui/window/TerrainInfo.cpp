/*
 * Builds a fixed-size dialog whose pieces are placed in dialog units of its font, one row per
 * terrain kind with a framed label, a read-only number box and a bar, plus a total row and an OK
 * button. The constructor only makes and places the widgets. Each time the dialog is shown,
 * showEvent copies the public `counts` and `total` into the boxes and bars, so they must be set
 * before it is shown.
 */
#include "ui/window/TerrainInfo.h"

#include "core/stats/TerrainLabels.h"
#include "ui/window/DialogUnits.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The dialog's layout, in dialog units of its font: one row per kind.
constexpr QSize kSize(348, 191);
constexpr int kFirstRowY = 6;
constexpr int kRowStep = 18;
constexpr int kLabelX = 6;
constexpr QSize kLabelSize(60, 12);
constexpr int kBoxX = 69;
constexpr QSize kBoxSize(30, 13);
constexpr int kBarX = 102;
constexpr QSize kBarSize(240, 12);
constexpr int kTotalRowY = 168;
constexpr QRect kOkButton(270, 168, 71, 18);

// Bars are drawn in the error colour, whatever their values.
const QColor kErrorColour(0xD0, 0x20, 0x20);

// Rows are evenly spaced from the top: kind 2 sits at 6 + 18 × 2 = 42 dialog units. The total row
// has its own fixed position.
int RowY(int kind) { return kFirstRowY + kRowStep * kind; }

QLabel* RowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    return label;
}

QLineEdit* NumberBox(QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setAlignment(Qt::AlignCenter);
    // Disabled, the box only displays the number and cannot be edited or focused.
    box->setEnabled(false);
    return box;
}

QProgressBar* Bar(QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Highlight, kErrorColour);
    // The disabled colour group is set too, so the bar keeps the error colour in either state.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, kErrorColour);
    bar->setPalette(palette);
    return bar;
}

// A number is shown whole, however long: a box too narrow for it takes a
// smaller font rather than cut digits off.
void ShowNumber(QLineEdit& box, std::int32_t number)
{
    box.setText(QString::number(number));
    constexpr int kMargins = 8;
    QFont font = box.font();
    // Shrinks the font by half a point until the digits plus margins fit the box's pixel width,
    // stopping at 4 points. The width comes from Place, so this needs the box already laid out.
    while (QFontMetrics(font).horizontalAdvance(box.text()) + kMargins > box.width() && font.pointSizeF() > 4)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    box.setFont(font);
}

// QProgressBar takes a range of 0 to 0 for "busy" and animates; an empty
// map's bars must simply be empty.
void SetRange(QProgressBar& bar, std::int32_t total) { bar.setRange(0, std::max(total, 1)); }

} // namespace

CTerrainInfo::CTerrainInfo(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Информация о ландшафте"));
    setFont(DialogFont(QStringLiteral("MS Shell Dlg"), 8));
    const DialogUnits units(font());
    setFixedSize(units.ToPixels(kSize));

    // Made in the order the user tabs through them.
    auto* ok = new QPushButton(tr("ОК"), this);
    ok->setDefault(true);
    ok->setFocusPolicy(Qt::NoFocus);
    units.Place(*ok, kOkButton.x(), kOkButton.y(), kOkButton.width(), kOkButton.height());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    for (int k = 0; k < kTerrainKindCount; ++k) {
        units.Place(*RowLabel(TerrainKindLabel(static_cast<TerrainKind>(k)), this), kLabelX, RowY(k),
                    kLabelSize.width(), kLabelSize.height());
    }
    for (int k = 0; k < kTerrainKindCount; ++k) {
        bars[static_cast<std::size_t>(k)] = Bar(this);
        units.Place(*bars[static_cast<std::size_t>(k)], kBarX, RowY(k), kBarSize.width(), kBarSize.height());
    }
    for (int k = 0; k < kTerrainKindCount; ++k) {
        countBoxes[static_cast<std::size_t>(k)] = NumberBox(this);
        units.Place(*countBoxes[static_cast<std::size_t>(k)], kBoxX, RowY(k), kBoxSize.width(), kBoxSize.height());
    }
    totalBox = NumberBox(this);
    units.Place(*totalBox, kBoxX, kTotalRowY, kBoxSize.width(), kBoxSize.height());
    units.Place(*RowLabel(TotalTilesLabel(), this), kLabelX, kTotalRowY, kLabelSize.width(), kLabelSize.height());
}

void CTerrainInfo::showEvent(QShowEvent* event)
{
    // Filled before the base handler so the numbers are in place when the dialog first appears.
    OnInitDialog();
    QDialog::showEvent(event);
}

void CTerrainInfo::OnInitDialog()
{
    // The ranges come first: QProgressBar ignores a value outside its current range, so a count
    // above the default maximum would otherwise be lost.
    for (QProgressBar* bar : bars)
        SetRange(*bar, total);
    for (int k = 0; k < kTerrainKindCount; ++k) {
        ShowNumber(*countBoxes[static_cast<std::size_t>(k)], counts[static_cast<std::size_t>(k)]);
        bars[static_cast<std::size_t>(k)]->setValue(counts[static_cast<std::size_t>(k)]);
    }
    ShowNumber(*totalBox, total);
}
