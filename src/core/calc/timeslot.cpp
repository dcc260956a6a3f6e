#include "calc/timeslot.h"

#include "base/plaindecimal.h"
#include "calc/mealrow.h"

#include <cmath>

namespace velmora {

QString clockTimeAsNumberText(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    QString rest = text.mid(start);
    qsizetype separator = rest.indexOf(QLatin1Char(','));
    if (separator < 0)
        separator = rest.indexOf(QLatin1Char(':'));
    if (separator >= 0)
        rest[separator] = QLatin1Char('.');
    return rest;
}

int readTimeSlot(const QString& text)
{
    const QString rest = clockTimeAsNumberText(text);
    bool ok = false;
    const double value = readCNumber(rest, &ok);
    // A clock time is never negative; reading one as a time would give a slot before the
    // first quarter hour, outside the time-of-day table.
    if (!ok || !std::isfinite(value) || value < 0.0)
        return kNoTimeSlot;

    const double whole = std::trunc(value);
    const int hour = whole > 23.0 ? 0 : static_cast<int>(whole);
    const long minutes = std::lround((value - whole) * 100.0);
    const int quarter = minutes < 60 ? static_cast<int>(minutes / 15) : 0;
    return hour * 4 + quarter;
}

} // namespace velmora
