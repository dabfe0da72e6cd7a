/*
 * Checks the conversion from dialog units to pixels, how the font sets the bases, how a dialog
 * font is chosen, and how the title-width filter sizes a dialog. The conversion cases use fixed
 * bases of 7 and 13. One horizontal unit is a quarter of the base width and one vertical unit an
 * eighth of the base height, rounded to the nearest pixel. Sizes and child placement are checked
 * against the same rule. The font and title checks use real fonts and a shown dialog.
 */
#include "ui/window/DialogUnits.h"
#include "ui/window/DialogTitleWidth.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Unequal bases with remainders in both directions, so that a swapped axis or
// a wrong rounding shows.
const DialogUnits kUnits(7, 13);

// One conversion: a rectangle in dialog units and the pixel rectangle expected from it, with
// `what` naming the case in failure traces.
struct ConversionCase {
    const char* what;
    QRect units;
    QRect pixels;
};

TEST(DialogUnits, ConvertsEachAxisWithItsBaseRoundingToNearest)
{
    // Worked values, x = round(u*7/4) and y = round(u*13/8): 2 gives 3.5, rounded to 4; 4 gives
    // 6.5, rounded to 7; 3 gives 5.25, rounded to 5; -2 gives -3.5, rounded to -4. A billion gives
    // 1.75e9, which fits an int, although the product 7e9 alone would not.
    const ConversionCase cases[] = {
        {"whole multiples", QRect(4, 8, 8, 16), QRect(7, 13, 14, 26)},
        {"zero", QRect(0, 0, 0, 0), QRect(0, 0, 0, 0)},
        {"halves round up", QRect(2, 4, 2, 4), QRect(4, 7, 4, 7)},
        {"below a half rounds down", QRect(3, 2, 3, 2), QRect(5, 3, 5, 3)},
        {"above a half rounds up", QRect(1, 3, 1, 3), QRect(2, 5, 2, 5)},
        {"negative offsets mirror positive ones", QRect(-2, -4, 3, 2), QRect(-4, -7, 5, 3)},
        {"large values do not overflow", QRect(1'000'000'000, 0, 0, 1'000'000'000),
         QRect(1'750'000'000, 0, 0, 1'625'000'000)},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kUnits.ToPixels(c.units.x(), c.units.y(), c.units.width(), c.units.height()), c.pixels);
    }
}

TEST(DialogUnits, SizeAndPlacementUseTheSameConversion)
{
    // 3*7/4 = 5.25 rounds to 5 and 3*13/8 = 4.875 rounds to 5, so both sides come out the same.
    EXPECT_EQ(kUnits.ToPixels(QSize(3, 3)), QSize(5, 5));

    QWidget dialog;
    QWidget child(&dialog);
    // Place must set the child's geometry to exactly what ToPixels gives for (4, 8, 3, 3).
    kUnits.Place(child, 4, 8, 3, 3);
    EXPECT_EQ(child.geometry(), QRect(7, 13, 5, 5));
}

TEST(DialogUnits, FontBasesArePlausibleAndGrowWithPointSize)
{
    QFont small = QApplication::font();
    small.setPointSize(8);
    QFont large = small;
    large.setPointSize(16);
    const DialogUnits smallUnits(small);
    const DialogUnits largeUnits(large);

    // An average character is no narrower than "i" and no wider than "W".
    const QFontMetrics metrics(small);
    // The base width is compared with the small font's own metrics, so the bounds hold whatever
    // font the application uses.
    EXPECT_GE(smallUnits.BaseWidth(), metrics.horizontalAdvance(u'i'));
    EXPECT_LE(smallUnits.BaseWidth(), metrics.horizontalAdvance(u'W'));
    EXPECT_GT(smallUnits.BaseHeight(), 0);

    EXPECT_GT(largeUnits.BaseWidth(), smallUnits.BaseWidth());
    EXPECT_GT(largeUnits.BaseHeight(), smallUnits.BaseHeight());
}

TEST(DialogUnits, DialogFontFallsBackToTheApplicationFontForAMissingFamily)
{
    const QFont font = DialogFont(QStringLiteral("No Such Family Velmora"), 11);
    EXPECT_EQ(font.family(), QApplication::font().family());
    EXPECT_EQ(font.pointSize(), 11);
}

TEST(DialogUnits, DialogFontUsesAnInstalledFamily)
{
    const QString applicationFamily = QApplication::font().family();
    const QStringList families = QFontDatabase::families();
    const auto other = std::find_if(families.cbegin(), families.cend(),
                                    [&](const QString& family) { return family != applicationFamily; });
    // On a system with one font family no different family exists, so the test is skipped rather
    // than passed vacuously.
    if (other == families.cend())
        GTEST_SKIP() << "only the application font's family is installed";

    const QFont font = DialogFont(*other, 11);
    EXPECT_EQ(font.family(), *other);
    EXPECT_EQ(font.pointSize(), 11);
}

// A dialog opens wide enough for its whole title, unless its size is fixed.
TEST(DialogTitleWidth, WidensADialogToItsTitleUnlessItsSizeIsFixed)
{
    const QString title = QStringLiteral("Панели инструментов");
    const struct {
        const char* what;
        bool fixed;
    } cases[] = {{"a dialog that may grow", false}, {"a dialog of a fixed size", true}};
    DialogTitleWidth titleWidth;
    for (const auto& c : cases) {
        QDialog dialog;
        dialog.setWindowTitle(title);
        dialog.resize(120, 80);
        if (c.fixed)
            dialog.setFixedSize(120, 80);
        // The filter is installed before show(), and the width is read right after show() with no
        // wait, so the widening must happen during show() itself.
        dialog.installEventFilter(&titleWidth);
        dialog.show();
        // A resizable dialog must end up exactly at the title's width, not merely wider than 120;
        // a fixed one keeps 120.
        EXPECT_EQ(dialog.width(), c.fixed ? 120 : DialogTitleWidth::WidthFor(title, dialog.font())) << c.what;
    }
}

} // namespace
