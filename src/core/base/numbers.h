#pragma once

#include <QString>

namespace velmora {

// The lenient number reading used for everything typed or read back from a text file: leading
// blanks dropped, the first comma taken as the decimal point, the rest read as a decimal number
// in single precision. Text that is not a number (or not finite) reads as 0.
float readNumber(const QString& text);

// Same reading, telling whether the text was a number at all.
bool tryReadNumber(const QString& text, float* value);

// Fixed notation with the given number of decimals and a point as separator, whatever the
// locale; no grouping, no minimum width.
QString formatFixed(double value, int decimals);

// The text padded with blanks on the left to at least the given width (never cut).
QString rightAlign(const QString& text, int width);

// Leading blanks dropped and the first "." turned into "," (for spreadsheet-bound exports).
QString decimalComma(const QString& text);

} // namespace velmora
