#include "fonts.h"

#include <QFontInfo>
#include <QWidget>

#include <algorithm>

namespace {
constexpr double kPointsPerInch = 72;
constexpr int kLargestStandardPixels = 13;
} // namespace

void setFontPixels(QWidget* widget, double pixels)
{
    // Given in points, since a pixel-sized font hides its size from screen readers.
    QFont font = widget->font();
    font.setPointSizeF(std::max(pixels, 1.0) * kPointsPerInch / widget->logicalDpiY());
    widget->setFont(font);
}

void useStandardFont(QWidget* widget)
{
    if (QFontInfo(widget->font()).pixelSize() > kLargestStandardPixels)
        setFontPixels(widget, kLargestStandardPixels);
}
