#include "ui/window/DialogUnits.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace {

// Averaging over both alphabets, rounded, is how dialog templates measure a
// font's character width.
const QString kAlphabets = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
constexpr int kLettersPerAlphabet = 26;

constexpr int kUnitsPerBaseWidth = 4;
constexpr int kUnitsPerBaseHeight = 8;

// value * numerator / denominator, rounded to the nearest integer with halves
// away from zero, so that a negative offset mirrors a positive one; the
// product is taken in 64 bits so that it cannot overflow.
int MulDiv(int value, int numerator, int denominator)
{
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t magnitude = (product < 0 ? -product : product) + denominator / 2;
    const std::int64_t rounded = magnitude / denominator;
    return static_cast<int>(product < 0 ? -rounded : rounded);
}

int AverageCharWidth(const QFontMetrics& metrics)
{
    const int twoAlphabets = 2 * kLettersPerAlphabet;
    return (metrics.horizontalAdvance(kAlphabets) + kLettersPerAlphabet) / twoAlphabets;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font)
    : DialogUnits(AverageCharWidth(QFontMetrics(font)), QFontMetrics(font).height())
{}

DialogUnits::DialogUnits(int baseWidth, int baseHeight) : baseWidth_(baseWidth), baseHeight_(baseHeight) {}

int DialogUnits::XToPixels(int x) const { return MulDiv(x, baseWidth_, kUnitsPerBaseWidth); }

int DialogUnits::YToPixels(int y) const { return MulDiv(y, baseHeight_, kUnitsPerBaseHeight); }

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const
{
    return QRect(XToPixels(x), YToPixels(y), XToPixels(width), YToPixels(height));
}

QSize DialogUnits::ToPixels(QSize size) const { return QSize(XToPixels(size.width()), YToPixels(size.height())); }

void DialogUnits::Place(QWidget& widget, int x, int y, int width, int height) const
{
    widget.setGeometry(ToPixels(x, y, width, height));
}

QFont DialogFont(const QString& family, int pointSize)
{
    QFont font = QApplication::font();
    if (QFontDatabase::hasFamily(family))
        font.setFamily(family);
    font.setPointSize(pointSize);
    return font;
}
