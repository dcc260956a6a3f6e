#include "nutrients/foodvalues.h"

#include "nutrients/foodregisters.h"
#include "nutrients/nutrientcatalogue.h"
#include "nutrients/nutrientselection.h"

namespace velmora {

QStringList foodValueLines(const FoodRecord& food, const NutrientCatalogue& catalogue,
                           const NutrientSelection& selection, bool all)
{
    QStringList lines{food.name, QString()};
    for (int field = kFirstNutrientField; field <= kLastNutrientField; ++field) {
        if (!all && !selection.isSelected(field))
            continue;
        const double value = food.nutrient(field);
        // Printing the -1 that marks a missing value would pass it off as a measured value.
        const QString shown =
            value == kMissingNutrient ? missingValueText() : catalogue.formatValue(field, value);
        lines << catalogue.label(field).leftJustified(10, QLatin1Char(' '), true) + shown;
    }
    return lines;
}

} // namespace velmora
