/*
 * Converts a day-norm grid row between the 72 norm values and their texts, in both directions, and
 * gives the grid's titles.
 */
#include "norms/daynormgrid.h"

#include "base/numbers.h"
#include "nutrients/nutrientcatalogue.h"

namespace velmora {

DayNormTexts dayNormTexts(const NutrientValues& values, const NutrientCatalogue& catalogue)
{
    DayNormTexts texts;
    // Only slots below kNutrientCount are filled; the columns after them stay default empty
    // strings.
    for (int s = 0; s < kNutrientCount; ++s)
        texts[s] = catalogue.formatValue(fieldOfSlot(s), values[s]);
    return texts;
}

NutrientValues dayNormValues(const DayNormTexts& texts)
{
    NutrientValues values{};
    for (int s = 0; s < kNutrientCount; ++s)
        values[s] = readNumber(texts[s]);
    return values;
}

QStringList dayNormTitles(const NutrientCatalogue& catalogue)
{
    QStringList titles;
    for (int s = 0; s < kNutrientCount; ++s)
        titles << catalogue.labelOfSlot(s);
    return titles;
}

} // namespace velmora
