#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

struct FoodRecord;
class NutrientCatalogue;
class NutrientSelection;

// Text standing for a nutrient value that the register leaves empty.
inline QString missingValueText()
{
    return QStringLiteral("-");
}

// The lines that list a food's values per 100 g: the food name, an empty line, then one line per
// selected nutrient field 15..86 (every one when `all`), made of the nutrient label padded with
// blanks and cut to 10 characters and the value with the catalogue's decimals; a missing value
// shows as missingValueText().
QStringList foodValueLines(const FoodRecord& food, const NutrientCatalogue& catalogue,
                           const NutrientSelection& selection, bool all);

} // namespace velmora
