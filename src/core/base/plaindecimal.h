#pragma once

#include <QString>
#include <QStringView>

namespace velmora {

// The form nearly every number in the files takes, an optional minus, digits and at most one
// decimal point (or comma, when `comma` is true) between digits ("12", "-3.5", "7,25"), read
// without the locale machinery and rounded as QLocale::c().toDouble() rounds. False for any
// other form, which the locale's reading must take.
bool readPlainDecimal(QStringView text, bool comma, double* value);

// The text read as QLocale::c().toDouble() reads it (the same value and the same *ok), with the
// quick road for plain decimals such as "7.30".
double readCNumber(const QString& text, bool* ok);

} // namespace velmora
