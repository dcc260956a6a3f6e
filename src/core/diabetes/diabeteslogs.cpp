/*
 * Clears and tests the diabetes logs: clearLogs blanks only the glucose and insulin rows of every
 * day, while isEmpty also needs every carbohydrate ratio and factor text to be empty.
 */
#include "diabetes/diabeteslogs.h"

namespace velmora {

void DiabetesLogs::clearLogs()
{
    for (DayLog& day : glucose)
        day.fill(LogRow());
    for (DayLog& day : insulin)
        day.fill(LogRow());
}

bool DiabetesLogs::isEmpty() const
{
    for (const auto* logs : {&glucose, &insulin})
        for (const DayLog& day : *logs)
            for (const LogRow& row : day)
                if (!row.isEmpty())
                    return false;
    for (const QString& text : carbohydrateRatios)
        if (!text.isEmpty())
            return false;
    for (const QString& text : carbohydrateFactors)
        if (!text.isEmpty())
            return false;
    return true;
}

} // namespace velmora
