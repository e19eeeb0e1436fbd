#pragma once

class QWidget;

// The windows' design unit, for places and font sizes alike, is Qt's logical pixel. Qt
// multiplies it by the screen's scale factor, so nothing here does.

// A size below 1, which the toolkit cannot show, is shown as 1.
void setFontPixels(QWidget* widget, double pixels);

// Keeps the desktop's font, but no larger than fits the controls' fixed places.
void useStandardFont(QWidget* widget);
