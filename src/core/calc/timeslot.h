#pragma once

#include <QString>

namespace velmora {

// The quarter-hour slot 0..95 of a clock time as typed ("7.30", "7:30", "7,30", "7"), or 96 when
// the text is no time. Hours above 23 count as hour 0; a negative number is no time.
int readTimeSlot(const QString& text);

// A clock time as typed, made a number text: leading blanks dropped and the first "," (or, when
// there is none, the first ":") made a point, so that "7:30" and "7,30" read as "7.30".
QString clockTimeAsNumberText(const QString& text);

} // namespace velmora
